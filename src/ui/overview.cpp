// The overview of the whole coding: every described bit with its state and text, the search over
// them, and choosing or toggling a bit from there.
#include <cctype>

#include "coding/integer_conversion.h"
#include "coding/text_rules.h"
#include "explain/short_rows.h"
#include "explain/text_search.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

constexpr int kShortBitFields = 22;  // E_Byte0 … E_Byte21 carry bits 21 … 0 of a short coding

std::optional<std::int32_t> ByteValue(const std::string& coding, int byte) {
  if (static_cast<std::size_t>(2 * byte + 2) > coding.size()) return std::nullopt;
  return TryStrToInt("$" + LowerAscii(Copy(coding, 2LL * byte + 1, 2)));
}

std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "byte 3" (or the Czech "bajt 3"): the byte; "3.5": the byte and the bit.
struct Position {
  int byte;
  std::optional<int> bit;
};
std::optional<Position> PositionQuery(std::string query) {
  query = LowerAscii(query);
  for (std::string_view word : {"byte ", "bajt "})
    if (query.starts_with(word))
      if (const auto byte = Number(std::string_view(query).substr(word.size()))) return Position{*byte, std::nullopt};
  const std::size_t dot = query.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const auto byte = Number(std::string_view(query).substr(0, dot));
  const auto bit = Number(std::string_view(query).substr(dot + 1));
  if (!byte || !bit) return std::nullopt;
  return Position{*byte, *bit};
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::vector<MainForm::OverviewLine> MainForm::OverviewLines(std::string_view query) const {
  std::vector<OverviewLine> lines;
  if (IsLongCoding(CodingText)) {
    const bool originalLong = IsLongCoding(OriginalCoding);
    const int bytes = std::min<int>(static_cast<int>(CodingText.size() / 2), kByteFields);
    for (int byte = 0; byte < bytes; ++byte) {
      const auto value = ByteValue(CodingText, byte);
      if (!value) continue;
      const auto original = originalLong ? ByteValue(OriginalCoding, byte) : std::nullopt;
      for (int bit = 0; bit < 8; ++bit) {
        const std::string& text = ExplanationTable[static_cast<std::size_t>(byte)][static_cast<std::size_t>(bit)];
        if (text.empty()) continue;  // only what the label file describes
        const bool set = ((*value >> bit) & 1) != 0;
        lines.push_back({byte, bit, set, !original || (((*original >> bit) & 1) != 0) != set, text});
      }
    }
  } else if (const auto value = TryStrToInt(CodingText)) {
    const auto original = IsLongCoding(OriginalCoding) ? std::nullopt : TryStrToInt(OriginalCoding);
    for (int bit = 0; bit < kShortBits; ++bit) {
      const std::int32_t weight = 1 << bit;
      const auto slot = FindShortText(ShortCodingTexts, 0, weight);
      const bool set = (*value & weight) != 0;
      lines.push_back({-1, bit, set, !original || ((*original & weight) != 0) != set,
                       slot ? ShortCodingTexts[*slot] : "+" + std::to_string(weight)});
    }
  }
  const std::string wanted = Trimmed(query);
  if (wanted.empty()) return lines;
  const auto position = PositionQuery(wanted);
  std::erase_if(lines, [&](const OverviewLine& line) {
    if (position) return line.byte != position->byte || (position->bit && line.bit != *position->bit);
    return !TextMatches(line.text, wanted);
  });
  return lines;
}

std::string MainForm::OverviewText(const OverviewLine& line) {
  const std::string place = line.byte >= 0 ? "Byte " + std::to_string(line.byte) + "  Bit " + std::to_string(line.bit)
                                           : "Bit " + std::to_string(line.bit);
  return (line.changed ? "* " : "  ") + place + "   " + line.text;
}

// Selects the line's byte as a click on its byte field does and gives its box the focus; false when
// that did not happen (a value field refused to let the focus go).
bool MainForm::ChooseOverviewLine(const OverviewLine& line) {
  const int field = line.byte >= 0 ? line.byte : kShortBitFields - 1 - line.bit;
  if (field < 0 || field >= kByteFields) return false;
  EditField* byteField = E_Byte[static_cast<std::size_t>(field)];
  MoveFocus(byteField, false);
  if (focus_ != byteField) return false;
  E_ByteClick(field);
  if (line.byte >= 0) MoveFocus(CB[static_cast<std::size_t>(line.bit)], true);
  return true;
}

void MainForm::ToggleOverviewLine(const OverviewLine& line) {
  if (line.byte < 0 && line.bit >= kShortBitFields) {  // bits without a field: as typing in the coding field
    SetCoding(std::to_string(StrToInt(CodingText) ^ (1 << line.bit)));
    return;
  }
  if (!ChooseOverviewLine(line)) return;
  if (line.byte >= 0) {
    CheckBox& box = *CB[static_cast<std::size_t>(line.bit)];
    if (focus_ == &box) box.SetChecked(!box.Checked());  // as the user's click on the box
    return;
  }
  // A short coding: the bit field gets the other digit, as typed, and is taken as leaving it would.
  EditField& field = *E_Byte[static_cast<std::size_t>(kShortBitFields - 1 - line.bit)];
  field.SetText(field.Text() == "1" ? "0" : "1");
  field.typed = true;
  Edit11Exit();
}

}  // namespace tarvo
