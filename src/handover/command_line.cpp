/*
 * Turns the start arguments into three UTF-8 strings and derives the label file's name from them;
 * IsPlainFileName is a purely textual test that touches no disk.
 */
#include "handover/command_line.h"

#include "texts/code_page.h"
#include "texts/texts.h"

namespace tarvo {

HandOverParams ParseCommandLine(const std::vector<std::string>& args) {
  HandOverParams params;
  std::string* targets[] = {&params.coding, &params.moduleKey, &params.moduleText};
  for (std::size_t i = 0; i < args.size() && i < std::size(targets); ++i) *targets[i] = args[i];
  return params;
}

std::string ExplanationFileName(const HandOverParams& params) {
  // The edition's code page holds one byte per character, whatever the character.
  const std::size_t codingLength = Utf8ToEdition(params.coding).size();
  // Integer division drops an odd last character: a coding of 7 characters ends the name in
  // "3Byte.xpl".
  return params.moduleKey + "-" + std::string(Utf8Prefix(params.moduleText, 11)) + "-" +
         std::to_string(codingLength / 2) + "Byte.xpl";
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace tarvo
