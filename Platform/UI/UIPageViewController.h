#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIViewController.h"

class UIPageViewController;
class UIPanGestureRecognizer;

// The pages before and after a page, asked while the user swipes. None ends
// the pages in that direction. Held weakly by the controller.
class UIPageViewControllerDataSource {
 public:
  virtual ~UIPageViewControllerDataSource() = default;
  virtual std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController&,
                                                                 UIViewController&) = 0;
  virtual std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController&,
                                                                UIViewController&) = 0;
};

// What a page view controller tells of swipes (not of pages set from code).
// Held weakly by the controller.
class UIPageViewControllerDelegate {
 public:
  virtual ~UIPageViewControllerDelegate() = default;
  virtual void willTransitionTo(UIPageViewController&,
                                const std::vector<std::shared_ptr<UIViewController>>& /*pending*/) {
  }
  // `completed` is false when the swipe fell back to the page it began on.
  virtual void didFinishAnimating(
      UIPageViewController&, bool /*finished*/,
      const std::vector<std::shared_ptr<UIViewController>>& /*previousViewControllers*/,
      bool /*transitionCompleted*/) {}
};

// Shows one page (a child controller) at a time and slides to the next or
// previous one: from code with setViewControllers (animated in the given
// direction, the completion told whether it finished), or by a horizontal
// swipe, which asks the data source for the neighbouring page and completes
// past half the width or with a flick, and falls back otherwise.
class UIPageViewController : public UIViewController {
  UI_TYPE_NAME(UIPageViewController)

 public:
  enum class TransitionStyle { pageCurl, scroll };
  enum class NavigationOrientation { horizontal, vertical };
  enum class NavigationDirection { forward, reverse };
  static constexpr TimeInterval slideDuration = 0.3;
  // A release faster than this (points per second) completes a swipe.
  static constexpr CGFloat flickVelocity = 500;

  UIPageViewController(TransitionStyle style = TransitionStyle::pageCurl,
                       NavigationOrientation orientation = NavigationOrientation::horizontal,
                       std::map<std::string, double> options = {});
  ~UIPageViewController() override;

  TransitionStyle transitionStyle() const { return style_; }
  NavigationOrientation navigationOrientation() const { return orientation_; }

  const std::weak_ptr<UIPageViewControllerDataSource>& dataSource() const { return dataSource_; }
  void setDataSource(std::weak_ptr<UIPageViewControllerDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
  }
  const std::weak_ptr<UIPageViewControllerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UIPageViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // The page shown (one controller), none before the first is set.
  const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return shown_; }
  virtual void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                  NavigationDirection direction, bool animated,
                                  std::function<void(bool finished)> completion = nullptr);

  // The swipe between pages.
  const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

  void loadView() override;

 private:
  class SwipeRules;
  void handlePan(UIGestureRecognizer* recognizer);
  void placeViews(CGFloat offset);
  void finishSwipe(bool completed);
  void whenIdle(std::function<void()> request);
  void runWaiting();
  bool onScreen() const;

  TransitionStyle style_;
  NavigationOrientation orientation_;
  std::weak_ptr<UIPageViewControllerDataSource> dataSource_;
  std::weak_ptr<UIPageViewControllerDelegate> delegate_;
  std::vector<std::shared_ptr<UIViewController>> shown_;
  std::shared_ptr<UIPanGestureRecognizer> pan_;
  std::shared_ptr<SwipeRules> swipeRules_;
  // The page a swipe is bringing in, and which way.
  std::shared_ptr<UIViewController> incoming_;
  bool incomingIsAfter_ = true;
  bool moving_ = false;
  std::vector<std::function<void()>> waiting_;
};
