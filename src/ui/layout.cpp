// The main window's controls: places, fonts, colours, the captions the layout carries, and the
// handlers of what the user does to each.
#include <algorithm>
#include <tuple>
#include <utility>

#include "texts/texts.h"
#include "ui/main_form.h"

namespace tarvo {

namespace {

using namespace control_ids;

// The size is in pixels, and the closing false leaves the underline off.
FontSpec Bold(int pixelHeight) {
  return FontSpec{"MS Sans Serif", pixelHeight, true, false};
}

void ValueField(EditField& field) {
  field.font = Bold(11);
  field.color = colors::kLime;
  field.background = colors::kBlack;
}

void YellowOnBlack(Control& label) {
  label.font = Bold(13);
  label.color = colors::kYellow;
  label.background = colors::kBlack;
}

// Left edge, width and top of short-coding row r (the row of weight 2^r).
Place ShortRowPlace(int r) {
  // Rows 0 to 9 fill the left column and 10 to 15 the right one, 16 pixels apart: row 12 gets top
  // 103 + 16 * 2 = 135.
  if (r < 10) return {7, 103 + 16 * r, 338, 13};
  if (r < 16) return {349, 103 + 16 * (r - 10), 332, 13};
  static constexpr int kCellLefts[] = {411, 481, 553, 617};
  // Rows from 16 on stand in pairs, four cells side by side with the even row above the odd one.
  // Row 21 gives cell (21 - 16) / 2 = 2, so left 553 and top 215. The four lefts cover rows up to
  // 23.
  const int cell = (r - 16) / 2;
  return {kCellLefts[cell], r % 2 == 0 ? 199 : 215, 65, 13};
}

}  // namespace

// Makes a control, hands its ownership to controls_ and returns a reference to it. Each control is
// allocated separately, so the pointers kept in the members stay valid while controls_ grows. The
// kind matters only for a plain Control; the derived classes set their own.
template <class C>
C& MainForm::Add(std::string id, Place place, ControlHandlers handlers, ControlKind kind) {
  std::unique_ptr<C> control;
  // The choice must be made at compile time: the derived constructors take no kind, so an ordinary
  // if would not compile.
  if constexpr (std::is_same_v<C, Control>)
    control = std::make_unique<C>(std::move(id), kind, place);
  else
    control = std::make_unique<C>(std::move(id), place);
  control->handlers = std::move(handlers);
  // Taken before the move, which leaves control empty.
  C& added = *control;
  controls_.push_back(std::move(control));
  return added;
}

void MainForm::BuildLayout() {
  auto stepNumber = [this](int n, Place place) {
    Control& label = Add<Control>(Numbered(kStepNumber, n), place);
    label.font = Bold(11);
    label.color = colors::kTeal;
    label.SetText(std::to_string(n) + ")");
    stepNumbers_[static_cast<std::size_t>(n - 1)] = &label;
  };
  auto button = [this](std::string_view id, Place place, ControlHandlers handlers) -> Control& {
    return Add<Control>(std::string(id), place, std::move(handlers), ControlKind::Button);
  };

  codingField_ = &Add<EditField>(std::string(kCodingField), {35, 8, 507, 19},
                                 {.entered = [this] { CodingFieldEntered(); },
                                  .left = [this] { CodingFieldLeft(); },
                                  .hint = TextKey::SCodingFieldHint});
  codingField_->font = Bold(13);
  codingField_->color = colors::kAqua;
  codingField_->background = colors::kBlack;
  codingField_->selectAllOnKeyboardEntry = true;
  codingField_->OnChange = [this] { CodingEdited(); };

  stepNumber(1, {13, 10, 15, 13});
  byteCountLabel_ = &Add<Control>(std::string(kByteCount), {544, 9, 115, 17});
  YellowOnBlack(*byteCountLabel_);

  // The captions below are the layout's own, as it was designed. Start-up puts the edition's texts in
  // their place; they show only when start-up stops early.
  readLabelsButton_ = &button(kReadLabelsButton, {35, 29, 135, 21},
                              {.activated = [this] { ReadLabelsChosen(); }, .hint = TextKey::SReadInfoHint});
  readLabelsButton_->SetText("Indlaes tekstfil");
  stepNumber(2, {13, 33, 15, 13});
  aboutButton_ = &button(kAboutButton, {544, 29, 115, 21},
                         {.activated = [this] { ShowAbout(); }, .hint = TextKey::SAboutCaption});
  aboutButton_->SetText("&About");
  aboutButton_->shortcut = "F1";
  stepNumber(3, {13, 55, 15, 13});

  // The byte's black box leaves room for the binary field's caption, which grows to the left: a bold
  // text is a little wider at 120 and 144 dpi than its box scaled from 96 dpi.
  byteCaption_ = &Add<Control>(std::string(kByteCaption), {35, 76, 100, 17});
  YellowOnBlack(*byteCaption_);
  byteCaption_->layouts = Layouts::LongOnly;

  // A value field of the long layout with its right-aligned caption before it.
  auto valueField = [this](std::string_view captionId, Place captionPlace, const char* caption,
                           std::string_view fieldId, Place fieldPlace, ControlHandlers handlers) {
    Control& label = Add<Control>(std::string(captionId), captionPlace);
    label.font = Bold(11);
    label.align = Align::Right;
    label.layouts = Layouts::LongOnly;
    label.SetText(caption);
    EditField& field = Add<EditField>(std::string(fieldId), fieldPlace, std::move(handlers));
    ValueField(field);
    field.layouts = Layouts::LongOnly;
    return std::pair<Control*, EditField*>(&label, &field);
  };
  std::tie(binaryCaption_, binaryField_) =
      valueField(kBinaryCaption, {137, 78, 56, 13}, "Binaer:", kBinaryField, {195, 76, 68, 19},
                 {.left = [this] { BinaryFieldLeft(); },
                  .pressed = [this] { BinaryFieldPressed(); },
                  .hint = TextKey::SBinaryHint});
  std::tie(decimalCaption_, decimalField_) =
      valueField(kDecimalCaption, {272, 78, 54, 13}, "Byte dec:", kDecimalField, {328, 76, 33, 19},
                 {.left = [this] { DecimalFieldLeft(); },
                  .pressed = [this] { DecimalFieldPressed(); },
                  .hint = TextKey::SDecimalHint});

  exampleHint_ = &Add<Control>(std::string(kExampleHint), {8, 79, 466, 13});
  exampleHint_->font = Bold(11);
  exampleLink_ = &Add<LinkLabel>(std::string(kExampleLink), {478, 79, 202, 13});
  exampleLink_->SetText(std::string(kExampleLinkAddress));
  exampleLink_->url = std::string(kExampleLinkAddress);
  stepNumber(4, {13, 97, 15, 13});
  stepNumbers_[3]->layouts = Layouts::LongOnly;
  stepNumber(5, {17, 244, 15, 13});

  handOverButton_ = &button(kHandOverButton, {36, 240, 135, 21},
                            {.activated = [this] { HandOver(); }, .hint = TextKey::SCopyHint});
  handOverButton_->SetText("Kopier ny Kodning");
  statusBar_ = &Add<Control>(std::string(kStatusBar), {0, 262, 684, 20}, {}, ControlKind::StatusBar);
  // Beside the designed layout: the changes against the original coding. The button names how many
  // bits differ and opens the changes view; a red bar marks a changed byte under its field and a
  // changed bit beside its box. Both end before the place the short layout gives the hand-over button
  // and its step number.
  changesButton_ = &button(kChangesButton, {175, 29, 105, 21}, {.activated = [this] { OpenChangesView(); }, .hint = TextKey::SChangesHint});
  changesButton_->shortcut = "Ctrl+D";
  recipeButton_ = &button(kRecipeButton, {285, 29, 100, 21},
                          {.activated = [this] { OpenRecipe(); }, .hint = TextKey::SRecipeHint});
  recipeButton_->SetText("Recept...");
  recipeButton_->shortcut = "Ctrl+R";

  for (int i = 0; i < kByteFields; ++i) {
    EditField& field = Add<EditField>(Numbered(kByteField, i), {35 + 23 * i, 52, 24, 19},
                                      {.entered = [this, i] { ByteFieldChosen(i); },
                                       .left = [this, i] { ByteFieldLeft(i); },
                                       .pressed = [this, i] { ByteFieldChosen(i); },
                                       .hint = TextKey::SByteFieldHint});
    ValueField(field);
    byteFields_[static_cast<std::size_t>(i)] = &field;
  }

  for (int k = 0; k < 8; ++k) {
    const auto bit = static_cast<std::size_t>(k);
    Control& caption = Add<Control>(Numbered(kBitCaption, k), {4, 113 + 16 * k, 30, 13});
    caption.font = Bold(11);
    caption.layouts = Layouts::LongOnly;
    caption.SetText("Bit " + std::to_string(k));
    bitCaptions_[bit] = &caption;

    CheckBox& box = Add<CheckBox>(
        Numbered(kBitBox, k), {34, 112 + 16 * k, 15, 15},
        {.activated = [this, bit] { bitBoxes_[bit]->SetChecked(!bitBoxes_[bit]->Checked()); },
         .hint = TextKey::SCheckBoxHint});
    box.SetText("    ");
    box.background = colors::kWindow;
    box.layouts = Layouts::LongOnly;
    box.OnClick = [this, k] { BitBoxToggled(k); };
    bitBoxes_[bit] = &box;

    Control& text = Add<Control>(Numbered(kBitText, k), {55, 113 + 16 * k, kBitTextWidth, 13});
    text.font = Bold(11);
    text.layouts = Layouts::LongOnly;
    text.SetText("Forklaring bit " + std::to_string(k));
    bitTexts_[bit] = &text;
  }

  for (int r = 0; r < kShortBits; ++r) {
    Control& row = Add<Control>(Numbered(kShortRow, r), ShortRowPlace(r));
    row.font = Bold(11);
    row.SetText("+" + std::to_string(1L << r));
    row.visible = false;
    shortRows_[static_cast<std::size_t>(r)] = &row;
  }

  for (int i = 0; i < kByteFields; ++i) {
    Control& mark = Add<Control>(Numbered(kByteMark, i), {35 + 23 * i, 72, 24, 2});
    mark.background = colors::kRed;
    mark.visible = false;
    byteMarks_[static_cast<std::size_t>(i)] = &mark;
  }
  for (int k = 0; k < 8; ++k) {
    Control& mark = Add<Control>(Numbered(kBitMark, k), {50, 114 + 16 * k, 3, 11});
    mark.background = colors::kRed;
    mark.visible = false;
    bitMarks_[static_cast<std::size_t>(k)] = &mark;
  }
  for (int k = 0; k < 8; ++k) {
    DropDown& list = Add<DropDown>(Numbered(kParameterList, k), ParameterListPlace(k),
                                   {.hint = TextKey::SParameterListHint});
    list.font = Bold(11);
    list.visible = false;
    parameterLists_[static_cast<std::size_t>(k)] = &list;
  }
  caption_ = longCaption_ = moduleCaption_ = EditionToUtf8(kApplicationTitle);
  SetBoxes(std::nullopt, 0);  // before any coding no byte is shown: the boxes and value fields take nothing

  // The Tab order follows the screen: the coding field, the read-labels, changes and recipe buttons beside
  // each other, the byte fields (see IsTabStop), the value fields, the boxes and lists, the hand-over and
  // about buttons.
  int position = 0;
  for (Control* control : TabOrder()) control->tabPosition = position++;
}

std::vector<Control*> MainForm::TabOrder() {
  std::vector<Control*> order = {codingField_, readLabelsButton_, changesButton_, recipeButton_};
  order.insert(order.end(), byteFields_.begin(), byteFields_.end());
  order.push_back(binaryField_);
  order.push_back(decimalField_);
  order.insert(order.end(), bitBoxes_.begin(), bitBoxes_.end());
  order.insert(order.end(), parameterLists_.begin(), parameterLists_.end());
  order.push_back(handOverButton_);
  order.push_back(aboutButton_);
  return order;
}

// Of a long coding's byte fields only one is a stop (see ByteFieldStop): however many bytes the coding
// has, Tab goes on from there to that byte's values, boxes and lists, and Page Up and Page Down step from
// byte to byte. A short coding's bit fields are each a stop, as the boxes are.
bool MainForm::IsTabStop(const Control& control) const {
  if (control.tabPosition < 0 || !control.visible || !control.enabled) return false;
  const auto field = std::find(byteFields_.begin(), byteFields_.end(), &control);
  if (shortLayout_ || field == byteFields_.end()) return true;
  return field - byteFields_.begin() == ByteFieldStop();
}

// Gives null for an unknown id; the control found stays owned by the form.
Control* MainForm::Find(std::string_view id) {
  for (const auto& control : controls_)
    if (control->Id() == id) return control.get();
  return nullptr;
}

// Finds the first visible button, in order of creation, whose caption marks the letter with &. For
// "&About" the & is at 0, so the character at 1 is compared, and both a and A match. Without a
// match the result is null.
Control* MainForm::AcceleratorTarget(char letter) {
  // Folds only A to Z, so other characters of the code page must match exactly, whatever the
  // locale.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& control : controls_) {
    if (control->Kind() != ControlKind::Button || !control->visible) continue;
    const std::string& caption = control->Text();
    const std::size_t amp = caption.find('&');
    // Only the first & counts, and one at the very end of a caption marks nothing; the length
    // check keeps the index inside the text.
    if (amp != std::string::npos && amp + 1 < caption.size() && lower(caption[amp + 1]) == lower(letter))
      return control.get();
  }
  return nullptr;
}

}  // namespace tarvo
