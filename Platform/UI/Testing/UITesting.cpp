/*
 * Walks view trees to look up views and constraints, and plays touches into a window. Lookups run
 * depth first, a view before its subviews, so the single-result forms give the first match in that
 * order. A gesture is one touch object sent repeatedly through the window, its phase, time and
 * place changed between sends. Layout is brought up to date before the touch is made, and the view
 * returned is the one the touch held after its began event.
 */
#include "Platform/UI/Testing/UITesting.h"

#include "Platform/UI/UIWindow.h"

namespace UITesting {

namespace {

void collect(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& out) {
  out.push_back(view);
  for (const auto& child : view->subviews()) collect(child, out);
}

// A constraint with no identifier never matches, not even when an empty one is asked for.
void collectConstraints(const UIView& view, std::string_view identifier, NSLayoutConstraints& out) {
  for (const auto& c : view.constraints()) {
    if (c->identifier() && *c->identifier() == identifier) out.push_back(c);
  }
  for (const auto& child : view.subviews()) collectConstraints(*child, identifier, out);
}

void dump(const UIView& view, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += view.debugDescription();
  out += '\n';
  for (const auto& child : view.subviews()) dump(*child, depth + 1, out);
}

// Turns the touch's raw pointer into one sharing ownership with the view's existing owners. Null
// when the touch has no view, or when no shared pointer owns it: the failed lock passes through
// both casts.
std::shared_ptr<UIView> viewOf(const UITouch& touch) {
  UIView* view = touch.view();
  if (!view) return nullptr;
  return std::static_pointer_cast<UIView>(
      std::static_pointer_cast<UIResponder>(view->weak_from_this().lock()));
}

void send(UIWindow& window, const std::shared_ptr<UITouch>& touch, UITouch::Phase phase) {
  touch->phase = phase;
  window.sendEvent(UIEvent({touch}));
}

}  // namespace

// A null root gives an empty list, which the searches built on this rely on.
std::vector<std::shared_ptr<UIView>> allViews(const std::shared_ptr<UIView>& root) {
  std::vector<std::shared_ptr<UIView>> views;
  if (root) collect(root, views);
  return views;
}

std::vector<std::shared_ptr<UIView>> findViews(const std::shared_ptr<UIView>& root,
                                               std::string_view typeName) {
  std::vector<std::shared_ptr<UIView>> found;
  for (const auto& view : allViews(root)) {
    if (view->typeName() == typeName) found.push_back(view);
  }
  return found;
}

std::shared_ptr<UIView> findView(const std::shared_ptr<UIView>& root,
                                 std::string_view accessibilityIdentifier) {
  for (const auto& view : allViews(root)) {
    if (view->accessibilityIdentifier() &&
        *view->accessibilityIdentifier() == accessibilityIdentifier)
      return view;
  }
  return nullptr;
}

std::vector<std::shared_ptr<UIView>> findViewsWithText(const std::shared_ptr<UIView>& root,
                                                       std::string_view text) {
  std::vector<std::shared_ptr<UIView>> found;
  for (const auto& view : allViews(root)) {
    const auto label = view->accessibilityLabel();
    if (label && *label == text) found.push_back(view);
  }
  return found;
}

NSLayoutConstraints findConstraints(const UIView& root, std::string_view identifier) {
  NSLayoutConstraints found;
  collectConstraints(root, identifier, found);
  return found;
}

std::shared_ptr<NSLayoutConstraint> findConstraint(const UIView& root,
                                                   std::string_view identifier) {
  const auto found = findConstraints(root, identifier);
  return found.empty() ? nullptr : found.front();
}

std::shared_ptr<UIView> tap(UIWindow& window, CGPoint point) {
  window.layoutIfNeeded();
  auto touch = std::make_shared<UITouch>(&window, point);
  send(window, touch, UITouch::Phase::began);
  // Taken before the ended event, and owning, so the view outlives whatever handling that event
  // does to the tree.
  const std::shared_ptr<UIView> target = viewOf(*touch);
  send(window, touch, UITouch::Phase::ended);
  return target;
}

std::shared_ptr<UIView> tap(UIView& view) {
  UIWindow* window = view.window();
  if (!window) return nullptr;
  // Must come before the conversion below: layout may move the view, and its centre would then be
  // stale.
  window->layoutIfNeeded();
  const CGRect b = view.bounds();
  return tap(*window, view.convertTo(CGPoint{b.midX(), b.midY()}, window));
}

std::shared_ptr<UIView> drag(UIWindow& window, CGPoint from, CGPoint to, int steps,
                             double duration) {
  window.layoutIfNeeded();
  auto touch = std::make_shared<UITouch>(&window, from);
  send(window, touch, UITouch::Phase::began);
  const std::shared_ptr<UIView> target = viewOf(*touch);
  // Zero or negative counts become one move, which keeps the division below valid and still ends
  // at `to`.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    // From x 10 to x 50 in 4 steps over 0.2 s, the first move has t = 0.25: x 20 at 0.05 s. The
    // last has t = 1: x 50 at 0.2 s.
    const CGFloat t = static_cast<CGFloat>(i) / steps;
    touch->timestamp = duration * t;
    touch->moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    send(window, touch, UITouch::Phase::moved);
  }
  send(window, touch, UITouch::Phase::ended);
  return target;
}

std::shared_ptr<UIView> drag(UIWindow& window, const std::vector<CGPoint>& path, double duration) {
  if (path.empty()) return nullptr;
  window.layoutIfNeeded();
  auto touch = std::make_shared<UITouch>(&window, path.front());
  send(window, touch, UITouch::Phase::began);
  const std::shared_ptr<UIView> target = viewOf(*touch);
  // A path of one point makes no moves, so it acts as a tap and nothing is divided by zero. Times
  // are spaced evenly whatever the distances: three points over 0.4 s move at 0.2 and 0.4 s.
  const std::size_t moves = path.size() - 1;
  for (std::size_t i = 1; i <= moves; ++i) {
    touch->timestamp = duration * static_cast<double>(i) / static_cast<double>(moves);
    touch->moveTo(path[i]);
    send(window, touch, UITouch::Phase::moved);
  }
  send(window, touch, UITouch::Phase::ended);
  return target;
}

// The initialiser saves the current scheduler before the body replaces it. Nested scopes must end
// in reverse order, or an outer scheduler is restored too early.
ScopedAnimationScheduler::ScopedAnimationScheduler(AnyScheduler scheduler)
    : previous_(UIView::animationScheduler()) {
  UIView::setAnimationScheduler(std::move(scheduler));
}

ScopedAnimationScheduler::~ScopedAnimationScheduler() {
  UIView::setAnimationScheduler(previous_);
}

std::string dumpViewTree(const UIView& root) {
  std::string out;
  dump(root, 0, out);
  return out;
}

}  // namespace UITesting
