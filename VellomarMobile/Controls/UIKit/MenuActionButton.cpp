#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// The disc: the template plus on the action colours, clipped to a circle.
// `tapped` runs on every touch-up-inside. Without the plus asset the
// platform's plus symbol stands in.
std::shared_ptr<UIButton> menuActionDisc(std::function<void()> tapped) {
  auto plus = UIImage::named("icon_floaty_plus");
  if (!plus) plus = UIImage::systemNamed("plus");
  return fluent(std::make_shared<UIButton>())
      .withImage(plus ? plus->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
                 UIControl::State::normal())
      .withImageTintColor(Colors::textInverse())
      .withBackgroundColor(Colors::actionButtonPressedBackground(), UIControl::State::highlighted())
      .withBackgroundColor(Colors::actionButtonBackground(), UIControl::State::normal())
      .withAction([tapped = std::move(tapped)](UIControl*) { tapped(); })
      .withCornerRadius(Sizes::fabWidth / 2)
      .withClipping(true);
}

// The shadow and the round corners of the outer view, and the disc on its
// four edges.
void layOutMenuActionDisc(UIView& view, const std::shared_ptr<UIButton>& disc) {
  fluent(std::shared_ptr<UIView>(std::shared_ptr<UIView>(), &view))
      .withShadow(0, 8, 12, Colors::shadow(), 0.15f)
      .withCornerRadius(Sizes::fabWidth / 2);
  addConstrainedSubviews(view, {disc});
  constrainToEdges(disc, view, ViewPinning::allEdges());
}

}  // namespace

// The disc belongs to the view, so its action never outlives the view.
MenuActionButton::MenuActionButton(std::shared_ptr<MenuActionButtonViewModel> viewModel)
    : BindableView(std::move(viewModel)), button_(menuActionDisc([this] {
        if (this->viewModel) this->viewModel->menuActionButtonTapped();
      })) {
  layOutMenuActionDisc(*this, button_);
}

CGSize MenuActionButton::intrinsicContentSize() const {
  return {Sizes::fabWidth, Sizes::fabHeight};
}

SimpleMenuActionButton::SimpleMenuActionButton(std::function<void()> onTapped)
    : UIView(CGRect{}), onTapped_(std::move(onTapped)), button_(menuActionDisc([this] {
        if (onTapped_) onTapped_();
      })) {
  layOutMenuActionDisc(*this, button_);
}

CGSize SimpleMenuActionButton::intrinsicContentSize() const {
  return {Sizes::fabWidth, Sizes::fabHeight};
}
