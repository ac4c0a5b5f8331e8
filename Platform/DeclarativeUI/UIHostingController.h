#pragma once

#include <memory>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/UI/UIViewController.h"

// A view controller whose view is a HostingView of its root view: as root
// or child controller, its view is sized by its container (or by
// constraints) and offers the root view's ideal size as intrinsic size.
// The view's background is the system background unless changed.
class UIHostingController : public UIViewController {
  UI_TYPE_NAME(UIHostingController)

 public:
  explicit UIHostingController(AnyView rootView);

  const AnyView& rootView() const { return hostingView_->rootView(); }
  void setRootView(AnyView rootView);
  const std::shared_ptr<HostingView>& hostingView() const { return hostingView_; }
  // The root view's size for a proposal (the platform's `sizeThatFits(in:)`).
  CGSize sizeThatFits(CGSize size);

  void loadView() override;

 private:
  std::shared_ptr<HostingView> hostingView_;
};
