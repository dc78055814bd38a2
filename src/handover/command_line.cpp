#include "handover/command_line.h"

#include "coding/text_rules.h"

namespace tarvo {

HandOverParams ParseCommandLine(const std::vector<std::string>& args) {
  HandOverParams params;
  std::string* targets[] = {&params.coding, &params.moduleKey, &params.moduleText};
  for (std::size_t i = 0; i < args.size() && i < std::size(targets); ++i) *targets[i] = args[i];
  return params;
}

std::string ExplanationFileName(const HandOverParams& params) {
  return params.moduleKey + "-" + Copy(params.moduleText, 1, 11) + "-" + std::to_string(params.coding.size() / 2) +
         "Byte.xpl";
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace tarvo
