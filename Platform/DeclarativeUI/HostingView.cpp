/*
 * Connects a platform view to a view graph and to a touch router built on that graph. New root
 * content goes to the graph and marks layout as needed, and layoutSubviews then hands the graph
 * the current bounds and safe area. Size questions go to the graph without reading the bounds.
 * Touches are offered to the router first and reach UIView only when it returns false.
 */
#include "Platform/DeclarativeUI/HostingView.h"

#include "Platform/DeclarativeUI/Graph/Gestures.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

// The router is built from *graph_, so graph_ must stay declared before router_: members are
// initialised in declaration order.
HostingView::HostingView(AnyView rootView)
    : graph_(std::make_shared<declarative::ViewGraph>(*this)),
      router_(std::make_unique<declarative::TouchRouter>(*graph_)) {
  graph_->setRootView(std::move(rootView));
}

// Defaulted here because destroying router_ needs the complete TouchRouter, which the header only
// forward-declares.
HostingView::~HostingView() = default;

const AnyView& HostingView::rootView() const {
  return graph_->rootView();
}

void HostingView::setRootView(AnyView rootView) {
  graph_->setRootView(std::move(rootView));
  setNeedsLayout();
}

CGSize HostingView::sizeThatFits(const ProposedViewSize& proposal) {
  return graph_->sizeThatFits(proposal);
}

CGSize HostingView::intrinsicContentSize() const {
  return graph_->sizeThatFits(ProposedViewSize::unspecified());
}

CGSize HostingView::sizeThatFits(CGSize size) const {
  return graph_->sizeThatFits(ProposedViewSize::of(size));
}

void HostingView::layoutSubviews() {
  UIView::layoutSubviews();
  graph_->layout(bounds().size, safeAreaInsets());
}

void HostingView::safeAreaInsetsDidChange() {
  UIView::safeAreaInsetsDidChange();
  setNeedsLayout();
}

void HostingView::graphIdealSizeMayHaveChanged() {
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void HostingView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  const UITouch& touch = *touches.front();
  if (!router_->began(touch, touch.location(this))) UIView::touchesBegan(touches, event);
}

void HostingView::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  const UITouch& touch = *touches.front();
  if (!router_->moved(touch, touch.location(this))) UIView::touchesMoved(touches, event);
}

void HostingView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  const UITouch& touch = *touches.front();
  if (!router_->ended(touch, touch.location(this))) UIView::touchesEnded(touches, event);
}

void HostingView::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
  if (!router_->cancelled(*touches.front())) UIView::touchesCancelled(touches, event);
}
