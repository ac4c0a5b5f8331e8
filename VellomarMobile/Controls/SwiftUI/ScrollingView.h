#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIViewController.h"

// Where the content of a scrolling view stands, and how far it moved since
// the previous report. Positions are the scroll view's content offset,
// negated: 0, 0 puts the content's top-left corner at the viewport's; the
// position turns negative once later content has scrolled into view, and
// positive while the content is pulled beyond its start.
struct ScrollingViewOffset {
  CGFloat x = 0;
  CGFloat y = 0;
  // `x` of this report minus `x` of the previous one.
  CGFloat dX = 0;
  // `y` of this report minus `y` of the previous one.
  CGFloat dY = 0;

  static constexpr ScrollingViewOffset zero() { return {}; }
  bool operator==(const ScrollingViewOffset&) const = default;
};

// A scroll that the owner of a scrolling view asks for, or none. The
// scrolling view sets it back to none once it has acted on it.
struct ScrollingViewOffsetRequest {
  // Move the content to the position `x`, `y` (the convention of
  // ScrollingViewOffset).
  struct Offset {
    CGFloat x = 0;
    CGFloat y = 0;
    bool animating = false;
  };
  // No request is pending.
  struct None {};
  using Value = std::variant<None, Offset>;

  static ScrollingViewOffsetRequest offset(CGFloat x, CGFloat y, bool animating) {
    return {Offset{x, y, animating}};
  }
  static ScrollingViewOffsetRequest none() { return {None{}}; }

  // The position asked for, or null for none.
  const Offset* requestedOffset() const { return std::get_if<Offset>(&value); }

  Value value = None{};
};

// The phase of scrolling.
enum class ScrollingViewStatus { idle, scrolling, decelerating };

// "IDLE", "SCROLLING" or "DECELERATING".
std::string description(ScrollingViewStatus status);

// A declarative view over a platform scroll view. On every scroll event it
// writes where the content stands into `offset` and the scrolling phase into
// `status`; it scrolls when its owner puts a request into `offsetRequest`;
// it can page, lock to one direction, bounce or not, and offer pull to
// refresh. The content scrolls; the background fills the whole area behind
// the scroll view and stays put.
//
//   ScrollingView({.axis = Axis::horizontal, .bounces = false},
//                 request_.binding(), offset_.binding(), status_.binding(),
//                 [=] { return tabs; }, [] { return EmptyView(); })
//
// The three bindings lead to state the owner keeps. A request is applied on
// the main queue after the update that sees it, in three steps: an animated
// request first sets the status to scrolling, then the content moves, then
// the request goes back to none.
class ScrollingView : public UIViewControllerRepresentable {
 public:
  class Coordinator;
  class ScrollViewController;

  // Called when the user pulls to refresh; calls `completion` (on the main
  // queue) once its work is done.
  using RefreshAction = std::function<void(std::function<void()> completion)>;
  using ViewBuilder = std::function<AnyView()>;

  // The scroll behaviour; every field has its default.
  struct Options {
    // How the content is laid out: it grows along the axis.
    Axis axis = Axis::vertical;
    bool bounces = true;
    bool paginated = false;
    bool directionalLock = false;
    UIScrollView::KeyboardDismissMode keyboardDismissMode = UIScrollView::KeyboardDismissMode::none;
    // Consulted once, when the scroll view is made.
    bool pullToRefresh = false;
    // None: an action that does nothing and never calls its completion.
    RefreshAction refresh = nullptr;
  };

  // The builders are called when the view is made and at every update.
  ScrollingView(const Options& options, Binding<ScrollingViewOffsetRequest> offsetRequest,
                Binding<ScrollingViewOffset> offset, Binding<ScrollingViewStatus> status,
                ViewBuilder content, ViewBuilder background);

  std::shared_ptr<void> makeCoordinator() const override;
  std::shared_ptr<UIViewController> makeUIViewController(Context& context) const override;
  void updateUIViewController(UIViewController& controller, Context& context) const override;
  // Applies the scroll behaviour of this value to a scroll view.
  void configureScrollView(UIScrollView& scrollView) const;

  Axis axis;
  bool bounces;
  bool paginated;
  bool directionalLock;
  UIScrollView::KeyboardDismissMode keyboardDismissMode;
  // Written by the owner; set back to none by the view.
  Binding<ScrollingViewOffsetRequest> offsetRequest;
  // Written by the view on every scroll event.
  Binding<ScrollingViewOffset> offset;
  // Written by the view.
  Binding<ScrollingViewStatus> status;
  bool pullToRefresh;
  RefreshAction refresh;
  ViewBuilder content;
  ViewBuilder background;

 private:
  // The position of the last report.
  CGFloat previousX_ = 0;
  CGFloat previousY_ = 0;
};

// The scroll view's delegate: turns scroll events into writes of the
// owner's offset and status. It keeps the view value it was made with, and
// in it the position of the last report.
class ScrollingView::Coordinator : public NSObject, public UIScrollViewDelegate {
 public:
  explicit Coordinator(ScrollingView parent);

  ScrollingView& parent() { return parent_; }
  const ScrollingView& parent() const { return parent_; }

  void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
  void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
  void scrollViewWillBeginDecelerating(UIScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
  void scrollViewDidScroll(UIScrollView& scrollView) override;

 private:
  ScrollingView parent_;
};

// Owns the scroll view and hosts the content inside it and the background
// behind it, each in a hosting controller of its own.
class ScrollingView::ScrollViewController : public UIViewController {
  UI_TYPE_NAME(ScrollViewController)

 public:
  ScrollViewController(Axis axis, bool pullToRefresh, RefreshAction refresh, AnyView content,
                       AnyView background);

  Axis axis() const { return axis_; }
  // Asks the view for a new layout pass.
  void setAxis(Axis axis);
  bool pullToRefresh() const { return pullToRefresh_; }
  // Adds or removes no refresh control once the scroll view exists.
  void setPullToRefresh(bool pullToRefresh) { pullToRefresh_ = pullToRefresh; }
  const RefreshAction& refresh() const { return refresh_; }
  void setRefresh(RefreshAction refresh) { refresh_ = std::move(refresh); }
  // Made and configured on first use.
  const std::shared_ptr<UIScrollView>& scrollView();
  const std::shared_ptr<UIHostingController>& host() const { return host_; }
  const std::shared_ptr<UIHostingController>& background() const { return background_; }

  // The refresh control fired: runs the refresh action with a completion
  // that stops the control and puts the content back at its start.
  void onRefresh();

  void viewDidLoad() override;

 private:
  Axis axis_;
  bool pullToRefresh_;
  RefreshAction refresh_;
  std::shared_ptr<UIScrollView> scrollView_;
  std::shared_ptr<UIHostingController> host_;
  std::shared_ptr<UIHostingController> background_;
};
