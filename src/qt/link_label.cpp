/*
 * Recolours a label as the mouse enters and leaves, and emits clicked for a left click. hovered_
 * lets SetColors paint the right one of two new colours while the mouse is already there.
 */
#include "qt/link_label.h"

#include <QMouseEvent>

namespace tarvo {

QtLinkLabel::QtLinkLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void QtLinkLabel::SetColors(const QColor& normal, const QColor& highlight) {
  normal_ = normal;
  highlight_ = highlight;
  Paint(hovered_ ? highlight_ : normal_);
}

void QtLinkLabel::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  Paint(highlight_);
  QLabel::enterEvent(event);
}

void QtLinkLabel::leaveEvent(QEvent* event) {
  hovered_ = false;
  Paint(normal_);
  QLabel::leaveEvent(event);
}

void QtLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The release may arrive after the mouse was dragged off the label; that is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void QtLinkLabel::Paint(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

}  // namespace tarvo
