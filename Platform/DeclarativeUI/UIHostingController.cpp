#include "Platform/DeclarativeUI/UIHostingController.h"

#include "Platform/UI/UIScreen.h"

UIHostingController::UIHostingController(AnyView rootView)
    : hostingView_(std::make_shared<HostingView>(std::move(rootView))) {
  hostingView_->setFrame(UIScreen::main().bounds());
  hostingView_->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                                    UIView::AutoresizingMask::flexibleHeight());
  hostingView_->setBackgroundColor(UIColor::systemBackground());
}

void UIHostingController::setRootView(AnyView rootView) {
  hostingView_->setRootView(std::move(rootView));
}

CGSize UIHostingController::sizeThatFits(CGSize size) {
  return hostingView_->sizeThatFits(ProposedViewSize::of(size));
}

void UIHostingController::loadView() {
  setView(hostingView_);
}
