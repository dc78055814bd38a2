#pragma once
// Where a tool window opens and how large, as the core works it out, in Qt's geometry; and the frame
// it reports when it closes.

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "ui/form_view.h"
#include "ui/tool_placement.h"

namespace tarvo {

inline Place PlaceOf(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

// The window's outer frame on the screen.
inline Place FrameOf(const QWidget& window) {
  return PlaceOf(window.frameGeometry());
}

// The frame the window manager puts around the window's client area; none before the first showing.
inline QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Puts a tool window about to be shown at the frame the model keeps for it, else beside the main
// window, shrunk where the screen leaves less room, and never smaller than half its first client size.
class ToolWindowPlacer : public QObject {
 public:
  ToolWindowPlacer(QWidget& tool, QSize firstClient) : QObject(&tool), tool_(tool), firstClient_(firstClient) {
    tool.setMinimumSize(firstClient / 2);
    tool.installEventFilter(this);
  }

  // mainView: what the main window shows.
  void Place(const std::optional<tarvo::Place>& kept, const FormView& mainView) {
    const QWidget& main = *tool_.parentWidget();
    // Before its first showing the window's frame is not known: the main window's is taken for it.
    margins_ = FrameMargins(tool_).isNull() ? FrameMargins(main) : FrameMargins(tool_);
    const QSize extra = Extra(margins_), preferred = firstClient_ + extra, minimum = firstClient_ / 2 + extra;
    const tarvo::Place workArea = PlaceOf(main.screen()->availableGeometry());
    if (kept) {
      frame_ = ReopenedToolWindowPlace(*kept, workArea, {minimum.width(), minimum.height()});
    } else {
      ToolWindowSurroundings around{FrameOf(main), workArea, {preferred.width(), preferred.height()},
                                    {minimum.width(), minimum.height()}, {}, {}};
      const QPoint client = main.geometry().topLeft();
      for (tarvo::Place control : ToolWindowKeepClear(mainView)) {
        control.left += client.x();
        control.top += client.y();
        around.keepClear.push_back(control);
      }
      for (const QWidget* sibling : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != &tool_ && sibling->isWindow() && sibling->isVisible())
          around.otherTools.push_back(FrameOf(*sibling));
      frame_ = ToolWindowPlace(around);
    }
    Apply();
  }

 protected:
  // Once the window manager has framed the window, a frame other than the one taken for it (a
  // resizable window may get a wider edge than the main window) has its size set again.
  bool eventFilter(QObject*, QEvent* event) override {
    if (!frame_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize)) return false;
    const QMargins real = FrameMargins(tool_);
    if (real.isNull()) return false;
    const bool guessedWrong = real != margins_;
    margins_ = real;
    if (guessedWrong) Apply();
    frame_.reset();
    return false;
  }

 private:
  static QSize Extra(const QMargins& m) { return {m.left() + m.right(), m.top() + m.bottom()}; }
  void Apply() {
    tool_.move(frame_->left, frame_->top);
    tool_.resize(QSize(frame_->width, frame_->height) - Extra(margins_));
  }

  QWidget& tool_;
  QSize firstClient_;
  QMargins margins_;
  std::optional<tarvo::Place> frame_;  // where the window goes until it has been framed
};

}  // namespace tarvo
