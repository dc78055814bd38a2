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

// The frame as the model keeps it: Qt places windows in device-independent pixels, which are at 96 dpi.
inline ScaledFrame ScaledFrameOf(const QRect& frameGeometry) {
  return {PlaceOf(frameGeometry), kBaseDpi};
}

// The frame the window manager puts around the window's client area; none before the first showing.
inline QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Puts a tool window about to be shown at the frame the model keeps for it, else beside the main
// window, shrunk where the screen leaves less room; the user may make it as small as the core's
// smallest tool window.
class ToolWindowPlacer : public QObject {
 public:
  // firstClient: its client area when first opened; usable: the least at which it is of use.
  ToolWindowPlacer(QWidget& tool, QSize firstClient, QSize usable)
      : QObject(&tool), tool_(tool), firstClient_(firstClient), usable_(usable) {
    tool.installEventFilter(this);
  }

  // mainView: what the main window shows.
  void PlaceForOpening(const std::optional<ScaledFrame>& kept, const FormView& mainView) {
    const QWidget& main = *tool_.parentWidget();
    // Before its first showing the window's frame is not known: the main window's is taken for it.
    margins_ = FrameMargins(tool_).isNull() ? FrameMargins(main) : FrameMargins(tool_);
    kept_ = kept;
    around_ = {FrameOf(main), PlaceOf(main.screen()->availableGeometry()), {}, {}, {}, {}};
    const QPoint client = main.geometry().topLeft();
    for (Place control : ToolWindowKeepClear(mainView)) {
      control.left += client.x();
      control.top += client.y();
      around_.keepClear.push_back(control);
    }
    for (const QWidget* sibling : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (sibling != &tool_ && sibling->isWindow() && sibling->isVisible())
        around_.otherTools.push_back(FrameOf(*sibling));
    Apply();
    settling_ = true;
  }

 protected:
  // Once the window manager has framed the window, a frame other than the one taken for it (a
  // resizable window may get a wider edge than the main window) has the window placed again.
  bool eventFilter(QObject*, QEvent* event) override {
    if (!settling_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize)) return false;
    const QMargins real = FrameMargins(tool_);
    if (real.isNull()) return false;
    settling_ = false;
    if (real != margins_) {
      margins_ = real;
      Apply();
    }
    return false;
  }

 private:
  void Apply() {
    const QSize extra(margins_.left() + margins_.right(), margins_.top() + margins_.bottom());
    const QSize preferred = firstClient_ + extra, minimum = usable_ + extra;
    around_.preferred = {preferred.width(), preferred.height()};
    around_.minimum = {minimum.width(), minimum.height()};
    const Size smallest = SmallestToolWindow(around_.minimum);
    tool_.setMinimumSize((QSize(smallest.width, smallest.height) - extra).expandedTo(QSize(0, 0)));
    const Place frame = kept_ ? ReopenedToolWindowPlace(*kept_, kBaseDpi, around_.workArea, around_)
                              : ToolWindowPlace(around_);
    tool_.move(frame.left, frame.top);
    tool_.resize(QSize(frame.width, frame.height) - extra);
  }

  QWidget& tool_;
  QSize firstClient_, usable_;
  QMargins margins_;
  std::optional<ScaledFrame> kept_;
  ToolWindowSurroundings around_;
  bool settling_ = false;  // placed, and not yet framed by the window manager
};

}  // namespace tarvo
