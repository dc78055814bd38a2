// The main window's controls: places, fonts, colours and the captions the layout carries.
#include <utility>

#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

FontSpec Bold(int pixelHeight) {
  return FontSpec{"MS Sans Serif", pixelHeight, true, false};
}

void StepNumber(Control& label, const char* caption) {
  label.font = Bold(11);
  label.color = colors::kTeal;
  label.SetText(caption);
}

void ValueField(EditField& field) {
  field.font = Bold(11);
  field.color = colors::kLime;
  field.background = colors::kBlack;
}

// Left edge, width and top of short-coding row r (the label L_SCode<2^r>).
Place ShortRowPlace(int r) {
  if (r < 10) return {7, 103 + 16 * r, 338, 13};
  if (r < 16) return {349, 103 + 16 * (r - 10), 332, 13};
  static constexpr int kCellLefts[] = {411, 481, 553, 617};
  const int cell = (r - 16) / 2;
  return {kCellLefts[cell], r % 2 == 0 ? 199 : 215, 65, 13};
}

}  // namespace

void MainForm::BuildLayout() {
  Edit2.font = Bold(13);
  Edit2.color = colors::kAqua;
  Edit2.background = colors::kBlack;
  Edit2.selectAllOnKeyboardEntry = true;
  Edit2.OnChange = [this] { Edit1Change(); };

  StepNumber(Label34, "1)");
  StepNumber(Label33, "2)");
  StepNumber(Label1, "3)");
  StepNumber(Label19, "4)");
  StepNumber(Label36, "5)");

  Label2.font = Bold(13);
  Label2.color = colors::kYellow;
  Label2.background = colors::kBlack;

  // The captions below are the layout's own, as it was designed. Start-up puts the edition's texts in
  // their place; they show only when start-up stops early.
  Button2.SetText("Indlaes tekstfil");
  Button4.SetText("&About");

  for (int i = 0; i < kByteFields; ++i) {
    auto field = std::make_unique<EditField>("E_Byte" + std::to_string(i), Place{35 + 23 * i, 52, 24, 19});
    ValueField(*field);
    E_Byte[static_cast<std::size_t>(i)] = field.get();
    owned_.push_back(std::move(field));
  }

  Label35.font = Bold(13);
  Label35.color = colors::kYellow;
  Label35.background = colors::kBlack;

  Label22.font = Bold(11);
  Label22.align = Align::Right;
  Label22.SetText("Binaer:");
  ValueField(Edit3);
  Label26.font = Bold(11);
  Label26.align = Align::Right;
  Label26.SetText("Byte dec:");
  ValueField(Edit1);

  Label20.font = Bold(11);
  CiaURL2.SetText(std::string(kExampleLinkAddress));
  CiaURL2.url = std::string(kExampleLinkAddress);

  for (int k = 0; k < 8; ++k) {
    const auto bit = static_cast<std::size_t>(k);
    auto caption = std::make_unique<Control>("Label" + std::to_string(3 + k), ControlKind::Label,
                                             Place{4, 113 + 16 * k, 32, 13});
    caption->font = Bold(11);
    caption->SetText("Bit " + std::to_string(k));
    BitCaption[bit] = caption.get();
    owned_.push_back(std::move(caption));

    auto box = std::make_unique<CheckBox>("CB" + std::to_string(k), Place{34, 112 + 16 * k, 15, 15});
    box->SetText("    ");
    box->background = colors::kWindow;
    box->OnClick = [this, k] { CBClick(k); };
    CB[bit] = box.get();
    owned_.push_back(std::move(box));

    auto text = std::make_unique<Control>("Label" + std::to_string(11 + k), ControlKind::Label,
                                          Place{55, 113 + 16 * k, kBitTextWidth, 13});
    text->font = Bold(11);
    text->SetText("Forklaring bit " + std::to_string(k));
    BitExplanation[bit] = text.get();
    owned_.push_back(std::move(text));
  }

  for (int r = 0; r < kShortBits; ++r) {
    const std::string weight = std::to_string(1L << r);
    auto row = std::make_unique<Control>("L_SCode" + weight, ControlKind::Label, ShortRowPlace(r));
    row->font = Bold(11);
    row->SetText("+" + weight);
    row->visible = false;
    L_SCode[static_cast<std::size_t>(r)] = row.get();
    owned_.push_back(std::move(row));
  }

  Button1.SetText("Kopier ny Kodning");

  for (int i = 0; i < kByteFields; ++i) {
    auto mark = std::make_unique<Control>("ByteMark" + std::to_string(i), ControlKind::Label,
                                          Place{35 + 23 * i, 72, 24, 2});
    mark->background = colors::kRed;
    mark->visible = false;
    ByteMark[static_cast<std::size_t>(i)] = mark.get();
    owned_.push_back(std::move(mark));
  }
  for (int k = 0; k < 8; ++k) {
    auto mark = std::make_unique<Control>("BitMark" + std::to_string(k), ControlKind::Label,
                                          Place{50, 114 + 16 * k, 3, 11});
    mark->background = colors::kRed;
    mark->visible = false;
    BitMark[static_cast<std::size_t>(k)] = mark.get();
    owned_.push_back(std::move(mark));
  }
  for (int k = 0; k < 8; ++k) {
    auto list = std::make_unique<DropDown>("ParameterList" + std::to_string(k), ParameterListPlace(k));
    list->font = Bold(11);
    list->visible = false;
    ParameterList[static_cast<std::size_t>(k)] = list.get();
    owned_.push_back(std::move(list));
  }
  Caption = EditionToUtf8(kApplicationTitle);
}

std::vector<const Control*> MainForm::AllControls() const {
  std::vector<const Control*> all = {&Edit2,   &Label34, &Label2,     &Button2,      &Label33,
                                     &Button4, &Label1,  &Label35,    &Label22,      &Edit3,
                                     &Label26, &Edit1,   &Label20,    &CiaURL2,      &Label19,
                                     &Label36, &Button1, &StatusBar1, &ButtonChanges};
  for (const auto& control : owned_) all.push_back(control.get());
  return all;
}

std::vector<Control*> MainForm::AllControls() {
  std::vector<Control*> all;
  for (const Control* control : std::as_const(*this).AllControls())
    all.push_back(const_cast<Control*>(control));
  return all;
}

Control* MainForm::AcceleratorTarget(char letter) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (Control* button : {&Button1, &Button2, &Button4, &ButtonChanges}) {
    const std::string& caption = button->Text();
    const std::size_t amp = caption.find('&');
    if (button->visible && amp + 1 < caption.size() && lower(caption[amp + 1]) == lower(letter))
      return button;
  }
  return nullptr;
}

std::vector<Control*> MainForm::TabOrder() {
  std::vector<Control*> order = {&Edit2, &Button2};
  order.insert(order.end(), E_Byte.begin(), E_Byte.end());
  order.push_back(&Edit3);
  order.push_back(&Edit1);
  order.insert(order.end(), CB.begin(), CB.end());
  order.insert(order.end(), ParameterList.begin(), ParameterList.end());
  order.push_back(&Button1);
  order.push_back(&Button4);
  order.push_back(&ButtonChanges);  // beside the specified order, at its end
  return order;
}

}  // namespace tarvo
