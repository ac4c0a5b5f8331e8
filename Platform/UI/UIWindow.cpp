/*
 * Routes touches from an event to gesture recognisers and views, and ties a window to its scene,
 * root controller and status-bar style. sendEvent fixes a touch's view and recognisers when it
 * begins, delivers to the recognisers, then either passes the phase to the view or queues it on
 * the touch. Queued phases leave through releaseHeldTouches, which delivers them in order, or
 * cancelTouchesInViews, which drops them. The key window, the dispatch depth and the list of held
 * touches are static, so all windows share them.
 */
#include "Platform/UI/UIWindow.h"

#include <algorithm>

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIScene.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIViewController.h"

namespace {

// Weak, so being key doesn't keep a window alive; once it is destroyed, keyWindow() answers null.
std::weak_ptr<NSObject>& keyWindowSlot() {
  static std::weak_ptr<NSObject> slot;
  return slot;
}

// A count and not a flag, because a handler may send another event while one is being delivered.
int& dispatchDepth() {
  static int depth = 0;
  return depth;
}

// Touches whose phases are held back from their views while recognisers decide.
std::vector<std::shared_ptr<UITouch>>& heldTouches() {
  static std::vector<std::shared_ptr<UITouch>> touches;
  return touches;
}

// The recognisers that see touches beginning in `view`: its own and those of
// the views above it, each of which the view lets begin and whose delegate
// lets it receive the touch.
std::vector<std::weak_ptr<UIGestureRecognizer>> recognizersFor(UIView& view, const UITouch& touch) {
  std::vector<std::weak_ptr<UIGestureRecognizer>> found;
  for (UIView* v = &view; v; v = v->superview()) {
    for (const auto& recognizer : v->gestureRecognizers()) {
      // The question goes to the touched view, not to `v`, so a view can refuse a recogniser
      // attached to one of its ancestors.
      if (!recognizer->isEnabled() || !view.gestureRecognizerShouldBegin(*recognizer)) continue;
      const auto delegate = recognizer->delegate().lock();
      if (delegate && !delegate->shouldReceive(*recognizer, touch)) continue;
      found.push_back(recognizer);
    }
  }
  return found;
}

}  // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {
  safeAreaInsets_ = UIScreen::main().safeAreaInsets();
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame), statusBarStyle_() {}

UIWindow::UIWindow(const std::shared_ptr<UIWindowScene>& windowScene) : UIWindow() {
  if (!windowScene) return;
  windowScene_ = windowScene.get();
  // The scene holds a raw pointer, which the destructor takes out again.
  windowScene_->windows_.push_back(this);
}

UIWindow::UIWindow(UIWindowScene& windowScene) : UIWindow() {
  windowScene_ = &windowScene;
  windowScene_->windows_.push_back(this);
}

UIWindow::~UIWindow() {
  if (windowScene_) std::erase(windowScene_->windows_, this);
}

std::shared_ptr<UIWindowScene> UIWindow::windowScene() const {
  if (!windowScene_) return nullptr;
  return std::static_pointer_cast<UIWindowScene>(
      std::static_pointer_cast<UIResponder>(windowScene_->weak_from_this().lock()));
}

void UIWindow::setSafeAreaInsets(const UIEdgeInsets& insets) {
  if (insets == safeAreaInsets_) return;
  // Stored before anyone is told, so views that read the insets while handling the change see the
  // new ones.
  safeAreaInsets_ = insets;
  safeAreaChangedInSubtree();
  safeAreaInsetsDidChange();
  setNeedsLayout();
}

// The window must already be owned by a shared_ptr, since shared_from_this throws otherwise; a
// window on the stack cannot be made key.
void UIWindow::makeKeyAndVisible() {
  keyWindowSlot() = weak_from_this();
  UIApplication::shared()->registerWindow(std::static_pointer_cast<UIWindow>(
      std::static_pointer_cast<UIResponder>(shared_from_this())));
  setHidden(false);
  setNeedsLayout();
}

bool UIWindow::isKeyWindow() const {
  return keyWindow() == this;
}

UIWindow* UIWindow::keyWindow() {
  const auto object = keyWindowSlot().lock();
  // The unchecked downcast holds because makeKeyAndVisible alone fills the slot, and with a
  // window. An empty slot passes through as null.
  return static_cast<UIWindow*>(static_cast<UIResponder*>(object.get()));
}

// MARK: Root view controller and status bar

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
  if (controller == rootViewController_) return;
  // Holds the former controller until the function returns, past the assignment below that drops
  // the window's own reference.
  const auto keepAlive = rootViewController_;
  if (rootViewController_ && rootViewController_->isViewLoaded() &&
      rootViewController_->view()->superview() == this) {
    rootViewController_->view()->removeFromSuperview();
  }
  rootViewController_ = std::move(controller);
  if (rootViewController_) {
    const auto& view = rootViewController_->view();
    view->setFrame(bounds());
    view->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                              UIView::AutoresizingMask::flexibleHeight());
    // Index 0 puts the root view behind views added directly to the window.
    insertSubview(view, 0);
  }
  updateStatusBarAppearance();
}

// Walks from the root to the controller that decides, trying a presented controller before a child
// at each step. If the root presents P, P captures the appearance and P names child C, the style
// is C's. Without a root the last style stays.
void UIWindow::updateStatusBarAppearance() {
  UIViewController* controller = rootViewController_.get();
  if (!controller) return;
  for (;;) {
    UIViewController* presented = controller->presentedViewController();
    // Followed only if this very controller is the presenter, not when the presentation belongs to
    // another one.
    if (presented && presented->presentingViewController() == controller &&
        presented->capturesStatusBarAppearance()) {
      controller = presented;
      continue;
    }
    if (UIViewController* child = controller->childForStatusBarStyle()) {
      controller = child;
      continue;
    }
    break;
  }
  statusBarStyle_ = controller->preferredStatusBarStyle();
}

void UIWindow::setFrame(const CGRect& frame) {
  // Standardised so that a negative width or height compares by its magnitude: a width of -320
  // equals bounds 320 wide. A mere move doesn't notify the controller, and a resize does so while
  // bounds() still has the old size.
  const CGSize newSize = frame.standardized().size;
  if (rootViewController_ && newSize != bounds().size) {
    rootViewController_->viewWillTransition(newSize, nullptr);
  }
  UIView::setFrame(frame);
}

// MARK: Touches

bool UIWindow::isDispatchingEvent() {
  return dispatchDepth() > 0;
}

bool UIWindow::holdsPhase(const UITouch& touch, UITouch::Phase phase) {
  if (!touch.heldPhases_.empty()) return true;  // keep the phases in order
  for (const auto& recognizer : touch.gestureRecognizers()) {
    if (recognizer->state() != UIGestureRecognizer::State::possible || !recognizer->isEnabled()) {
      continue;
    }
    // Only began and ended can start a hold; a moved or cancelled phase waits only behind one
    // already queued.
    if (phase == UITouch::Phase::began && recognizer->delaysTouchesBegan()) return true;
    if (phase == UITouch::Phase::ended && recognizer->delaysTouchesEnded()) return true;
  }
  return false;
}

void UIWindow::deliverToView(const std::shared_ptr<UITouch>& touch, UITouch::Phase phase,
                             const UIEvent& event) {
  UIView* view = touch->view();
  if (!view || touch->cancelledInView_) return;
  // A touch handler may remove its view from the tree, so the view is held until the handler
  // returns.
  const auto keepAlive = view->weak_from_this().lock();
  const UITouchSet touches{touch};
  switch (phase) {
    case UITouch::Phase::began:
      view->touchesBegan(touches, event);
      break;
    case UITouch::Phase::moved:
    case UITouch::Phase::stationary:
      view->touchesMoved(touches, event);
      break;
    case UITouch::Phase::ended:
      view->touchesEnded(touches, event);
      break;
    case UITouch::Phase::cancelled:
      view->touchesCancelled(touches, event);
      break;
  }
}

void UIWindow::cancelTouchesInViews(UIGestureRecognizer& recognizer) {
  auto cancel = [](const std::shared_ptr<UITouch>& touch) {
    if (touch->cancelledInView_) return;
    // A queue starting with began means the view knows nothing of the touch, so [began, moved] is
    // dropped silently. With [ended] or an empty queue it has had the beginning and must get
    // touchesCancelled.
    const bool viewSawIt =
        touch->heldPhases_.empty() || touch->heldPhases_.front() != UITouch::Phase::began;
    touch->heldPhases_.clear();
    if (viewSawIt) deliverToView(touch, UITouch::Phase::cancelled, UIEvent({touch}));
    // Set after the delivery, because deliverToView ignores touches that carry this flag.
    touch->cancelledInView_ = true;
  };
  for (const auto& touch : recognizer.touches_) cancel(touch);
  // Touches that already ended but whose end the recogniser held back.
  for (const auto& touch : std::vector(heldTouches())) {
    const auto recognizers = touch->gestureRecognizers();
    if (std::any_of(recognizers.begin(), recognizers.end(),
                    [&](const auto& r) { return r.get() == &recognizer; })) {
      cancel(touch);
    }
  }
  std::erase_if(heldTouches(), [](const auto& t) { return t->heldPhases_.empty(); });
}

void UIWindow::releaseHeldTouches() {
  for (const auto& touch : std::vector(heldTouches())) {
    while (!touch->heldPhases_.empty()) {
      const UITouch::Phase phase = touch->heldPhases_.front();
      // Taken out before asking, since holdsPhase answers true for any touch with a non-empty
      // queue. With [began, ended] and a recogniser that still delays only the end, began is
      // delivered and ended goes back to the front.
      touch->heldPhases_.erase(touch->heldPhases_.begin());
      if (holdsPhase(*touch, phase)) {
        touch->heldPhases_.insert(touch->heldPhases_.begin(), phase);
        break;
      }
      deliverToView(touch, phase, UIEvent({touch}));
    }
  }
  std::erase_if(heldTouches(), [](const auto& t) { return t->heldPhases_.empty(); });
}

void UIWindow::sendEvent(const UIEvent& event) {
  // Handlers may drop the last other reference to the window during delivery.
  const auto keepAlive = weak_from_this().lock();
  ++dispatchDepth();
  for (const auto& touch : event.allTouches()) {
    // Hit testing happens once per touch. One that hits nothing gets no recognisers and is skipped
    // by the view pass below.
    if (touch->phase == UITouch::Phase::began && !touch->view()) {
      UIView* hit = hitTest(touch->location(nullptr), &event);
      touch->setView(hit);
      touch->recognizers_ =
          hit ? recognizersFor(*hit, *touch) : std::vector<std::weak_ptr<UIGestureRecognizer>>{};
    }
  }

  // The recognisers first, each with its touches of one phase.
  std::vector<std::shared_ptr<UIGestureRecognizer>> involved;
  // Each touch has one phase, so it falls in one pass. If one finger lands as another lifts, a
  // recogniser following both gets began before ended.
  for (const auto phase : {UITouch::Phase::began, UITouch::Phase::moved, UITouch::Phase::stationary,
                           UITouch::Phase::ended, UITouch::Phase::cancelled}) {
    std::vector<std::pair<std::shared_ptr<UIGestureRecognizer>, UITouchSet>> groups;
    for (const auto& touch : event.allTouches()) {
      if (touch->phase != phase) continue;
      for (auto& recognizer : touch->gestureRecognizers()) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == recognizer; });
        if (group == groups.end()) {
          groups.emplace_back(recognizer, UITouchSet{});
          group = groups.end() - 1;
        }
        group->second.push_back(touch);
      }
    }
    for (auto& [recognizer, touches] : groups) {
      recognizer->deliver(phase, touches, event);
      if (std::find(involved.begin(), involved.end(), recognizer) == involved.end()) {
        involved.push_back(recognizer);
      }
    }
  }

  // Then the views, unless a recogniser took the touch or holds the phase. A
  // scroll view around the touch's view may take it over first (a drag, or
  // a finger catching moving content); the touch then goes to it.
  for (const auto& touch : event.allTouches()) {
    // Checked again because a recogniser may have cancelled the touch in its view during the pass
    // above.
    if (!touch->view() || touch->cancelledInView_) continue;
    if (touch->heldPhases_.empty()) UIScrollView::scrollViewTakingOver(touch);
    // The takeover can change the touch's view, so it is read afresh.
    if (!touch->view()) continue;
    if (holdsPhase(*touch, touch->phase)) {
      touch->heldPhases_.push_back(touch->phase);
      // A touch may queue several phases but is listed once.
      if (std::find(heldTouches().begin(), heldTouches().end(), touch) == heldTouches().end()) {
        heldTouches().push_back(touch);
      }
      continue;
    }
    deliverToView(touch, touch->phase, event);
  }

  --dispatchDepth();
  // An event sent from inside a handler returns here at depth 1 and resets nothing, so recognisers
  // keep their state until the outermost delivery is over.
  if (!isDispatchingEvent()) {
    for (const auto& recognizer : involved) recognizer->resetIfDone();
  }
}
