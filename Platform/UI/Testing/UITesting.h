#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIView.h"

// Helpers for tests of views and screens: finding views and constraints,
// touching the screen, and reading a view tree as text.
namespace UITesting {

// Every view in the tree (the root first, then depth first in subview order).
std::vector<std::shared_ptr<UIView>> allViews(const std::shared_ptr<UIView>& root);

// The views of class T (or a subclass), in tree order.
template <class T>
std::vector<std::shared_ptr<T>> findViews(const std::shared_ptr<UIView>& root) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& view : allViews(root)) {
    if (auto typed = std::dynamic_pointer_cast<T>(view)) found.push_back(std::move(typed));
  }
  return found;
}
template <class T>
std::shared_ptr<T> findView(const std::shared_ptr<UIView>& root) {
  const auto found = findViews<T>(root);
  return found.empty() ? nullptr : found.front();
}

// The views whose type name (UI_TYPE_NAME) is exactly `typeName`.
std::vector<std::shared_ptr<UIView>> findViews(const std::shared_ptr<UIView>& root,
                                               std::string_view typeName);
// The first view with the accessibility identifier.
std::shared_ptr<UIView> findView(const std::shared_ptr<UIView>& root,
                                 std::string_view accessibilityIdentifier);
// The views showing exactly this text (their accessibility label: a label's
// text, a button's title, or the label set).
std::vector<std::shared_ptr<UIView>> findViewsWithText(const std::shared_ptr<UIView>& root,
                                                       std::string_view text);

// Active constraints held anywhere in the tree, with the identifier.
NSLayoutConstraints findConstraints(const UIView& root, std::string_view identifier);
std::shared_ptr<NSLayoutConstraint> findConstraint(const UIView& root, std::string_view identifier);

// A tap (touch down and up) at a point of the window: lays the window out,
// then hit testing decides which view gets it. Returns that view, or null.
std::shared_ptr<UIView> tap(UIWindow& window, CGPoint pointInWindow);
// A tap at the centre of the view as it shows in its window; null when the
// view is in no window. A view on top of it gets the tap instead.
std::shared_ptr<UIView> tap(UIView& view);
// A finger put down at `from`, moved to `to` in steps, and lifted. With a
// duration (seconds) the touches carry timestamps over that time, so
// recognisers see a velocity; without, they see none.
std::shared_ptr<UIView> drag(UIWindow& window, CGPoint from, CGPoint to, int steps = 4,
                             double duration = 0);
// A finger put down at the first point of `path`, moved through each of the
// others in turn and lifted at the last (a drag that turns back, say). With a
// duration the moves share it evenly. Nothing happens for an empty path.
std::shared_ptr<UIView> drag(UIWindow& window, const std::vector<CGPoint>& path,
                             double duration = 0);

// While it exists, animations end on `scheduler` (a TestScheduler in a test)
// instead of at once; the default clock comes back afterwards.
class ScopedAnimationScheduler {
 public:
  explicit ScopedAnimationScheduler(AnyScheduler scheduler);
  ~ScopedAnimationScheduler();
  ScopedAnimationScheduler(const ScopedAnimationScheduler&) = delete;
  ScopedAnimationScheduler& operator=(const ScopedAnimationScheduler&) = delete;

 private:
  std::optional<AnyScheduler> previous_;
};

// The tree as indented text, one view per line (its debugDescription).
std::string dumpViewTree(const UIView& root);

}  // namespace UITesting
