// The floor for Tarvo's start-up with Qt: a bare Qt window holding the same widgets as Tarvo's main window
// started with the example module (`tarvo 3D0F0340078002 19 "CAN Gateway"`): the same kinds and numbers,
// fonts, palettes, texts, places, window size and flags, hidden where Tarvo's are hidden; each widget is made
// once with what it shows. Nothing else: no model, no label file, no settings, and no tool windows (Tarvo
// makes them when they first open). scripts/measure-startup.sh compares Tarvo with it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Turns a hard-coded table of child records into real widgets on one fixed-size window, shows it
// and runs the event loop. AddChildren lists the records in creation order and passes each to Add,
// which lets Make construct the widget for its kind and then applies font, text, colours, place,
// tick and visibility. The window is the parent of every widget and deletes them with itself. main
// must set the window's font before AddChildren runs, because Add measures label texts in the font
// they inherit.
enum class Kind { Edit, Button, CheckBox, Label, StatusBar, Link, DropDown };
// Bold is the window's own font, which most widgets inherit.
enum class Font { Bold, Normal, BoldLarge, Underlined };

// Plain colour values, so building them before main needs no QApplication, unlike widgets.
const QColor kBlack(0, 0, 0), kWindowColor(205, 224, 226), kLime(0, 255, 0), kAqua(0, 255, 255),
    kYellow(255, 255, 0), kTeal(0, 128, 128), kBlue(0, 0, 255), kRed(255, 0, 0);

// The calls below use designated initializers, which must follow the order of declaration: moving
// a field here breaks them. The defaults let a call name only what differs from a visible, black,
// left-aligned text in the window's font.
struct Child {
  Kind kind;
  QRect place;
  QString text = {};
  Font font = Font::Bold;
  QColor color = kBlack;
  QColor background = {};  // invalid: what lies behind
  bool visible = true;
  Qt::Alignment align = Qt::AlignLeft;
  bool checked = false;
};

// Sizes are in pixels, not points, so the texts keep their size whatever the screen's resolution
// setting.
QFont MakeFont(Font font) {
  QFont made("MS Sans Serif");
  made.setPixelSize(font == Font::BoldLarge ? 13 : 11);
  made.setBold(font != Font::Normal && font != Font::Underlined);
  made.setUnderline(font == Font::Underlined);
  return made;
}

// Sets only what depends on the kind; Add does the rest. The parent owns the returned widget.
QWidget* Make(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::Edit:
      return new QLineEdit(parent);
    case Kind::Button:
      return new QPushButton(parent);
    case Kind::CheckBox: {
      auto* box = new QCheckBox(parent);
      // Right to left puts the box at the right of its text.
      box->setLayoutDirection(Qt::RightToLeft);
      return box;
    }
    case Kind::DropDown:
      return new QComboBox(parent);
    case Kind::Link: {
      auto* link = new QLabel(parent);
      link->setCursor(Qt::PointingHandCursor);
      return link;
    }
    case Kind::StatusBar: {
      auto* bar = new QLabel(parent);
      bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return bar;
    }
    case Kind::Label:
      break;
  }
  auto* label = new QLabel(parent);
  // Left to itself, a QLabel guesses the format and could read a text with tags as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Each widget gets its font, colours and text once, only where they differ from what it inherits.
void Add(QWidget* window, const Child& child) {
  QWidget* widget = Make(child.kind, window);
  if (child.font != Font::Bold) widget->setFont(MakeFont(child.font));
  // Edits come first because they take their colours from other palette roles (Text and Base) than
  // labels and buttons do. A drop-down is neither label nor button, so a text in its record would
  // be ignored.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(child.text);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, child.color);
    // Set without the validity test used below, so each Edit record has to name a background.
    p.setColor(QPalette::Base, child.background);
    edit->setPalette(p);
  } else {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(child.text);
      // Links and the status bar are QLabels too, but the status bar has its alignment from Make
      // and a link keeps the default.
      if (child.kind == Kind::Label) label->setAlignment(child.align | Qt::AlignTop);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(child.text);
    }
    // A black widget without a background keeps the inherited palette untouched.
    if (child.color != kBlack || child.background.isValid()) {
      QPalette p = widget->palette();
      // Labels and boxes draw their text with WindowText, push buttons with ButtonText; setting
      // both saves a case per kind.
      p.setColor(QPalette::WindowText, child.color);
      p.setColor(QPalette::ButtonText, child.color);
      if (child.background.isValid()) p.setColor(QPalette::Window, child.background);
      widget->setPalette(p);
      // Without this flag a child widget does not fill itself with its Window colour, and the
      // window behind shows through.
      widget->setAutoFillBackground(child.background.isValid());
    }
  }
  QRect place = child.place;
  if (auto* label = qobject_cast<QLabel*>(widget); label && child.kind == Kind::Label) {
    // A label wider than its place overflows it, to the left when it is right-aligned, as in Tarvo.
    const int needed = label->fontMetrics().horizontalAdvance(child.text);
    if (needed > place.width()) {
      // Right-aligned text keeps its right edge. With left 153 and width 40, right() is 192; a
      // text needing 46 pixels moves left to 192 + 1 - 46 = 147, which gives a width of 46 still
      // ending at 192.
      if (child.align == Qt::AlignRight)
        place.setLeft(place.right() + 1 - needed);
      else
        place.setWidth(needed);
    }
  }
  widget->setGeometry(place);
  if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(child.checked);
  // Children made before the window is shown appear along with it unless hidden explicitly, so
  // only the hidden ones need a call.
  if (!child.visible) widget->setVisible(false);
}

void AddChildren(QWidget* window) {
  auto add = [window](const Child& child) { Add(window, child); };
  add({.kind = Kind::Edit,
       .place = {35, 8, 507, 19},
       .text = "3D0F0340078002",
       .font = Font::BoldLarge,
       .color = kAqua,
       .background = kBlack});
  const QPoint steps[] = {{13, 10}, {13, 33}, {13, 55}, {13, 97}, {17, 244}};
  // n is also the caption, so it starts at 1 and the array is read at n - 1: "5)" lands at (17,
  // 244).
  for (int n = 1; n <= 5; ++n)
    add({.kind = Kind::Label,
         .place = {steps[n - 1], QSize(15, 13)},
         .text = QString::number(n) + ")",
         .color = kTeal});
  add({.kind = Kind::Label,
       .place = {544, 9, 115, 17},
       .text = " 7 Byte je dlouhy",
       .font = Font::BoldLarge,
       .color = kYellow,
       .background = kBlack});
  add({.kind = Kind::Button,
       .place = {35, 29, 135, 21},
       .text = "&Cti info ze souboru",
       .font = Font::Normal});
  add({.kind = Kind::Button, .place = {544, 29, 115, 21}, .text = "&About", .font = Font::Normal});
  add({.kind = Kind::Label,
       .place = {35, 76, 115, 17},
       .text = " Byte 0",
       .font = Font::BoldLarge,
       .color = kYellow,
       .background = kBlack});
  add({.kind = Kind::Label, .place = {153, 78, 40, 13}, .text = "Binarni:", .align = Qt::AlignRight});
  // 00111101, the 61 in the decimal field, the first entry "3D" of bytes and the 0x3D that ticks
  // the boxes are one and the same value; change them together.
  add({.kind = Kind::Edit,
       .place = {195, 76, 68, 19},
       .text = "00111101",
       .color = kLime,
       .background = kBlack});
  add({.kind = Kind::Label, .place = {272, 78, 54, 13}, .text = "Byte dec:", .align = Qt::AlignRight});
  add({.kind = Kind::Edit, .place = {328, 76, 33, 19}, .text = "61", .color = kLime, .background = kBlack});
  add({.kind = Kind::Label, .place = {8, 79, 466, 13}, .visible = false});
  add({.kind = Kind::Link,
       .place = {478, 79, 202, 13},
       .text = "https://tarvo.example.org/a6",
       .font = Font::Underlined,
       .color = kBlue,
       .visible = false});
  add({.kind = Kind::Button, .place = {36, 240, 135, 21}, .text = "&Prenos kodu", .font = Font::Normal});
  add({.kind = Kind::StatusBar,
       .place = {0, 262, 684, 20},
       .text = "Sample labels of the CAN gateway, installed modules (7 bytes)",
       .font = Font::Normal});
  add({.kind = Kind::Button, .place = {175, 29, 130, 21}, .text = "&Zmeny: 0", .font = Font::Normal});

  const QString bytes[] = {"3D", "0F", "03", "40", "07", "80", "02"};
  // Fields are 24 wide but 23 apart, so neighbours share one column of pixels: field 0 covers 35
  // to 58 and field 1 starts at 58. The first seven hold a byte, the other 18 are empty.
  for (int i = 0; i < 25; ++i)
    add({.kind = Kind::Edit,
         .place = {35 + 23 * i, 52, 24, 19},
         .text = i < 7 ? bytes[i] : "",
         .color = i == 0 ? kYellow : kLime,
         .background = kBlack});
  const QString bitTexts[] = {"Engine control module",
                              "Transmission control module",
                              "ABS / ESP",
                              "Airbag",
                              "Steering angle sensor",
                              "Parking brake",
                              "Level control",
                              "All-wheel drive"};
  for (int k = 0; k < 8; ++k) {
    const int top = 113 + 16 * k;
    // 0x3D has bits 0, 2, 3, 4 and 5 set: those five boxes are ticked and their texts blue, the
    // other three stay black.
    const bool set = (0x3D >> k) & 1;
    add({.kind = Kind::Label, .place = {4, top, 32, 13}, .text = "Bit " + QString::number(k)});
    add({.kind = Kind::CheckBox,
         .place = {34, top - 1, 15, 15},
         .text = "    ",
         .font = Font::Normal,
         .background = kWindowColor,
         .checked = set});
    add({.kind = Kind::Label,
         .place = {55, top, 629, 13},
         .text = bitTexts[k],
         .color = set ? kBlue : kBlack});
  }
  // Hidden until a short coding, a change or a parameter shows them.
  for (int r = 0; r < 24; ++r) {
    static constexpr int kCellLefts[] = {411, 481, 553, 617};
    // Rows 0 to 9 fill the left column and 10 to 15 the right one. The last eight go in four pairs
    // below the right column, even rows above odd ones: row 19 takes kCellLefts[(19 - 16) / 2] =
    // 481 and top 215.
    const QRect place = r < 10   ? QRect(7, 103 + 16 * r, 338, 13)
                        : r < 16 ? QRect(349, 103 + 16 * (r - 10), 332, 13)
                                 : QRect(kCellLefts[(r - 16) / 2], r % 2 == 0 ? 199 : 215, 65, 13);
    // Each row is captioned with its bit's weight, from +1 up to +8388608 for row 23.
    add({.kind = Kind::Label, .place = place, .text = "+" + QString::number(1L << r), .visible = false});
  }
  // Same lefts and widths as the byte fields, so each red strip lies just under its field.
  for (int i = 0; i < 25; ++i)
    add({.kind = Kind::Label,
         .place = {35 + 23 * i, 72, 24, 2},
         .font = Font::Normal,
         .background = kRed,
         .visible = false});
  // Three pixels wide, in the gap between a box, which ends at 48, and its text, which starts at
  // 55.
  for (int k = 0; k < 8; ++k)
    add({.kind = Kind::Label,
         .place = {50, 114 + 16 * k, 3, 11},
         .font = Font::Normal,
         .background = kRed,
         .visible = false});
  // Height and spacing are both 16, so the lists touch without overlapping. They are left without
  // items.
  for (int k = 0; k < 8; ++k)
    add({.kind = Kind::DropDown, .place = {480, 112 + 16 * k, 196, 16}, .visible = false});
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Gives Qt faces to fall back on where "MS Sans Serif" is not installed.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
  // Naming the hints one by one leaves out the maximize button. Declared after app, the window is
  // destroyed before it, as Qt needs.
  QWidget window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  window.setWindowTitle("Dlouhe kodovani CAN Gateway");
  window.setFixedSize(684, 282);
  QPalette p = window.palette();
  // Labels without a background of their own let this colour show through.
  p.setColor(QPalette::Window, kWindowColor);
  window.setPalette(p);
  window.setAutoFillBackground(true);
  // Has to precede AddChildren: Add widens labels by the metrics of this font.
  window.setFont(MakeFont(Font::Bold));
  AddChildren(&window);
  window.move(200, 320);
  window.show();
  return QApplication::exec();
}
