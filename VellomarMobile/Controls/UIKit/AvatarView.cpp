/*
 * Draws a round avatar from layered subviews and switches between picture, initials and
 * placeholder as its view model publishes changes. The constructor sets up colours, ring and
 * constraints from the AvatarLook rules; bind() then subscribes to the style, initials, picture
 * and loading flag that drive the subviews. updateAvatarView() restores the look without a
 * picture, both on a style change and when the picture goes. The view also tells the view model
 * when it begins and stops showing it, and the view model uses that count to decide when to drop a
 * loaded picture.
 */
#include "VellomarMobile/Controls/UIKit/AvatarView.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/FatalError.h"

namespace AvatarLook {

CGFloat cornerRadius(AvatarStyle, CGFloat size) {
  return size / 2;
}

// Both bounds are exclusive: an avatar of exactly `avatarM` misses the 5-point ring, and one of
// exactly `avatarXS` gets 2.
CGFloat borderWidth(CGFloat size, bool showing) {
  if (!showing) return 0;
  if (size > Sizes::avatarM) return 5;
  if (size > Sizes::avatarXS) return 3;
  return 2;
}

// Here `avatarM` itself counts as large, unlike in borderWidth(). With `avatarM` at 48, size 48
// gives a 24-point font at weight 500, and size 40 gives 16 points at weight 400.
UIFont font(CGFloat size) {
  if (size >= Sizes::avatarM) return Fonts::systemFont(size / 2, 500);
  return Fonts::systemFont(size / 2.5, 400);
}

const UIColor& backgroundColor(AvatarStyle style) {
  return style == AvatarStyle::company ? Colors::companyAvatarBackground()
                                       : Colors::avatarBackground();
}

std::shared_ptr<UIImage> defaultCompanyAvatar() {
  auto symbol = UIImage::systemNamed("building");
  if (!symbol) fatalError("The \"building\" symbol is missing");
  // Rendered as original, so the colour set here stays whatever the tint of the image view showing
  // it.
  return symbol->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)
      ->withTintColor(Colors::textInverse());
}

std::shared_ptr<UIImage> defaultAvatar(AvatarStyle) {
  return defaultCompanyAvatar();
}

}  // namespace AvatarLook

AvatarView::AvatarView(std::shared_ptr<AvatarViewModel> viewModel, AvatarStyle style, CGFloat size,
                       bool withBorder)
    : BindableView(std::move(viewModel)),
      style_(style),
      pictureStyle_(style),
      size_(size),
      defaultAvatarView_(
          fluent(std::make_shared<UIImageView>()).withImage(AvatarLook::defaultAvatar(style))),
      initialsView_(fluent(std::make_shared<UILabel>())
                        .withBackgroundColor(UIColor::clear())
                        .withFont(AvatarLook::font(size))
                        .withAdjustingFontSizeToFitWidth(true)
                        .withTextColor(Colors::avatarText())
                        .withTextAlignment(NSTextAlignment::center)),
      avatarView_(fluent(std::make_shared<UIImageView>())
                      .withBackgroundColor(UIColor::clear())
                      .withCornerRadius(AvatarLook::cornerRadius(style, size))
                      .withContentMode(UIView::ContentMode::scaleAspectFill)),
      progressView_(
          fluent(std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium))
              .withBackgroundColor(UIColor::clear())) {
  // Wide initials ("MW") shrink to the avatar instead of being cut short.
  initialsView_->setMinimumScaleFactor(0.5);
  layer().setBorderColor(Colors::avatarBorder());
  layer().setBorderWidth(AvatarLook::borderWidth(size, withBorder));
  layer().setCornerRadius(size / 2);
  // Cuts the subviews off at the rounded corners; scaleAspectFill lets a picture that is not
  // square grow beyond its view.
  setClipsToBounds(true);
  // `pictureStyle_` already equals `style` here, so this sets only the alphas and the background.
  updateAvatarView(style);
  // Listed back to front: the picture covers the placeholder and initials, and the spinner lies
  // over them all.
  addConstrainedSubviews(*this, {defaultAvatarView_, initialsView_, avatarView_, progressView_});
  constrainToCenter(defaultAvatarView_, *this);
  constrainToCenter(initialsView_, *this);
  constrainToEdges(avatarView_, *this, ViewPinning::allEdges());
  constrainToCenter(progressView_, *this);
  const std::string name(kTypeName);
  // Only the width has a fixed size; the height follows it at one step below required, so a
  // required height from outside wins instead of conflicting. At size 40 the placeholder is 28
  // points wide and the initials at most 32.
  NSLayoutConstraint::activate({
      fluent(defaultAvatarView_->widthAnchor().constraintEqualTo(widthAnchor(), 0.7))
          .withIdentifier(name + "-DefaultAvatarView-Width")
          .get(),
      fluent(defaultAvatarView_->heightAnchor().constraintEqualTo(heightAnchor(), 0.7))
          .withIdentifier(name + "-DefaultAvatarView-Height")
          .get(),
      fluent(initialsView_->widthAnchor().constraintLessThanOrEqualTo(widthAnchor(), 0.8))
          .withIdentifier(name + "-InitialsView-Width")
          .get(),
      fluent(widthAnchor().constraintEqualToConstant(size)).withIdentifier(name + "-Width").get(),
      fluent(heightAnchor().constraintEqualTo(widthAnchor()))
          .withIdentifier(name + "-Height")
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
  });
}

std::shared_ptr<AvatarView> AvatarView::personAvatar(std::shared_ptr<AvatarViewModel> viewModel,
                                                     CGFloat size, bool withBorder) {
  return makeView<AvatarView>(std::move(viewModel), AvatarStyle::person, size, withBorder);
}

std::shared_ptr<AvatarView> AvatarView::companyAvatar(std::shared_ptr<AvatarViewModel> viewModel,
                                                      CGFloat size) {
  return makeView<AvatarView>(std::move(viewModel), AvatarStyle::company, size, false);
}

UIColor AvatarView::redactedColor() const {
  return Redactable(avatarView_).redactedColor();
}

void AvatarView::updateAvatarView(AvatarStyle style) {
  const bool company = style == AvatarStyle::company;
  // A new picture, even an equal one, would be drawn anew.
  if (style != pictureStyle_) {
    defaultAvatarView_->setImage(AvatarLook::defaultAvatar(style));
    pictureStyle_ = style;
  }
  // Alpha, not removal, picks the visible one, so the constraints stay in place and the label
  // keeps taking new initials while hidden.
  defaultAvatarView_->setAlpha(company ? 1 : 0);
  initialsView_->setAlpha(company ? 0 : 1);
  setBackgroundColor(AvatarLook::backgroundColor(style));
}

AvatarView::~AvatarView() {
  // A view destroyed while bound still counts as showing; without this call the view model would
  // keep its loaded picture for a view that is gone.
  if (viewModel) viewModel->endShowing();
}

void AvatarView::unbind() {
  notifierSubscriptions.clear();
  // The member is emptied before endShowing(), so neither a second unbind() nor the destructor
  // ends the same showing twice.
  if (const auto model = std::exchange(viewModel, nullptr)) model->endShowing();
  // With the subscriptions gone, no delivery will clear the picture or stop the spinner, so both
  // are done by hand.
  avatarView_->setImage(nullptr);
  progressView_->stopAnimating();
  updateAvatarView(style_);
}

// The early return also asks for live subscriptions: a view model that is held but not yet
// followed still goes through the full set-up.
void AvatarView::bind(std::shared_ptr<AvatarViewModel> model) {
  // Bound to it already, the view follows the view model still and shows
  // its current values: following it anew would change nothing.
  if (model && model == viewModel && !notifierSubscriptions.empty()) return;
  // A rebound avatar follows its latest view model only, and shows the
  // previous one no more.
  notifierSubscriptions.clear();
  if (model) model->beginShowing();
  // This can clear the previous view model's picture at once if no other view shows it. The
  // subscriptions to it are already gone, so that change does not reach this view.
  if (viewModel) viewModel->endShowing();
  BindableView::bind(std::move(model));
  // Binding null is a programming error here; unbind() is the way to show no view model.
  if (!viewModel) fatalError("AvatarView bound without a view model");
  // Followed before the picture, because this handler makes the placeholder or initials visible
  // and the picture's handler hides them again when there is an image.
  follow(viewModel->style.publisher().removeDuplicates(), *this,
         [](AvatarView& view, const std::optional<AvatarStyle>& style) {
           // A view model without a style leaves the last one in force, at first the
           // constructor's.
           if (!style) return;
           view.style_ = *style;
           view.updateAvatarView(*style);
         });
  follow(viewModel->initials.publisher().removeDuplicates(), *this, initialsView_,
         &UILabel::setText);
  follow(viewModel->avatar.publisher().removeDuplicates(), *this,
         [](AvatarView& view, const std::shared_ptr<UIImage>& image) {
           view.avatarView_->setImage(image);
           if (image) {
             // Both are hidden so that they don't show through transparent parts of the picture.
             view.defaultAvatarView_->setAlpha(0);
             view.initialsView_->setAlpha(0);
           } else {
             // `style_` holds the latest style received, so losing the picture brings back the
             // right fallback.
             view.updateAvatarView(view.style_);
           }
         });
  follow(viewModel->isLoading.publisher().removeDuplicates(), *this,
         [](AvatarView& view, bool loading) {
           if (loading) {
             view.progressView_->startAnimating();
           } else {
             view.progressView_->stopAnimating();
           }
         });
}
