#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/Gesture.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/UI/UIResponder.h"

namespace declarative {

// A gesture a node offers a touch: a tap of some count, a drag, or a
// button's press.
struct GestureCandidate {
  enum class Kind { tap, drag, button };
  Kind kind = Kind::tap;
  bool highPriority = false;
  std::weak_ptr<ViewNode> node;
  // Taps and buttons.
  int count = 1;
  std::function<void()> action;
  // Drags.
  CGFloat minimumDistance = 10;
  CoordinateSpace coordinateSpace;
  std::function<void(const DragGesture::Value&)> changed;
  std::function<void(const DragGesture::Value&)> ended;
  // Buttons: shows the button pressed or not.
  std::function<void(bool)> setPressed;
};

// Routes the touches of a hosting view to the gestures of its graph's nodes.
// The nodes from the touched view up offer their gestures: high-priority
// gestures first (outermost first), then the others from the innermost. A
// drag wins once the finger has moved its minimum distance; otherwise, when
// the finger lifts without having moved away, the first tap of the right
// count or the first button under the finger wins.
class TouchRouter {
 public:
  explicit TouchRouter(ViewGraph& graph) : graph_(graph) {}

  // Each returns whether the router tracks the touch (else the caller passes
  // it on). Locations are in the hosting view's coordinates.
  bool began(const UITouch& touch, CGPoint location);
  bool moved(const UITouch& touch, CGPoint location);
  bool ended(const UITouch& touch, CGPoint location);
  bool cancelled(const UITouch& touch);

 private:
  struct Tracking {
    std::vector<GestureCandidate> candidates;
    CGPoint start;
    double startTime = 0;
    std::optional<std::size_t> drag;
    std::optional<std::size_t> pressed;
    bool moved = false;
  };
  DragGesture::Value dragValue(const Tracking& tracking, const GestureCandidate& drag,
                               CGPoint location) const;
  void unpress(Tracking& tracking);

  ViewGraph& graph_;
  std::map<const UITouch*, Tracking> touches_;
  double lastTapTime_ = -1;
  CGPoint lastTapLocation_;
  int lastTapCount_ = 0;
};

}  // namespace declarative
