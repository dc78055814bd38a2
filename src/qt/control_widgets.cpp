/*
 * Makes a Qt widget for a model control and then keeps the widget in step with it. CreateWidget
 * sets what depends on the kind and is set once, such as frames and alignment.
 * ControlBinding::Render does the rest on each call: it compares the control with shown_, its copy
 * of what it last drew, and passes on only the differences, through ToQFont, ApplyText and
 * ApplyColors. Values go from control to widget; nothing is written back to the control.
 */
#include "qt/control_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "qt/link_label.h"
#include "qt/text_bridge.h"

namespace tarvo {

namespace {

QColor ToQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

}  // namespace

QFont ToQFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.face));
  // Pixels, not points, keep the text in proportion to the controls' places whatever the screen's
  // DPI.
  font.setPixelSize(spec.pixelHeight);
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  return font;
}

namespace {

void ApplyColors(QWidget* widget, const Control& control) {
  QPalette p = widget->palette();
  const QColor text = ToQColor(control.color);
  // A line edit paints its text and ground from Text and Base, while labels and buttons take
  // theirs from other palette roles.
  if (control.Kind() == ControlKind::Edit) {
    p.setColor(QPalette::Text, text);
    if (control.background) p.setColor(QPalette::Base, ToQColor(*control.background));
  } else {
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    if (control.background) p.setColor(QPalette::Window, ToQColor(*control.background));
  }
  // Without this Qt leaves a label's ground to its parent and the Window colour stays unseen; an
  // edit field fills itself from Base.
  widget->setAutoFillBackground(control.background.has_value() && control.Kind() != ControlKind::Edit);
  widget->setPalette(p);
  // Must follow setPalette, which has just put the normal colour on the link: SetColors brings the
  // highlight back if the mouse is over it.
  if (auto* link = qobject_cast<QtLinkLabel*>(widget))
    link->SetColors(text, ToQColor(static_cast<const LinkLabel&>(control).highlightColor));
}

// The three casts reach links and check boxes too, through their base classes; a panel matches
// none and gets no text.
void ApplyText(QWidget* widget, const Control& control) {
  const QString text = ToQString(control.Text());
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (edit->text() != text) edit->setText(text);  // what the user just typed keeps its cursor
  }
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
}

}  // namespace

QWidget* CreateWidget(const Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ControlKind::Edit:
      return new QLineEdit(parent);
    case ControlKind::Button:
      return new QPushButton(parent);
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
      // A caption with a "<" in it is shown as it stands, not read as markup.
      label->setTextFormat(Qt::PlainText);
      return label;
    }
  }
  return new QWidget(parent);
}

void ControlBinding::Render() {
  const Control& c = *control_;
  const QSignalBlocker blocker(widget_);
  // The defaults in a new Shown may equal the control's values (visible false, for one), so the
  // first drawing sets everything without trusting the comparison.
  const bool first = !shown_;
  if (first) shown_.emplace();
  Shown& shown = *shown_;

  const bool fontChanged = first || shown.font != c.font;
  if (fontChanged) {
    // A widget that would set the font it already inherits is spared the font resolution.
    const QFont font = ToQFont(c.font);
    if (!first || widget_->font() != font) widget_->setFont(font);
    shown.font = c.font;
  }
  // An edit field may hold what the user typed and the model refused to take as it stands (a second
  // line of a paste): it is compared with the model every time.
  auto* edit = qobject_cast<QLineEdit*>(widget_);
  const bool textChanged = first || shown.text != c.Text() || (edit && edit->text() != ToQString(c.Text()));
  if (textChanged) {
    ApplyText(widget_, c);
    shown.text = c.Text();
  }
  if (first || shown.color != c.color || shown.background != c.background) {
    ApplyColors(widget_, c);
    shown.color = c.color;
    shown.background = c.background;
  }
  // Width 0 means that the text decides the size: a place of left 10, top 20, width 0 only moves
  // the widget there, and adjustSize finds its extent.
  const bool growsWithText = c.place.width == 0;
  if (first || shown.place != c.place) {
    if (growsWithText)
      widget_->move(c.place.left, c.place.top);
    else
      widget_->setGeometry(c.place.left, c.place.top, c.place.width, c.place.height);
    shown.place = c.place;
  }
  // Stands after the font and text steps because it measures both.
  if (growsWithText && (textChanged || fontChanged)) widget_->adjustSize();
  if (auto* box = qobject_cast<QCheckBox*>(widget_)) {
    const bool checked = static_cast<const CheckBox&>(c).Checked();
    if (first || shown.checked != checked) box->setChecked(checked);
    shown.checked = checked;
  }
  if (first || shown.visible != c.visible) {
    widget_->setVisible(c.visible);
    shown.visible = c.visible;
  }
}

}  // namespace tarvo
