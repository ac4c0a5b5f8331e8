#pragma once

#include <functional>
#include <memory>

class UIViewController;

// Modal presentation and dismissal of view controllers: containers in the
// window, presentation controllers for the system styles, appearance
// callbacks and the transition between the two controllers.
class PresentationTransition {
 public:
  // `source` asked; `context` presents (the source or its container).
  static void present(UIViewController& source, UIViewController& context,
                      std::shared_ptr<UIViewController> presented, bool animated,
                      std::function<void()> completion);
  // Dismisses what `presenter` presents, and everything presented above it.
  static void dismiss(UIViewController& presenter, bool animated, std::function<void()> completion);

 private:
  static void finish(UIViewController& presenter);
};
