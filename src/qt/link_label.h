#pragma once
// A hyperlink label: blue and underlined, its highlight colour under the mouse, the hand cursor, and a
// click signal. What a click opens is the model's business.

#include <QColor>
#include <QLabel>

namespace tarvo {

class LinkLabel;

class QtLinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit QtLinkLabel(QWidget* parent);
  void SetColors(const QColor& normal, const QColor& highlight);

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Paint(const QColor& color);
  QColor normal_, highlight_;
  bool hovered_ = false;
};

}  // namespace tarvo
