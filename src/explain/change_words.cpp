/*
 * Puts a diff into display strings. DiffLines settles which lines there are and their order, and
 * each line's kind tells whether its index points into changes, parameters or bytes. The result
 * holds one string per DiffLine, so positions in both lists match.
 */
#include "explain/change_words.h"

#include "explain/label_parameters.h"
#include "texts/text_fill.h"
#include "texts/texts.h"

namespace tarvo {

std::vector<std::string> DescribeChanges(const CodingDiff& diff) {
  std::vector<std::string> lines;
  for (const DiffLine& line : DiffLines(diff)) {
    if (line.kind == DiffLine::Kind::Bit) {
      const BitChange& change = diff.changes[line.index];
      // Only a bit of a long coding has a byte. The weight is printed as unsigned because bit 31
      // is stored as a negative number and should read +2147483648.
      const std::string where =
          change.byte ? "byte " + std::to_string(*change.byte) + " bit " + std::to_string(change.bit)
                      : "bit " + std::to_string(change.bit) + " (+" +
                            std::to_string(static_cast<std::uint32_t>(change.weight)) + ")";
      lines.push_back(where + ": " + (change.from ? "1" : "0") + " -> " + (change.to ? "1" : "0") +
                      (change.text.empty() ? "" : " " + change.text));
    } else if (line.kind == DiffLine::Kind::Parameter) {
      const ParameterChange& change = diff.parameters[line.index];
      lines.push_back("Byte " + std::to_string(change.parameter.byte) + " " + change.parameter.name + ": " +
                      ValueInWords(change.parameter, change.from) + " -> " +
                      ValueInWords(change.parameter, change.to));
    } else {
      const ByteChange& byte = diff.bytes[line.index];
      lines.push_back(FillText(Text(byte.added ? TextKey::SChangeByteAdded : TextKey::SChangeByteRemoved),
                               {std::to_string(byte.byte), byte.hex}));
    }
  }
  return lines;
}

}  // namespace tarvo
