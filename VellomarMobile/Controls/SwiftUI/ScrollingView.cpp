/*
 * Wraps a platform scroll view for declarative use, with content and background in hosting
 * controllers of their own. Data runs both ways: updateUIViewController takes in new settings,
 * views and offset requests, while the coordinator, as the scroll view's delegate, writes offset
 * and status back through bindings. Offsets change sign at this border, so content scrolled down
 * by 50 points reads as y = -50. The controller creates its scroll view on first request and ties
 * all views together in viewDidLoad.
 */
#include "VellomarMobile/Controls/SwiftUI/ScrollingView.h"

#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIRefreshControl.h"
#include "VellomarMobile/Foundation/Withable.h"

namespace {

// The hosted views take the whole rectangle the controller gives them: the
// scroll view places the content, and parts of it that lie beyond the
// window are not an unsafe band to keep clear of.
AnyView hosted(AnyView view) {
  return view.ignoresSafeArea();
}

}  // namespace

std::string description(ScrollingViewStatus status) {
  switch (status) {
    case ScrollingViewStatus::idle:
      return "IDLE";
    case ScrollingViewStatus::scrolling:
      return "SCROLLING";
    case ScrollingViewStatus::decelerating:
      return "DECELERATING";
  }
  // Reached just for a value outside the enumeration. The switch has no default, so compilers that
  // warn about unhandled enumerators can point here when a status is added.
  return "IDLE";
}

// MARK: - ScrollingView

ScrollingView::ScrollingView(const Options& options,
                             Binding<ScrollingViewOffsetRequest> offsetRequest,
                             Binding<ScrollingViewOffset> offset,
                             Binding<ScrollingViewStatus> status, ViewBuilder content,
                             ViewBuilder background)
    : axis(options.axis),
      bounces(options.bounces),
      paginated(options.paginated),
      directionalLock(options.directionalLock),
      keyboardDismissMode(options.keyboardDismissMode),
      offsetRequest(std::move(offsetRequest)),
      offset(std::move(offset)),
      status(std::move(status)),
      pullToRefresh(options.pullToRefresh),
      refresh(options.refresh ? options.refresh : [](std::function<void()>) {}),
      content(std::move(content)),
      background(std::move(background)) {}

std::shared_ptr<void> ScrollingView::makeCoordinator() const {
  // The coordinator gets its own copy of this view; it writes the bindings of that copy and keeps
  // the previous offsets in it.
  return std::make_shared<Coordinator>(*this);
}

std::shared_ptr<UIViewController> ScrollingView::makeUIViewController(Context& context) const {
  // Two separate statements fix the order, content before background; C++ leaves the order open
  // when builders are called as arguments of one call.
  AnyView builtContent = content();
  AnyView builtBackground = background();
  auto controller = std::make_shared<ScrollViewController>(
      axis, pullToRefresh, refresh, std::move(builtContent), std::move(builtBackground));
  // The context holds the coordinator untyped. The cast is valid because makeCoordinator creates
  // exactly this type.
  controller->scrollView()->setDelegate(std::static_pointer_cast<Coordinator>(context.coordinator));
  // This has to come before the controller's view loads: viewDidLoad reads the paging setting once
  // to decide on an extra constraint.
  configureScrollView(*controller->scrollView());
  return controller;
}

void ScrollingView::updateUIViewController(UIViewController& base, Context&) const {
  // Relies on makeUIViewController, which creates a controller of this type.
  auto& controller = static_cast<ScrollViewController&>(base);
  controller.setAxis(axis);
  controller.setPullToRefresh(pullToRefresh);
  controller.setRefresh(refresh);
  // The new root view replaces the old one together with its modifiers, so `hosted` has to be
  // applied again; otherwise the safe area would come back after the first update.
  controller.host()->setRootView(hosted(content()));
  controller.background()->setRootView(hosted(background()));
  configureScrollView(*controller.scrollView());

  const ScrollingViewOffsetRequest request = offsetRequest.get();
  const auto* target = request.requestedOffset();
  if (!target) return;
  // Applied after this update has returned, in three blocks.
  const ScrollingViewOffsetRequest::Offset move = *target;
  // An animated move reports as scrolling from its start, and scrollViewDidEndScrollingAnimation
  // sets it back to idle. The main queue runs blocks in the order they are added, so the status is
  // set before the move begins. Setting bindings directly here would change state in the middle of
  // a view update.
  if (move.animating) {
    DispatchQueue::main().async([status = status] { status.set(ScrollingViewStatus::scrolling); });
  }
  // The controller is held weakly, so a move still waiting in the queue does not keep a closed
  // screen alive and is then dropped. The sign is turned back for the platform: a request of y =
  // -120 becomes a content offset of 120.
  DispatchQueue::main().async([weakController = controller.weak_from_this(), move] {
    const auto strong = weakController.lock();
    if (!strong) return;
    static_cast<ScrollViewController&>(*strong).scrollView()->setContentOffset({-move.x, -move.y},
                                                                               move.animating);
  });
  // Clearing the request marks it as done. If it stayed set, the next update for any other reason
  // would move the content to the same place again.
  DispatchQueue::main().async(
      [offsetRequest = offsetRequest] { offsetRequest.set(ScrollingViewOffsetRequest::none()); });
}

// Runs at creation and again on every update, so changed options reach the existing scroll view.
void ScrollingView::configureScrollView(UIScrollView& scrollView) const {
  scrollView.setBounces(bounces);
  scrollView.setPagingEnabled(paginated);
  scrollView.setDirectionalLockEnabled(directionalLock);
  scrollView.setKeyboardDismissMode(keyboardDismissMode);
  scrollView.setShowsHorizontalScrollIndicator(false);
  scrollView.setShowsVerticalScrollIndicator(false);
}

// MARK: - Coordinator

ScrollingView::Coordinator::Coordinator(ScrollingView parent) : parent_(std::move(parent)) {}

void ScrollingView::Coordinator::scrollViewWillBeginDragging(UIScrollView&) {
  parent_.status.set(ScrollingViewStatus::scrolling);
}

void ScrollingView::Coordinator::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) {
  // Without deceleration no further callback follows the drag, so idle has to be set here;
  // otherwise scrollViewDidEndDecelerating sets it later.
  parent_.status.set(willDecelerate ? ScrollingViewStatus::decelerating
                                    : ScrollingViewStatus::idle);
}

void ScrollingView::Coordinator::scrollViewWillBeginDecelerating(UIScrollView&) {
  parent_.status.set(ScrollingViewStatus::decelerating);
}

void ScrollingView::Coordinator::scrollViewDidEndDecelerating(UIScrollView&) {
  parent_.status.set(ScrollingViewStatus::idle);
}

void ScrollingView::Coordinator::scrollViewDidEndScrollingAnimation(UIScrollView&) {
  parent_.status.set(ScrollingViewStatus::idle);
}

void ScrollingView::Coordinator::scrollViewDidScroll(UIScrollView& scrollView) {
  const CGFloat x = -scrollView.contentOffset().x;
  const CGFloat y = -scrollView.contentOffset().y;
  // The last two values are the change since the previous callback, so the stored offsets may be
  // replaced only after this line. When the content offset goes from y = 30 to y = 50, this
  // reports y = -50 and a change of -50 - (-30) = -20.
  parent_.offset.set({x, y, x - parent_.previousX_, y - parent_.previousY_});
  parent_.previousX_ = x;
  parent_.previousY_ = y;
}

// MARK: - ScrollViewController

ScrollingView::ScrollViewController::ScrollViewController(Axis axis, bool pullToRefresh,
                                                          RefreshAction refresh, AnyView content,
                                                          AnyView background)
    : axis_(axis),
      pullToRefresh_(pullToRefresh),
      refresh_(std::move(refresh)),
      host_(std::make_shared<UIHostingController>(hosted(std::move(content)))),
      background_(std::make_shared<UIHostingController>(hosted(std::move(background)))) {}

void ScrollingView::ScrollViewController::setAxis(Axis axis) {
  // Stored before `view()` is called, because that call loads the view if it is not loaded yet,
  // and viewDidLoad chooses its constraints by `axis_`.
  axis_ = axis;
  view()->setNeedsLayout();
}

// Creates the scroll view on the first call and returns the same one afterwards. The refresh
// action needs `weak_from_this()`, which yields nothing usable until a shared pointer owns the
// controller, so this must not be called from the constructor.
const std::shared_ptr<UIScrollView>& ScrollingView::ScrollViewController::scrollView() {
  if (scrollView_) return scrollView_;
  scrollView_ = with(std::make_shared<UIScrollView>(), [](UIScrollView& scroll) {
    scroll.setTranslatesAutoresizingMaskIntoConstraints(false);
    scroll.setShowsHorizontalScrollIndicator(false);
    scroll.setShowsVerticalScrollIndicator(false);
    // Content may draw outside the viewport, and offset 0, 0 is the
    // content's top-left corner: no safe-area inset is added.
    scroll.setClipsToBounds(false);
    scroll.setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
  });
  if (pullToRefresh_) {
    auto refreshControl = std::make_shared<UIRefreshControl>();
    // The control belongs to the scroll view, which the controller owns; a strong capture would
    // close a cycle and keep all of them alive.
    refreshControl->addAction(UIAction::make([weakSelf = weak_from_this()](UIAction&) {
                                if (const auto strong = weakSelf.lock()) {
                                  static_cast<ScrollViewController&>(*strong).onRefresh();
                                }
                              }),
                              UIControl::Event::valueChanged());
    scrollView_->setRefreshControl(std::move(refreshControl));
  }
  return scrollView_;
}

void ScrollingView::ScrollViewController::onRefresh() {
  if (!refresh_) return;
  // The action receives a completion and decides when to call it, so loading can go on after this
  // method returns. The weak capture makes a late completion do nothing once the controller is
  // gone. As it touches views, it has to be called on the main thread.
  refresh_([weakSelf = weak_from_this()] {
    const auto strong = weakSelf.lock();
    if (!strong) return;
    auto& self = static_cast<ScrollViewController&>(*strong);
    const auto& scrollView = self.scrollView();
    // The control is absent when pull-to-refresh was off, hence the check. The spinner ends first,
    // then the content jumps to its origin without animation.
    if (const auto& control = scrollView->refreshControl()) control->endRefreshing();
    scrollView->setContentOffset({0, 0}, false);
  });
}

void ScrollingView::ScrollViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  const auto& root = view();
  const auto& content = host_->view();
  const auto& backdrop = background_->view();
  const auto& scroll = scrollView();
  // Automatic constraints from the views' frames would conflict with those below. The scroll view
  // had them turned off when it was created.
  content->setTranslatesAutoresizingMaskIntoConstraints(false);
  backdrop->setTranslatesAutoresizingMaskIntoConstraints(false);

  // The backdrop is added before the scroll view and so lies behind it. Child controllers follow
  // the platform's order: addChild, then the view is inserted, then didMove at the end.
  addChild(background_);
  root->addSubview(backdrop);
  root->addSubview(scroll);
  addChild(host_);
  scroll->addSubview(content);

  const auto& guide = scroll->contentLayoutGuide();
  // Along the scroll axis the content is tied to the content layout guide, so its own length sets
  // how far one can scroll; across it, to the scroll view's edges. For a horizontal axis, leading
  // and trailing go to the guide, top and bottom to the scroll view.
  const bool horizontal = axis_ == Axis::horizontal;
  NSLayoutConstraints constraints{
      backdrop->topAnchor().constraintEqualTo(root->topAnchor()),
      backdrop->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      backdrop->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      backdrop->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      horizontal ? content->topAnchor().constraintEqualTo(scroll->topAnchor())
                 : content->topAnchor().constraintEqualTo(guide->topAnchor()),
      horizontal ? content->leadingAnchor().constraintEqualTo(guide->leadingAnchor())
                 : content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
      horizontal ? content->trailingAnchor().constraintEqualTo(guide->trailingAnchor())
                 : content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
      horizontal ? content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor())
                 : content->bottomAnchor().constraintEqualTo(guide->bottomAnchor()),
      scroll->topAnchor().constraintEqualTo(root->topAnchor()),
      scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      horizontal ? scroll->heightAnchor().constraintEqualTo(root->heightAnchor())
                 : scroll->widthAnchor().constraintEqualTo(root->widthAnchor()),
  };
  // With paging, the content's cross size is also tied to the viewport: its height when scrolling
  // horizontally, its width when scrolling vertically.
  if (scroll->isPagingEnabled()) {
    constraints.push_back(horizontal
                              ? content->heightAnchor().constraintEqualTo(scroll->heightAnchor())
                              : content->widthAnchor().constraintEqualTo(scroll->widthAnchor()));
  }
  NSLayoutConstraint::activate(constraints);

  background_->didMove(this);
  host_->didMove(this);
}
