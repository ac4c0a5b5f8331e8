#pragma once

#include <memory>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Graph/GraphHost.h"
#include "Platform/UI/UIView.h"

namespace declarative {
class TouchRouter;
class ViewGraph;
}  // namespace declarative

// A UIView that shows a declarative view: it keeps the view graph, lays the
// root view out in its bounds (inside its safe area, centred), draws it
// through subviews and routes its touches to the declarative gestures. Its
// intrinsic size is the root view's ideal size. Changes of state show on the
// main-loop turn after they are made.
class HostingView : public UIView, public declarative::GraphHost {
  UI_TYPE_NAME(HostingView)

 public:
  explicit HostingView(AnyView rootView);
  ~HostingView() override;

  const AnyView& rootView() const;
  void setRootView(AnyView rootView);
  // The nodes of the root view (evaluated first if needed).
  declarative::ViewGraph& graph() { return *graph_; }
  // The root view's size for a proposal (the platform's `sizeThatFits(in:)`).
  CGSize sizeThatFits(const ProposedViewSize& proposal);

  CGSize intrinsicContentSize() const override;
  CGSize sizeThatFits(CGSize size) const override;
  void layoutSubviews() override;
  void safeAreaInsetsDidChange() override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

  // GraphHost
  UIView& hostView() override { return *this; }
  void graphIdealSizeMayHaveChanged() override;

 private:
  std::shared_ptr<declarative::ViewGraph> graph_;
  std::unique_ptr<declarative::TouchRouter> router_;
};
