/*
 * Lays out an avatar with a dismiss button that overhangs its top-right corner, and passes taps on
 * to the delegate. The constructor wires the button once, and the handler reads the bound view
 * model at the time of the tap, so rebinding needs no new action. bind() hands the entry's own
 * avatar view model on to the inner avatar view.
 */
#include "VellomarMobile/Controls/UIKit/AvatarSelectedView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// How far the dismiss button reaches above and beyond the chip.
constexpr CGFloat avatarSelectedRemoveOverhang = Sizes::spacingXXS + Sizes::spacingXXXS;

// The dismiss image as a template; the platform's cross in a circle when
// the asset is missing.
std::shared_ptr<UIImage> avatarSelectedDismissImage() {
  auto image = UIImage::named("icon_dismiss");
  if (!image) image = UIImage::systemNamed("xmark.circle.fill");
  // Template rendering drops the image's own colours, so the button's tint colours either image.
  // Null when neither exists.
  return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

}  // namespace

AvatarSelectedView::AvatarSelectedView(std::shared_ptr<AvatarSelectedViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      defaultAvatarView_(makeView<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false)),
      removeButton_(fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                        .withImage(avatarSelectedDismissImage(), UIControl::State::normal())
                        .withTintColor(Colors::disclosureIcon())
                        .withWidthConstraint(Sizes::iconL)
                        .withHeightConstraint(Sizes::iconL)) {
  NSLayoutConstraint::activate({widthAnchor().constraintEqualToConstant(Sizes::avatarM),
                                heightAnchor().constraintEqualToConstant(Sizes::avatarM)});
  addConstrainedSubviews(*this, {defaultAvatarView_, removeButton_});
  constrainToCenter(defaultAvatarView_, *this);
  // The y axis points down and x points right, so the negative top offset and the positive right
  // offset both push the button outside the chip.
  NSLayoutConstraint::activate({
      removeButton_->topAnchor().constraintEqualTo(topAnchor(), -avatarSelectedRemoveOverhang),
      removeButton_->rightAnchor().constraintEqualTo(rightAnchor(), avatarSelectedRemoveOverhang),
  });
  // The button belongs to this view, so it never outlives it.
  removeButton_->addAction(UIAction::make([this](UIAction&) {
                             // The delegate is held weakly: once it has gone, or with no view
                             // model bound, a tap does nothing.
                             auto target = delegate.lock();
                             if (target && this->viewModel) {
                               target->didRemoveSelector(this->viewModel->selectorId);
                             }
                           }),
                           UIControl::Event::touchUpInside());
}

void AvatarSelectedView::bind(std::shared_ptr<AvatarSelectedViewModel> model) {
  BindableView::bind(std::move(model));
  // Null is not passed on, because AvatarView::bind() ends in fatalError without a view model.
  if (viewModel) defaultAvatarView_->bind(viewModel->avatarViewModel.get());
}
