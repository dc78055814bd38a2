// What a screen reader reads for the window's controls that their own text does not name: the coding
// field, the byte fields with their values, the value fields by their captions, each box by its bit
// and the text of its row, and a changed byte or bit in words as well as by its red bar.
#include <algorithm>

#include "explain/short_rows.h"
#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

using namespace control_ids;

// A caption as its name: "Binarni:" reads "Binarni".
std::string CaptionName(std::string_view caption) {
  const std::size_t first = caption.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = caption.find_last_not_of(" :");
  return std::string(caption.substr(first, last - first + 1));
}

// A row's text as it reads: a parameter's further rows drop the bar that joins them to the first.
std::string RowText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" |");
  return first == std::string_view::npos ? std::string() : CaptionName(text.substr(first));
}

std::string BitName(int bit, std::string_view text) {
  const std::string row = RowText(text);
  return "Bit " + std::to_string(bit) + (row.empty() ? "" : ": " + row);
}

// Words joined as a description reads them: "40, zmeneno".
std::string Joined(std::string first, std::string_view second) {
  if (second.empty()) return first;
  return first.empty() ? std::string(second) : first + ", " + std::string(second);
}

}  // namespace

void MainForm::NameControls(FormView& view) const {
  const std::string changed(Text(TextKey::SChangedMark));
  auto at = [&view](std::string_view id) -> ControlView& {
    return *std::find_if(view.controls.begin(), view.controls.end(),
                         [id](const ControlView& control) { return control.id == id; });
  };
  auto markShown = [&](std::string_view family, int number) {
    return at(Numbered(family, number)).visible ? changed : std::string();
  };

  at(kCodingField).accessibleName = Text(TextKey::SCodingFieldName);
  const std::string shownByte = CaptionName(byteCaption_->Text());
  for (auto [captionId, fieldId] :
       {std::pair{kBinaryCaption, kBinaryField}, std::pair{kDecimalCaption, kDecimalField}}) {
    ControlView& field = at(fieldId);
    field.accessibleName = CaptionName(at(captionId).text);
    field.accessibleDescription = shownByte;
  }

  for (int i = 0; i < kByteFields; ++i) {
    ControlView& field = at(Numbered(kByteField, i));
    if (shortLayout_ && i < kShortBitFields) {
      // A short coding's bit field: its bit, and the weight's text where the label file gives one.
      const int bit = kShortBitFields - 1 - i;
      const auto weight = static_cast<std::int32_t>(1L << bit);
      const auto slot = FindShortText(shortTexts_, 0, weight);
      field.accessibleName = BitName(bit, slot ? shortTexts_[*slot] : "+" + std::to_string(weight));
      field.accessibleDescription = field.text;
    } else {
      field.accessibleName = "Byte " + std::to_string(i);
      field.accessibleDescription = Joined(field.text, markShown(kByteMark, i));
    }
  }

  for (int k = 0; k < 8; ++k) {
    const std::size_t bit = static_cast<std::size_t>(k);
    ControlView& box = at(Numbered(kBitBox, k));
    box.accessibleName = BitName(k, bitTexts_[bit]->Text());
    box.accessibleDescription = markShown(kBitMark, k);
    if (listParameter_[bit]) at(Numbered(kParameterList, k)).accessibleName = listParameter_[bit]->name;
  }
}

}  // namespace tarvo
