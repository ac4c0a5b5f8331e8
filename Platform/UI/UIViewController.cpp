/*
 * Drives a controller's life: it loads the root view on demand, steps the controller through its
 * four appearance states, keeps the parent and child links, and picks the controller that a modal
 * request acts on. Appearance changes come in through beginAppearanceTransition and
 * endAppearanceTransition, which the two window hooks also call, and then spread down to the
 * children. Children and the presented controller are owned, while the links back to a parent or
 * presenter are raw pointers that have to be cleared by hand. The presenting and dismissing itself
 * is handed to PresentationTransition once no other transition runs on the same context.
 */
#include "Platform/UI/UIViewController.h"

#include <algorithm>

#include "Platform/UI/Transitions/PresentationTransition.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITabBar.h"
#include "Platform/UI/UIViewControllerTransitioning.h"
#include "Platform/UI/UIWindow.h"

UIViewController::UIViewController() = default;

// Children, the presented controller and the view are shared, so they may outlive this object.
// Their raw pointers back to it are cleared here, or they would dangle. The view's override is
// dropped only if it still points here, since another controller may have taken the view over.
UIViewController::~UIViewController() {
  if (view_ && view_->next() == this) view_->setNextResponderOverride(nullptr);
  for (const auto& child : children_) child->parent_ = nullptr;
  if (presented_) {
    presented_->presenting_ = nullptr;
    if (presented_->presentationController_) {
      presented_->presentationController_->presenting_ = nullptr;
    }
  }
}

// MARK: View

const std::shared_ptr<UIView>& UIViewController::view() {
  // view_ is tested again after loadView because an override may return without setting a view.
  // The fallback guarantees that viewDidLoad finds one. An override of loadView must not call
  // view() before setView: view_ is still empty then, and loading would start again.
  if (!view_) {
    loadView();
    if (!view_) setView(std::make_shared<UIView>(UIScreen::main().bounds()));
    viewDidLoad();
  }
  return view_;
}

void UIViewController::loadViewIfNeeded() {
  view();
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
  if (view_ && view_->next() == this) view_->setNextResponderOverride(nullptr);
  view_ = std::move(view);
  if (view_) {
    // From here on the root view passes events to this controller, whose next() leads on to the
    // superview. The insets are pushed again because they may have been set before there was a
    // view to take them.
    view_->setNextResponderOverride(this);
    applySafeAreaInsets();
  }
}

void UIViewController::loadView() {
  auto view = std::make_shared<UIView>(UIScreen::main().bounds());
  view->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                            UIView::AutoresizingMask::flexibleHeight());
  setView(std::move(view));
}

void UIViewController::viewDidLoad() {}
void UIViewController::viewWillAppear(bool) {}
void UIViewController::viewDidAppear(bool) {}
void UIViewController::viewWillDisappear(bool) {}
void UIViewController::viewDidDisappear(bool) {}
void UIViewController::viewWillLayoutSubviews() {}
void UIViewController::viewDidLayoutSubviews() {}

void UIViewController::viewWillTransition(
    CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
  // The loop runs over a copy, so a child that adds or removes siblings in its callback does not
  // invalidate the iteration, and the children stay alive until it ends.
  for (const auto& child : std::vector(children_)) child->viewWillTransition(size, coordinator);
  if (presented_) presented_->viewWillTransition(size, coordinator);
}

// MARK: Appearance

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
  // The callbacks below may release the last outside owner, so this reference keeps the object
  // alive to the end of the call. It also means the controller must already be held by a
  // shared_ptr.
  const auto keepAlive = shared_from_this();
  if (isAppearing) {
    // Only a repeat in the same direction is ignored. A controller in the disappearing state can
    // turn back: it becomes appearing and gets viewWillAppear without a viewDidDisappear in
    // between.
    if (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared) return;
    // Loading comes before the state change, so viewDidLoad runs ahead of viewWillAppear and still
    // sees the old state.
    loadViewIfNeeded();
    appearance_ = Appearance::appearing;
    appearanceAnimated_ = animated;
    viewWillAppear(animated);
  } else {
    if (appearance_ == Appearance::disappearing || appearance_ == Appearance::disappeared) return;
    appearance_ = Appearance::disappearing;
    appearanceAnimated_ = animated;
    viewWillDisappear(animated);
  }
  forwardAppearance(true, isAppearing, animated);
}

// The state left by the begin call decides which callback is due, so a call in a settled state
// does nothing. The new state is stored before the callback, which therefore sees the controller
// as settled.
void UIViewController::endAppearanceTransition() {
  const auto keepAlive = shared_from_this();
  if (appearance_ == Appearance::appearing) {
    appearance_ = Appearance::appeared;
    viewDidAppear(appearanceAnimated_);
    forwardAppearance(false, true, appearanceAnimated_);
  } else if (appearance_ == Appearance::disappearing) {
    appearance_ = Appearance::disappeared;
    viewDidDisappear(appearanceAnimated_);
    forwardAppearance(false, false, appearanceAnimated_);
  }
}

// The begin phase picks children by where their views are, the end phase by their state. A child
// whose view is taken out between the two calls thus still gets the callback that closes its pair.
void UIViewController::forwardAppearance(bool begin, bool isAppearing, bool animated) {
  if (!shouldAutomaticallyForwardAppearanceMethods()) return;
  for (const auto& child : std::vector(children_)) {
    if (begin) {
      const auto& childView = child->viewIfLoaded();
      if (childView && view_ && childView->isDescendant(*view_)) {
        child->beginAppearanceTransition(isAppearing, animated);
      }
    } else if (child->appearance_ ==
               (isAppearing ? Appearance::appearing : Appearance::disappearing)) {
      child->endAppearanceTransition();
    }
  }
}

// Starts appearance callbacks for a view added or removed by hand. If a container or presentation
// has already begun the transition, the state is no longer settled, so the hook returns with the
// flag unset and leaves the end to whoever began it.
void UIViewController::rootViewWillMoveToWindow(UIWindow* window) {
  const bool parentDecides = parent_ && !parent_->shouldAutomaticallyForwardAppearanceMethods();
  if (parentDecides) return;
  if (window) {
    // A parent that is not on screen brings the child along when it appears.
    if (appearance_ != Appearance::disappeared) return;
    if (parent_ && parent_->appearance_ != Appearance::appeared) return;
    appearanceFromWindow_ = true;
    beginAppearanceTransition(true, false);
  } else {
    if (appearance_ != Appearance::appeared) return;
    appearanceFromWindow_ = true;
    beginAppearanceTransition(false, false);
  }
}

void UIViewController::rootViewDidMoveToWindow() {
  if (!appearanceFromWindow_) return;
  // Cleared before the callbacks run, because they may move the view again and set the flag for a
  // new transition.
  appearanceFromWindow_ = false;
  endAppearanceTransition();
}

// MARK: Rotation

bool UIViewController::shouldAutorotate() const {
  return true;
}

UIInterfaceOrientationMask UIViewController::supportedInterfaceOrientations() const {
  return UIInterfaceOrientationMask::allButUpsideDown;
}

// MARK: Title, bars and safe area

void UIViewController::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  // This creates the navigation item if there is none. A missing tab bar item is left alone, since
  // tabBarItem() takes title_ when it makes one.
  navigationItem()->setTitle(title_);
  if (tabBarItem_) tabBarItem_->setTitle(title_);
}

const std::shared_ptr<UINavigationItem>& UIViewController::navigationItem() {
  if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>(title_);
  return navigationItem_;
}

const std::shared_ptr<UITabBarItem>& UIViewController::tabBarItem() {
  if (!tabBarItem_) tabBarItem_ = std::make_shared<UITabBarItem>(title_, nullptr, 0);
  return tabBarItem_;
}

void UIViewController::setTabBarItem(std::shared_ptr<UITabBarItem> item) {
  tabBarItem_ = std::move(item);
}

void UIViewController::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
  additionalSafeAreaInsets_ = insets;
  applySafeAreaInsets();
}

void UIViewController::setContainerSafeAreaInsets(const UIEdgeInsets& insets) {
  containerSafeAreaInsets_ = insets;
  applySafeAreaInsets();
}

// The two insets are stored apart so that changing one keeps the other: 10 at the top from the
// controller and 44 from its container give the view 54. Without a view nothing is applied until
// setView calls this again.
void UIViewController::applySafeAreaInsets() {
  if (view_)
    view_->setAdditionalSafeAreaInsets(additionalSafeAreaInsets_ + containerSafeAreaInsets_);
}

// MARK: Status bar

UIStatusBarStyle UIViewController::preferredStatusBarStyle() const {
  return UIStatusBarStyle::defaultStyle;
}

UIViewController* UIViewController::childForStatusBarStyle() const {
  return nullptr;
}

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
  if (UIWindow* window = view_ ? view_->window() : nullptr) window->updateStatusBarAppearance();
}

bool UIViewController::capturesStatusBarAppearance() const {
  switch (modalPresentationStyle_) {
    case UIModalPresentationStyle::fullScreen:
    case UIModalPresentationStyle::overFullScreen:
      return true;
    // A custom presentation can capture through its presentation controller even when the flag is
    // off. Until that controller exists, the flag alone decides.
    case UIModalPresentationStyle::custom:
      return capturesStatusBar_ ||
             (presentationController_ && presentationController_->shouldPresentInFullscreen());
    default:
      return capturesStatusBar_;
  }
}

// MARK: Containment

void UIViewController::addChild(std::shared_ptr<UIViewController> child) {
  if (!child || child.get() == this || child->parent_ == this) return;
  if (child->parent_) child->removeFromParent();
  // willMove runs before the link is made, so parent() is still null inside it.
  child->willMove(this);
  children_.push_back(child);
  child->parent_ = this;
}

void UIViewController::removeFromParent() {
  if (!parent_) return;
  // The parent's list may hold the last reference. Without this one, the erase could destroy the
  // object before parent_ is cleared and didMove is called.
  const auto keepAlive = shared_from_this();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                [this](const auto& c) { return c.get() == this; }),
                 siblings.end());
  parent_ = nullptr;
  didMove(nullptr);
}

void UIViewController::willMove(UIViewController*) {}
void UIViewController::didMove(UIViewController*) {}

UINavigationController* UIViewController::navigationController() const {
  // The search starts at the parent, so a navigation controller does not find itself.
  for (const UIViewController* c = parent_; c; c = c->parent_) {
    if (auto* navigation = dynamic_cast<const UINavigationController*>(c)) {
      return const_cast<UINavigationController*>(navigation);
    }
  }
  return nullptr;
}

// MARK: Presentation

UIViewController* UIViewController::presentationContext(UIModalPresentationStyle style) {
  // With a child C in P in a root R, where P defines a context, overCurrentContext gives P and
  // fullScreen gives R. If no controller on the way up defines one, the root is used here too.
  if (style == UIModalPresentationStyle::currentContext ||
      style == UIModalPresentationStyle::overCurrentContext) {
    for (UIViewController* c = this; c; c = c->parent_) {
      if (c->definesPresentationContext_) return c;
    }
  }
  UIViewController* root = this;
  while (root->parent_) root = root->parent_;
  return root;
}

void UIViewController::present(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion) {
  if (!controller) return;
  UIViewController* context = presentationContext(controller->modalPresentationStyle_);
  if (context->presentationRunning_) {
    // Wait for the running presentation or dismissal to end.
    context->afterPresentation_.push_back(
        [weak = weak_from_this(), controller, animated, completion]() mutable {
          if (const auto self = weak.lock()) {
            static_cast<UIViewController*>(static_cast<UIResponder*>(self.get()))
                ->present(std::move(controller), animated, std::move(completion));
          }
        });
    return;
  }
  PresentationTransition::present(*this, *context, std::move(controller), animated,
                                  std::move(completion));
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
  // The presenter of what this controller (or a parent) presents, else the
  // presenter of this controller (or of a parent).
  UIViewController* presenter = nullptr;
  // What is presented higher up goes first. If A presents B and B presents C, dismiss on B picks B
  // as presenter and removes C. On C the first loop finds nothing, and the second picks B through
  // presenting_.
  for (UIViewController* c = this; c && !presenter; c = c->parent_) {
    if (c->presented_) presenter = c;
  }
  for (UIViewController* c = this; c && !presenter; c = c->parent_) {
    if (c->presenting_) presenter = c->presenting_;
  }
  if (!presenter) return;
  if (presenter->presentationRunning_) {
    // The replay searches for the presenter again, since the running transition may have changed
    // who presents whom.
    presenter->afterPresentation_.push_back(
        [weak = weak_from_this(), animated, completion]() mutable {
          if (const auto self = weak.lock()) {
            static_cast<UIViewController*>(static_cast<UIResponder*>(self.get()))
                ->dismiss(animated, std::move(completion));
          }
        });
    return;
  }
  PresentationTransition::dismiss(*presenter, animated, std::move(completion));
}

UIViewController* UIViewController::presentedViewController() const {
  // The climb is needed because presentationContext may have chosen an ancestor to present on this
  // controller's behalf.
  for (const UIViewController* c = this; c; c = c->parent_) {
    if (c->presented_) return c->presented_.get();
  }
  return nullptr;
}

UIViewController* UIViewController::presentingViewController() const {
  for (const UIViewController* c = this; c; c = c->parent_) {
    if (c->presenting_) return c->presenting_;
  }
  return nullptr;
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator()
    const {
  // The nearest level wins, and at each level the controller's own coordinator comes before its
  // presenter's.
  for (const UIViewController* c = this; c; c = c->parent_) {
    if (c->transitionCoordinator_) return c->transitionCoordinator_;
    if (c->presenting_ && c->presenting_->transitionCoordinator_) {
      return c->presenting_->transitionCoordinator_;
    }
  }
  return nullptr;
}

// MARK: Responder chain

UIResponder* UIViewController::next() const {
  // The presenter comes first, so a presented controller's events go to it even when the view has
  // a superview. The parent is the fallback for a view that is not loaded or not in a hierarchy.
  if (presenting_) return presenting_;
  if (view_ && view_->superview()) return view_->superview();
  return parent_;
}
