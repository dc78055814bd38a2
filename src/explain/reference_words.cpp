#include "explain/reference_words.h"

#include "explain/label_parameters.h"
#include "texts/texts.h"

namespace tarvo {

namespace {

std::string Against(const std::string& coding, const std::string& reference) {
  return ": " + coding + ", " + std::string(Text(TextKey::SReferenceValue)) + " " + reference;
}

// A short coding's row begins with its weight, which the line names already: "Bit 4 (+16) Tilt sensor".
std::string TextAfterWeight(const std::string& text, const std::string& weight) {
  if (text == weight) return {};
  return text.starts_with(weight + " ") ? text.substr(weight.size() + 1) : text;
}

std::string BitLine(const BitChange& change) {
  const std::string weight = "+" + std::to_string(static_cast<std::uint32_t>(change.weight));
  const std::string where = change.byte ? "Byte " + std::to_string(*change.byte) + " Bit " + std::to_string(change.bit)
                                        : "Bit " + std::to_string(change.bit) + " (" + weight + ")";
  const std::string text = change.byte ? change.text : TextAfterWeight(change.text, weight);
  return where + (text.empty() ? "" : " " + text) + Against(change.to ? "1" : "0", change.from ? "1" : "0");
}

std::string ParameterLine(const ParameterChange& change) {
  return "Byte " + std::to_string(change.parameter.byte) + " " + change.parameter.name +
         Against(ValueInWords(change.parameter, change.to), ValueInWords(change.parameter, change.from));
}

// The diff's old coding is the reference: a removed byte is one only the reference has.
std::string ByteLine(const ByteChange& byte) {
  return "Byte " + std::to_string(byte.byte) + ": " + byte.hex + " " +
         std::string(Text(byte.added ? TextKey::SOnlyInCoding : TextKey::SOnlyInReference));
}

}  // namespace

std::vector<std::string> DescribeAgainstReference(const CodingDiff& diff) {
  std::vector<std::string> lines;
  for (const DiffLine& line : DiffLines(diff)) {
    switch (line.kind) {
      case DiffLine::Kind::Bit:
        lines.push_back(BitLine(diff.changes[line.index]));
        break;
      case DiffLine::Kind::Parameter:
        lines.push_back(ParameterLine(diff.parameters[line.index]));
        break;
      case DiffLine::Kind::Byte:
        lines.push_back(ByteLine(diff.bytes[line.index]));
        break;
    }
  }
  return lines;
}

}  // namespace tarvo
