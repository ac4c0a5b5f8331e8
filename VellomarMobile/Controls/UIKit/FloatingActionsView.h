#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/FloatingActionsViewModel.h"
#include "VellomarMobile/Application/ViewModel/MenuActionButtonViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"

// The overlay of a screen's floating action menu: a dimming layer over the
// whole screen, on which the menu's rows sit. It starts invisible; a tap
// anywhere on it (but on a row's button) asks the view model to close the
// menu.
class FloatingActionsView : public BindableView<FloatingActionsViewModel> {
  UI_TYPE_NAME(FloatingActionsView)

 public:
  explicit FloatingActionsView(std::shared_ptr<FloatingActionsViewModel> viewModel = nullptr);

  CGSize intrinsicContentSize() const override;

  const std::shared_ptr<UIView>& bgFloatingView() const { return bgFloatingView_; }
  void bgFloatingViewTapped();

 private:
  std::shared_ptr<UIView> bgFloatingView_;
};
