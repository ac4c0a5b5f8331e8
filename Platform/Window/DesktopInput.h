#pragma once

#include <SDL_events.h>

#include <memory>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIHardwareKeyboard.h"
#include "Platform/UI/UIResponder.h"

class UIWindow;

// Turns the desktop's input events (SDL's) into what a phone's window gets:
// - the left mouse button pressed, moved and released is one finger's touch
//   (began, moved, ended) through hit testing to views, their gesture
//   recognisers and controls; the press's click count is the tap count;
// - the wheel (or a trackpad's two-finger scroll) moves the scroll view
//   under the pointer that can move that way, within its content;
// - typed text (already composed by the desktop's input method) and keys go
//   to the first responder through UIHardwareKeyboard.
// Pixel positions are divided by the window's scale into points. Main
// thread only.
class DesktopInput {
 public:
  // Points a scroll view moves for one notch of the wheel.
  static constexpr CGFloat pointsPerWheelNotch = 48;

  explicit DesktopInput(CGFloat scale = 1) : scale_(scale > 0 ? scale : 1) {}
  ~DesktopInput();

  // True when the event went to the window (so what it shows may change).
  bool handle(const SDL_Event& event, UIWindow& window);
  // The finger leaves the screen without ending its touch (the window lost
  // the pointer mid-drag): its views and recognisers see it cancelled.
  bool cancelTouch(UIWindow& window);

  // The key of an SDL key event.
  static UIKey key(const SDL_KeyboardEvent& event);

  // The last touch that began, for the screen's description: how many began
  // so far, where (window pixels) and the view it went to followed by that
  // view's ancestors, as they were then (addresses that only name them).
  struct BeganTouch {
    int count = 0;
    CGPoint pixel;
    std::vector<const void*> views;
  };
  const BeganTouch& lastBeganTouch() const { return lastBegan_; }

 private:
  bool pointer(UITouch::Phase phase, CGPoint point, double timestamp, int clicks, UIWindow& window);
  bool scroll(CGPoint point, CGPoint notches, UIWindow& window);
  CGPoint toPoints(double x, double y) const { return {x / scale_, y / scale_}; }

  CGFloat scale_;
  std::shared_ptr<UITouch> touch_;
  BeganTouch lastBegan_;
};
