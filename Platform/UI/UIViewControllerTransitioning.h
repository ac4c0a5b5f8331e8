#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/UI/UIViewController.h"

// Which side of a transition: the controller (or view) going away or coming.
enum class UITransitionContextKey { from, to };

// What a transition hands its animator: the container view in which the
// animation happens, the two controllers and their views, where the views
// start and end, and the way to report the end. The system makes it; an
// animator calls completeTransition exactly once when its animation is over.
class UIViewControllerContextTransitioning {
 public:
  struct Parts {
    std::shared_ptr<UIView> container;
    std::shared_ptr<UIViewController> from;
    std::shared_ptr<UIViewController> to;
    // The views the animator may move; none for a view it must leave alone
    // (the presenter's view under an over-full-screen presentation).
    std::shared_ptr<UIView> fromView;
    std::shared_ptr<UIView> toView;
    CGRect fromInitialFrame, fromFinalFrame, toInitialFrame, toFinalFrame;
    UIModalPresentationStyle presentationStyle = UIModalPresentationStyle::fullScreen;
    bool animated = true;
    bool interactive = false;
  };

  UIViewControllerContextTransitioning(Parts parts, std::function<void(bool)> onComplete);

  UIView& containerView() const { return *parts_.container; }
  bool isAnimated() const { return parts_.animated; }
  bool isInteractive() const { return parts_.interactive; }
  bool transitionWasCancelled() const { return cancelled_; }
  UIModalPresentationStyle presentationStyle() const { return parts_.presentationStyle; }

  std::shared_ptr<UIViewController> viewController(UITransitionContextKey key) const;
  std::shared_ptr<UIView> view(UITransitionContextKey key) const;
  // The frames of the two controllers' views; a zero rectangle for any other.
  CGRect initialFrame(const UIViewController& controller) const;
  CGRect finalFrame(const UIViewController& controller) const;

  // Reports the end of the animation: whether the transition took place
  // (false after a cancelled interactive one). Later calls are ignored.
  void completeTransition(bool didComplete);

  // Interactive transitions: how far along the gesture has taken it, and
  // whether it will finish or fall back.
  void updateInteractiveTransition(CGFloat percentComplete);
  void finishInteractiveTransition();
  void cancelInteractiveTransition();
  CGFloat percentComplete() const { return percent_; }

 private:
  friend class ViewControllerTransition;
  Parts parts_;
  std::function<void(bool)> onComplete_;
  std::function<void(CGFloat)> onUpdate_;
  std::function<void(bool)> onInteractionEnd_;
  bool completed_ = false;
  bool cancelled_ = false;
  CGFloat percent_ = 0;
};

// An object that animates a transition between two controllers.
class UIViewControllerAnimatedTransitioning {
 public:
  virtual ~UIViewControllerAnimatedTransitioning() = default;
  // The length of the animation; `context` may be null.
  virtual TimeInterval transitionDuration(
      const UIViewControllerContextTransitioning* context) const = 0;
  // Puts the `to` view in the container, animates, and completes the
  // transition through the context.
  virtual void animateTransition(
      const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
  virtual void animationEnded(bool /*transitionCompleted*/) {}
};

class UIPresentationController;

// Supplies custom animators and presentation controllers for presentations
// of the controllers that name it their transitioning delegate. Every member
// may answer none, which keeps the system's.
class UIViewControllerTransitioningDelegate {
 public:
  virtual ~UIViewControllerTransitioningDelegate() = default;
  virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
      UIViewController& /*presented*/, UIViewController& /*presenting*/,
      UIViewController& /*source*/) {
    return nullptr;
  }
  virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
      UIViewController& /*dismissed*/) {
    return nullptr;
  }
  // Used for the custom presentation style.
  virtual std::shared_ptr<UIPresentationController> presentationControllerForPresented(
      UIViewController& /*presented*/, UIViewController* /*presenting*/,
      UIViewController& /*source*/) {
    return nullptr;
  }
};

// What a transition's coordinator tells about it.
class UIViewControllerTransitionCoordinatorContext {
 public:
  virtual ~UIViewControllerTransitionCoordinatorContext() = default;
  bool isAnimated() const;
  bool isInteractive() const;
  bool initiallyInteractive() const { return initiallyInteractive_; }
  bool isCancelled() const;
  TimeInterval transitionDuration() const { return duration_; }
  CGFloat percentComplete() const;
  UIModalPresentationStyle presentationStyle() const;
  std::shared_ptr<UIViewController> viewController(UITransitionContextKey key) const;
  std::shared_ptr<UIView> view(UITransitionContextKey key) const;
  UIView* containerView() const;

 protected:
  friend class ViewControllerTransition;
  std::shared_ptr<UIViewControllerContextTransitioning> context_;
  TimeInterval duration_ = 0;
  bool initiallyInteractive_ = false;
  bool interacting_ = false;
};

// Lets others join a running transition between controllers: animations that
// run along with it, code that runs when it completes, and, for an
// interactive transition, code that runs when the user's interaction ends,
// finished or cancelled.
class UIViewControllerTransitionCoordinator : public UIViewControllerTransitionCoordinatorContext {
 public:
  using Handler = std::function<void(const UIViewControllerTransitionCoordinatorContext&)>;

  // Runs `animation` now, as part of the transition's animation, and
  // `completion` when the transition completes. False (and nothing runs)
  // once the transition is over.
  bool animateAlongsideTransition(const Handler& animation, Handler completion);
  // Calls the handler when the interaction ends (isCancelled tells whether
  // the transition falls back). Nothing is called for a transition that is
  // not interactive, or whose interaction has already ended.
  void notifyWhenInteractionChanges(Handler handler);

 private:
  friend class ViewControllerTransition;
  bool over_ = false;
  std::vector<Handler> completions_;
  std::vector<Handler> interactionHandlers_;
};

// Manages the presentation of one controller: the container view it is
// shown in, the presented view's frame and whether the presenter's view
// leaves while it is shown. The system makes one for each presentation
// style; a transitioning delegate supplies one for the custom style.
class UIPresentationController : public NSObject {
 public:
  UIPresentationController(const std::shared_ptr<UIViewController>& presented,
                           UIViewController* presenting);
  ~UIPresentationController() override;

  UIViewController* presentedViewController() const { return presented_.lock().get(); }
  UIViewController* presentingViewController() const { return presenting_; }
  // The view the presentation happens in (none before it starts).
  UIView* containerView() const { return container_.get(); }
  // The view shown: the presented controller's view.
  virtual UIView* presentedView() const;
  virtual CGRect frameOfPresentedViewInContainerView() const;
  // Whether the presenter's view leaves the window while it is covered.
  virtual bool shouldRemovePresentersView() const { return false; }
  virtual bool shouldPresentInFullscreen() const { return true; }

  virtual void presentationTransitionWillBegin() {}
  virtual void presentationTransitionDidEnd(bool /*completed*/) {}
  virtual void dismissalTransitionWillBegin() {}
  virtual void dismissalTransitionDidEnd(bool /*completed*/) {}
  virtual void containerViewWillLayoutSubviews() {}
  virtual void containerViewDidLayoutSubviews() {}

 private:
  friend class UIViewController;
  friend class PresentationTransition;
  std::weak_ptr<UIViewController> presented_;
  UIViewController* presenting_;
  std::shared_ptr<UIView> container_;
};
