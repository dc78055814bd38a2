#pragma once
// The front end's main window as the model sees it: the steps the model asks of it, so that their
// order (start-up, the window shown and drawn before any box of the program) is the model's and is
// not written again in each front end.

namespace tarvo {

class FrontWindow {
 public:
  virtual ~FrontWindow() = default;
  // Shows the window with its outer frame at the view's place, once; later calls do nothing.
  virtual void ShowAtStoredPlace() = 0;
  // Draws the model's view now.
  virtual void Render() = 0;
};

}  // namespace tarvo
