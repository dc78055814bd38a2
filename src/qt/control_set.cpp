#include "qt/control_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "qt/link_label.h"
#include "qt/text_conversion.h"

namespace tarvo {

QColor ToQColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

QFont ToQFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.face));
  font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  return font;
}

namespace {

void ApplyColors(QWidget* widget, const ControlView& control, const std::optional<SystemColors>& system) {
  QPalette p = widget->palette();
  const QColor text = ToQColor(control.color);
  if (control.kind == ControlKind::Edit) {
    p.setColor(QPalette::Text, text);
    if (control.background) p.setColor(QPalette::Base, ToQColor(*control.background));
  } else {
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    if (control.background) p.setColor(QPalette::Window, ToQColor(*control.background));
  }
  // The style draws the frames of fields and boxes in a shade of their Window colour: in the system's
  // colours that is a shade of the text's, so that a frame shows on a black background; the window
  // behind then gives a box its background.
  const bool framed = control.kind == ControlKind::Edit || control.kind == ControlKind::CheckBox;
  if (system && framed) p.setColor(QPalette::Window, ToQColor(system->windowText));
  widget->setAutoFillBackground(control.background.has_value() && control.kind != ControlKind::Edit &&
                                !(system && framed));
  // A widget whose colours are those it inherits is spared a palette of its own.
  if (p != widget->palette()) widget->setPalette(p);
  if (auto* link = qobject_cast<QtLinkLabel*>(widget); link && control.highlight)
    link->SetColors(text, ToQColor(*control.highlight));
}

void ApplyText(QWidget* widget, const ControlView& control) {
  const QString text = ToQString(control.text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (edit->text() != text) edit->setText(text);  // what the user just typed keeps its cursor
  } else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
}

// Puts the widget at its place. A one-line label wider than its place overflows it, to the left when it
// is right-aligned, so that its text is never cut ("Binarni:" in a bolder font than the layout's); where
// it would run beyond the edge of the window (or panel) it stands in, it stops there, ends in "…" and
// shows its whole text in its tooltip.
void PlaceUncut(QWidget* widget, const ControlView& c) {
  QRect place(c.place.left, c.place.top, c.place.width, c.place.height);
  auto* label = qobject_cast<QLabel*>(widget);
  if (c.kind != ControlKind::Label || c.wordWrap || !label) {
    widget->setGeometry(place);
    return;
  }
  const QString text = ToQString(c.text);
  const QFontMetrics metrics = label->fontMetrics();
  const int needed = metrics.horizontalAdvance(text);
  if (needed > place.width()) {
    if (c.align == Align::Right)
      place.setLeft(place.right() + 1 - needed);
    else
      place.setWidth(needed);
  }
  const QRect edges = label->parentWidget()->rect();
  const bool cut = !edges.contains(place.topLeft()) || place.right() > edges.right();
  if (cut) place = place.intersected(QRect(0, place.top(), edges.width(), place.height()));
  label->setText(cut ? metrics.elidedText(text, Qt::ElideRight, place.width()) : text);
  label->setToolTip(cut ? text : QString());
  label->setGeometry(place);
}

void ApplyItems(QComboBox* list, const ControlView& control) {
  list->clear();
  for (const std::string& item : control.items) list->addItem(ToQString(item));
}

}  // namespace

QWidget* CreateWidget(const ControlView& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Edit:
      return new QLineEdit(parent);
    case ControlKind::Button:
      return new QPushButton(parent);
    case ControlKind::DropDown:
      return new QComboBox(parent);
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      box->setLayoutDirection(Qt::RightToLeft);  // the box stands right of its caption
      return box;
    }
    case ControlKind::Link:
      return new QtLinkLabel(parent);
    case ControlKind::StatusBar: {
      auto* bar = new QLabel(parent);
      bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return bar;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(2);
      return panel;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setAlignment((control.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
      label->setWordWrap(control.wordWrap);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
  }
  return new QWidget(parent);
}

void DrawControl(QWidget* widget, const ControlView& c, const ControlView* before,
                 const std::optional<SystemColors>& system) {
  const QSignalBlocker blocker(widget);
  const bool first = before == nullptr;

  const bool fontChanged = first || before->font != c.font;
  if (fontChanged) {
    // A widget that would set the font it already inherits is spared the font resolution.
    const QFont font = ToQFont(c.font);
    if (!first || widget->font() != font) widget->setFont(font);
  }
  // An edit field may hold what the user typed and the model refused to take as it stands (a second
  // line of a paste): it is compared with the model every time.
  auto* edit = qobject_cast<QLineEdit*>(widget);
  const bool textChanged = first || before->text != c.text || (edit && edit->text() != ToQString(c.text));
  if (textChanged) ApplyText(widget, c);
  if (first || before->color != c.color || before->background != c.background ||
      before->highlight != c.highlight)
    ApplyColors(widget, c, system);
  const bool growsWithText = c.place.width == 0;
  if (growsWithText) {
    if (first || before->place != c.place) widget->move(c.place.left, c.place.top);
  } else if (first || before->place != c.place || textChanged || fontChanged) {
    PlaceUncut(widget, c);
  }
  // Labels show a tooltip of their own only when cut.
  if ((first || before->tooltip != c.tooltip) && c.kind != ControlKind::Label)
    widget->setToolTip(ToQString(c.tooltip));
  if (growsWithText && (textChanged || fontChanged)) widget->adjustSize();
  if (auto* box = qobject_cast<QCheckBox*>(widget); box && (first || before->checked != c.checked))
    box->setChecked(c.checked);
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    if (first || before->items != c.items) ApplyItems(list, c);
    if (list->currentIndex() != c.selected) list->setCurrentIndex(c.selected);
  }
  if (first || before->enabled != c.enabled) widget->setEnabled(c.enabled);
  if (first || before->visible != c.visible) widget->setVisible(c.visible);
}

void NameWidget(QWidget* widget, const ControlView& c, const ControlView* before) {
  // A text reads as its text when it has no name of its own: most texts of the window are spared one.
  auto nameGiven = [](const ControlView& view) {
    const bool readsItsText = view.kind == ControlKind::Label || view.kind == ControlKind::Link;
    return readsItsText && view.accessibleName == view.text ? std::string() : view.accessibleName;
  };
  const std::string name = nameGiven(c);
  if (before ? nameGiven(*before) != name : !name.empty()) widget->setAccessibleName(ToQString(name));
  if (before ? before->accessibleDescription != c.accessibleDescription : !c.accessibleDescription.empty())
    widget->setAccessibleDescription(ToQString(c.accessibleDescription));
}

}  // namespace tarvo
