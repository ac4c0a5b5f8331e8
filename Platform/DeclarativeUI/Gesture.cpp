/*
 * Defines tap and drag gestures and decides which one a touch triggers. Nodes offer their gestures
 * as candidates when a touch begins, and the router keeps the ordered list for that touch until it
 * ends or is cancelled. Movement can hand the touch to a drag, which then keeps it; a touch that
 * stayed near its start is resolved as a tap or button press when it ends. The time, place and
 * count of the last tap outlive the touch, so that the next one can continue a series.
 */
#include "Platform/DeclarativeUI/Gesture.h"

#include <algorithm>
#include <cmath>

#include "Platform/DeclarativeUI/Graph/Gestures.h"
#include "Platform/DeclarativeUI/Graph/ModifierNode.h"
#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIView.h"

// Like the drag's callbacks below, this returns a changed copy; a second call replaces the earlier
// action.
TapGesture TapGesture::onEnded(std::function<void()> action) const {
  TapGesture copy = *this;
  copy.action_ = std::move(action);
  return copy;
}

DragGesture DragGesture::onChanged(std::function<void(const Value&)> action) const {
  DragGesture copy = *this;
  copy.changed_ = std::move(action);
  return copy;
}

DragGesture DragGesture::onEnded(std::function<void(const Value&)> action) const {
  DragGesture copy = *this;
  copy.ended_ = std::move(action);
  return copy;
}

namespace declarative {

namespace {

// How far a finger may move and still tap, and how soon and near a tap
// must follow the previous one to count as the next of a series.
constexpr CGFloat kTapSlop = 10;
constexpr double kMultiTapInterval = 0.35;
constexpr CGFloat kMultiTapDistance = 40;

// The run loop's clock (a test's virtual one).
double gestureNow() {
  return static_cast<double>(RunLoop::main().now().uptimeNanoseconds) / 1e9;
}

CGFloat gestureDistance(CGPoint a, CGPoint b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// What the two gesture modifiers at the end of the file attach; they differ in the flag alone.
struct AttachedGesture {
  Gesture gesture;
  bool highPriority = false;
};

class GestureNode final : public ModifierNode<GestureNode, AttachedGesture> {
 public:
  static constexpr const char* kKind = "gesture";
  using ModifierNode::ModifierNode;

  std::string summary() const override {
    return std::holds_alternative<TapGesture>(data().gesture.value()) ? "onTapGesture" : "gesture";
  }

  void collectGestures(std::vector<GestureCandidate>& candidates) override {
    // A disabled subtree offers no candidates, so the touch can still go to an enabled ancestor's
    // gesture.
    if (!context().environment.get<IsEnabledKey>()) return;
    GestureCandidate candidate;
    // Weak, because the view may be removed while a touch is still being tracked.
    candidate.node = weak_from_this();
    candidate.highPriority = data().highPriority;
    if (const auto* tap = std::get_if<TapGesture>(&data().gesture.value())) {
      candidate.kind = GestureCandidate::Kind::tap;
      candidate.count = tap->count();
      candidate.action = tap->action();
    } else {
      // `std::get` throws for an alternative that is not a drag, so a further kind of gesture
      // needs its own branch.
      const auto& drag = std::get<DragGesture>(data().gesture.value());
      candidate.kind = GestureCandidate::Kind::drag;
      candidate.minimumDistance = drag.minimumDistance();
      candidate.coordinateSpace = drag.coordinateSpace();
      candidate.changed = drag.changedAction();
      candidate.ended = drag.endedAction();
    }
    candidates.push_back(std::move(candidate));
  }
};

// The innermost node of `graph` at or above the touched view.
std::shared_ptr<ViewNode> touchedNode(const UITouch& touch, const ViewGraph& graph) {
  // The touched view may have no node, or a node of another graph, so the search climbs until one
  // belongs to this graph.
  for (UIView* view = touch.view(); view; view = view->superview()) {
    if (auto* backed = dynamic_cast<NodeBacked*>(view)) {
      if (auto node = backed->node.lock(); node && &node->graph() == &graph) return node;
    }
  }
  return nullptr;
}

}  // namespace

// Returns false, and tracks nothing, if no gesture is found on the way up; later calls for that
// touch then return false too.
bool TouchRouter::began(const UITouch& touch, CGPoint location) {
  auto node = touchedNode(touch, graph_);
  if (!node) return false;
  std::vector<GestureCandidate> inner, high;
  for (ViewNode* n = node.get(); n; n = n->parent()) {
    std::vector<GestureCandidate> own;
    n->collectGestures(own);
    for (auto& candidate : own) {
      (candidate.highPriority ? high : inner).push_back(std::move(candidate));
    }
  }
  if (inner.empty() && high.empty()) return false;
  Tracking tracking;
  // The walk goes outward, so reversing puts the outermost high-priority gesture first, while
  // ordinary ones stay innermost first. For a child inside a parent, each with both sorts, the
  // order is parent high, child high, child ordinary, parent ordinary.
  tracking.candidates.assign(std::make_move_iterator(high.rbegin()),
                             std::make_move_iterator(high.rend()));
  for (auto& candidate : inner) tracking.candidates.push_back(std::move(candidate));
  tracking.start = location;
  tracking.startTime = gestureNow();
  // At most one button shows as pressed, the first in the order. It is kept as an index, which
  // stays valid when the tracking is moved into the map.
  for (std::size_t i = 0; i < tracking.candidates.size(); ++i) {
    if (tracking.candidates[i].kind == GestureCandidate::Kind::button) {
      tracking.pressed = i;
      tracking.candidates[i].setPressed(true);
      break;
    }
  }
  // The key is the touch's address, so the same touch object must be passed until the end or the
  // cancellation.
  touches_[&touch] = std::move(tracking);
  return true;
}

DragGesture::Value TouchRouter::dragValue(const Tracking& tracking, const GestureCandidate& drag,
                                          CGPoint location) const {
  CGPoint origin;
  if (auto node = drag.node.lock()) {
    switch (drag.coordinateSpace.kind) {
      case CoordinateSpace::Kind::local:
        origin = node->globalFrame().origin;
        break;
      case CoordinateSpace::Kind::global:
        break;
      case CoordinateSpace::Kind::named: {
        const CGRect global = node->globalFrame();
        const CGRect named = node->frameInNamedSpace(drag.coordinateSpace.name);
        // The same corner measured in both spaces gives the named space's origin: a node at x 120
        // globally and 20 in the space puts that origin at 100, and a touch at 130 is then at 30.
        origin = {global.minX() - named.minX(), global.minY() - named.minY()};
        break;
      }
    }
  }
  DragGesture::Value value;
  value.startLocation = tracking.start - origin;
  value.location = location - origin;
  // A difference of two points, so the origin plays no part.
  value.translation = {location.x - tracking.start.x, location.y - tracking.start.y};
  value.predictedEndLocation = value.location;
  value.predictedEndTranslation = value.translation;
  value.time = gestureNow();
  return value;
}

// May be called again without effect, as the index is cleared.
void TouchRouter::unpress(Tracking& tracking) {
  if (tracking.pressed) tracking.candidates[*tracking.pressed].setPressed(false);
  tracking.pressed.reset();
}

bool TouchRouter::moved(const UITouch& touch, CGPoint location) {
  const auto it = touches_.find(&touch);
  if (it == touches_.end()) return false;
  Tracking& tracking = it->second;
  const CGFloat moved = gestureDistance(location, tracking.start);
  // Stays set: a finger that returns to its start no longer taps.
  if (moved > kTapSlop) tracking.moved = true;
  if (!tracking.drag) {
    for (std::size_t i = 0; i < tracking.candidates.size(); ++i) {
      const GestureCandidate& candidate = tracking.candidates[i];
      // The first drag in candidate order whose distance is reached takes the touch for good, and
      // the pressed button is released.
      if (candidate.kind == GestureCandidate::Kind::drag && moved >= candidate.minimumDistance) {
        tracking.drag = i;
        unpress(tracking);
        break;
      }
    }
  }
  if (tracking.drag) {
    const GestureCandidate& drag = tracking.candidates[*tracking.drag];
    if (drag.changed) drag.changed(dragValue(tracking, drag, location));
  }
  return true;
}

bool TouchRouter::ended(const UITouch& touch, CGPoint location) {
  const auto it = touches_.find(&touch);
  if (it == touches_.end()) return false;
  // Taken out of the map before any action runs, so an action that leads back into the router
  // finds this touch gone.
  Tracking tracking = std::move(it->second);
  touches_.erase(it);
  unpress(tracking);
  if (tracking.drag) {
    const GestureCandidate& drag = tracking.candidates[*tracking.drag];
    if (drag.ended) drag.ended(dragValue(tracking, drag, location));
    return true;
  }
  // Too far for a tap and taken by no drag: the touch is used up without an action, for buttons
  // too.
  if (tracking.moved) return true;
  const double time = gestureNow();
  int count = 1;
  // A second tap 0.2 seconds after the first and 15 points away counts as 2; after 0.4 seconds it
  // counts as 1.
  if (time - lastTapTime_ < kMultiTapInterval &&
      gestureDistance(location, lastTapLocation_) < kMultiTapDistance) {
    count = lastTapCount_ + 1;
  }
  count = std::max(count, touch.tapCount);
  // A tap that no gesture of its count waits for starts a series of its own:
  // a single-tap gesture takes each of two quick taps unless a double-tap
  // gesture takes the second.
  const bool awaited = std::any_of(tracking.candidates.begin(), tracking.candidates.end(),
                                   [count](const GestureCandidate& candidate) {
                                     return candidate.kind == GestureCandidate::Kind::tap &&
                                            candidate.count == count;
                                   });
  if (!awaited) count = 1;
  lastTapTime_ = time;
  lastTapLocation_ = location;
  // The count is stored after the reset above, so the next quick tap continues from the series as
  // it was resolved.
  lastTapCount_ = count;
  // The first candidate that fits takes the tap, and the rest get nothing. Each `continue` moves
  // on to the next candidate, not just out of the switch.
  for (const GestureCandidate& candidate : tracking.candidates) {
    switch (candidate.kind) {
      case GestureCandidate::Kind::drag:
        continue;
      case GestureCandidate::Kind::tap:
        if (candidate.count != count) continue;
        break;
      case GestureCandidate::Kind::button: {
        const auto node = candidate.node.lock();
        // A button fires only if the finger lifts inside its current frame.
        if (!node || !node->globalFrame().contains(location)) continue;
        break;
      }
    }
    if (candidate.action) candidate.action();
    return true;
  }
  return true;
}

// Runs no action and no drag callback; just the pressed look is undone.
bool TouchRouter::cancelled(const UITouch& touch) {
  const auto it = touches_.find(&touch);
  if (it == touches_.end()) return false;
  unpress(it->second);
  touches_.erase(it);
  return true;
}

}  // namespace declarative

using declarative::AttachedGesture;
using declarative::GestureNode;

AnyView AnyView::onTapGesture(std::function<void()> action) const {
  return onTapGesture(1, std::move(action));
}

AnyView AnyView::onTapGesture(int count, std::function<void()> action) const {
  return gesture(TapGesture(count).onEnded(std::move(action)));
}

AnyView AnyView::gesture(const Gesture& gesture) const {
  return declarative::applyModifier<GestureNode>(*this, AttachedGesture{gesture, false});
}

// Comes before ordinary gestures in the router's order, including those of views inside this one.
AnyView AnyView::highPriorityGesture(const Gesture& gesture) const {
  return declarative::applyModifier<GestureNode>(*this, AttachedGesture{gesture, true});
}
