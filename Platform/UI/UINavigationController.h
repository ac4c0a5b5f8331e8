#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/UI/UIViewController.h"

class UIGestureRecognizer;
class UINavigationBar;
class UINavigationController;
class UIPanGestureRecognizer;
class UIViewControllerAnimatedTransitioning;
class ViewControllerTransition;

// How long showing or hiding the navigation bar (or a bottom bar) animates.
inline constexpr TimeInterval UINavigationControllerHideShowBarDuration = 0.2;

// What a navigation controller tells its delegate. Every member has an empty
// default; the controller holds its delegate weakly.
class UINavigationControllerDelegate {
 public:
  enum class Operation { none, push, pop };

  virtual ~UINavigationControllerDelegate() = default;
  // A controller is about to be shown (pushed, popped to, or uncovered by a
  // swipe back that may still fall back); an animated transition has its
  // coordinator by now.
  virtual void willShow(UINavigationController&, UIViewController&, bool /*animated*/) {}
  virtual void didShow(UINavigationController&, UIViewController&, bool /*animated*/) {}
  // A custom animation for a push or pop (none: the system's slide).
  virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerFor(
      UINavigationController&, Operation, UIViewController& /*from*/, UIViewController& /*to*/) {
    return nullptr;
  }
};

// A stack of controllers, the top one on screen under a navigation bar.
// Pushing slides the new controller in from the right, popping slides the top
// one out; each move sends the appearance callbacks to both and tells the
// delegate. `viewControllers()` changes at once, the views when the move's
// animation ends. While a move runs, others wait for it.
//
// The swipe back is a screen-edge pan recogniser on the controller's view
// (interactivePopGestureRecognizer): as it begins, the top controller is
// popped interactively (the stack already shows the one beneath); its
// changes move the views with the finger; when it ends, the pop finishes if
// the finger went past half the width or flicked towards the right, and
// falls back otherwise (the popped controller returns to the stack). The
// transition coordinator tells whoever registered when the interaction ends
// and whether it was cancelled.
class UINavigationController : public UIViewController {
  UI_TYPE_NAME(UINavigationController)

 public:
  using Operation = UINavigationControllerDelegate::Operation;

  // Velocity (points per second) of a release that finishes a swipe back
  // however far it went, or makes it fall back towards the left.
  static constexpr CGFloat swipeFlickVelocity = 500;

  UINavigationController();
  explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController);
  ~UINavigationController() override;

  // MARK: The stack

  const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
  virtual void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                  bool animated);
  virtual void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
  // Pops the top controller (never the root) and returns it.
  virtual std::shared_ptr<UIViewController> popViewController(bool animated);
  // Pops down to `controller`; returns the popped ones.
  virtual std::vector<std::shared_ptr<UIViewController>> popToViewController(
      const UIViewController& controller, bool animated);
  virtual std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);

  UIViewController* topViewController() const {
    return stack_.empty() ? nullptr : stack_.back().get();
  }
  // The controller presented by the top one, else the top one.
  UIViewController* visibleViewController() const;

  // MARK: Bars and gestures

  const std::shared_ptr<UINavigationBar>& navigationBar() const { return navigationBar_; }
  bool isNavigationBarHidden() const;
  void setNavigationBarHidden(bool hidden, bool animated = false);

  const std::shared_ptr<UIPanGestureRecognizer>& interactivePopGestureRecognizer() const {
    return popGesture_;
  }

  const std::weak_ptr<UINavigationControllerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UINavigationControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  void loadView() override;
  void viewWillLayoutSubviews() override;

 private:
  struct Move;

  void handlePopGesture(UIGestureRecognizer* recognizer);
  void run(Move move);
  void whenIdle(std::function<void()> request);
  void finishMove(const Move& move, bool completed);
  void showTopWithoutTransition(UIViewController* from);
  void placeChildView(UIViewController& controller);
  UIEdgeInsets barInsets() const;
  void layoutBar();
  void updateBarItems();
  void updateScrollEdge();

  std::vector<std::shared_ptr<UIViewController>> stack_;
  std::shared_ptr<UINavigationBar> navigationBar_;
  std::shared_ptr<UIView> transitionView_;
  std::shared_ptr<UIPanGestureRecognizer> popGesture_;
  std::weak_ptr<UINavigationControllerDelegate> delegate_;
  std::shared_ptr<ViewControllerTransition> transition_;
  std::vector<std::function<void()>> waiting_;
  bool interactivePopRequested_ = false;
};
