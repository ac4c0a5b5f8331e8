/*
 * Shows up to three round network buttons for a record, or a placeholder when it has no links. The
 * addresses enter the view model through `updateSocialValue`; `bind` passes them to `updateMedia`,
 * which shows a button for each one that is not empty. A tap goes the other way: the button's
 * action asks the cell for its current view model and calls the matching open method there, which
 * reads the address at that moment.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailSocialMediaCell.h"

#include <functional>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

// A round icon of the network in its brand colour, as a button whose tap
// runs `tap` on the cell's bound view model. The button lives in the cell's
// tree, so the cell outlives it.
std::shared_ptr<UIButton> socialIconButton(const std::string& iconName, const UIColor& colour,
                                           DetailSocialMediaCell* cell,
                                           void (DetailSocialMediaCellViewModel::*tap)() const) {
  // A radius of half the width turns the square into a circle: 16 for a 32-point icon. The
  // constructor's size constraints use the same `avatarS`, so the two must change together.
  auto image = fluent(std::make_shared<UIImageView>())
                   .withOriginalImageNamed(iconName, std::nullopt)
                   .withBackgroundColor(colour)
                   .withCornerRadius(Sizes::avatarS / 2)
                   .get();
  // The action looks the view model up at each tap instead of keeping one, so a recycled cell
  // opens the links of the card it shows now.
  return actionTapOnView(image, UIAction::make([cell, tap](UIAction&) {
                           // Without a model the tap does nothing. The inner parentheses are
                           // required, as a call binds tighter than `.*`.
                           if (cell->viewModel) ((*cell->viewModel).*tap)();
                         }));
}

}  // namespace

DetailSocialMediaCell::DetailSocialMediaCell(CellStyle style,
                                             std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(1)) {
  // Each button keeps `this`, but the pointer is first followed on a tap, when the cell is fully
  // built. The icon, the colour and the method must name the same network, as nothing else ties
  // them together.
  linkedInView_ = socialIconButton("icon_logo_linkedIn", Colors::corporateLinkedIn(), this,
                                   &DetailSocialMediaCellViewModel::tapOpenLinkedIn);
  facebookView_ = socialIconButton("icon_logo_facebook", Colors::corporateFacebook(), this,
                                   &DetailSocialMediaCellViewModel::tapOpenFacebook);
  twitterView_ = socialIconButton("icon_logo_twitter", Colors::corporateTwitter(), this,
                                  &DetailSocialMediaCellViewModel::tapOpenTwitter);
  // A stack view leaves hidden arranged views out of its layout, so the remaining icons close up:
  // with no Facebook address, LinkedIn and Twitter stand side by side. The order of this list is
  // the order on screen.
  mediaView_ = fluent(std::make_shared<UIStackView>())
                   .withAxis(NSLayoutConstraint::Axis::horizontal)
                   .withDistribution(UIStackView::Distribution::equalSpacing)
                   .withSpacing(Sizes::spacingXS)
                   .withArrangedSubviews({linkedInView_, facebookView_, twitterView_});
  // The icons keep their size: a title too long for the room left of them
  // gives way (it is cut at its end) instead of lying under them.
  titleView_->setContentCompressionResistancePriority(UILayoutPriority::defaultHigh(),
                                                      NSLayoutConstraint::Axis::horizontal);
  auto& card = *cardView_;
  DetailCellParts::install(*contentView(), cardView_);
  addConstrainedSubviews(card, {titleView_, placeholderView_, mediaView_});
  // Marks a constraint as strong but not required, so it can give way in a conflict instead of
  // breaking a required one.
  const auto high = [](const std::shared_ptr<NSLayoutConstraint>& constraint) {
    return fluent(constraint).withPriority(UILayoutPriority::defaultHigh()).get();
  };
  // Title and icons share the card's centre line, and the card must be tall enough for the title
  // with its two margins and for the icon row without any. The icons' widths are fixed, while
  // their heights may yield. The placeholder ends at the same margin as the icons, because the two
  // are never shown together.
  NSLayoutConstraint::activate({
      titleView_->topAnchor().constraintGreaterThanOrEqualTo(card.topAnchor(), Sizes::spacingM),
      titleView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(placeholderView_->leadingAnchor(),
                                                               -Sizes::spacingM),
      titleView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor(), -Sizes::spacingM),
      mediaView_->topAnchor().constraintGreaterThanOrEqualTo(card.topAnchor()),
      // The icons start after the title, so a long title never lies under
      // them.
      mediaView_->leadingAnchor().constraintGreaterThanOrEqualTo(titleView_->trailingAnchor(),
                                                                 Sizes::spacingM),
      mediaView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      high(mediaView_->heightAnchor().constraintGreaterThanOrEqualTo(titleView_->heightAnchor())),
      mediaView_->centerYAnchor().constraintEqualTo(titleView_->centerYAnchor()),
      mediaView_->bottomAnchor().constraintLessThanOrEqualTo(card.bottomAnchor()),
      placeholderView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
      placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
      linkedInView_->widthAnchor().constraintEqualToConstant(Sizes::avatarS),
      high(linkedInView_->heightAnchor().constraintEqualToConstant(Sizes::avatarS)),
      facebookView_->widthAnchor().constraintEqualToConstant(Sizes::avatarS),
      high(facebookView_->heightAnchor().constraintEqualToConstant(Sizes::avatarS)),
      twitterView_->widthAnchor().constraintEqualToConstant(Sizes::avatarS),
      high(twitterView_->heightAnchor().constraintEqualToConstant(Sizes::avatarS)),
  });
  // Gives an unbound cell the look of a record without links: no icons, placeholder visible.
  updateMedia("", "", "");
}

void DetailSocialMediaCell::bind(std::shared_ptr<DetailSocialMediaCellViewModel> model,
                                 HeightChanged heightChanged) {
  DetailCell::bind(model, std::move(heightChanged));
  // A null model leaves the icons and strings of the last bind in place.
  if (!model) return;
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  updateMedia(model->facebookUrl.get(), model->linkedInUrl.get(), model->twitterUrl.get());
}

// Takes three strings of the same type in an order that differs from the icons on screen, so a
// swapped argument would compile and show the wrong icon.
void DetailSocialMediaCell::updateMedia(const std::string& facebookUrl,
                                        const std::string& linkedInUrl,
                                        const std::string& twitterUrl) {
  facebookView_->setHidden(facebookUrl.empty());
  linkedInView_->setHidden(linkedInUrl.empty());
  twitterView_->setHidden(twitterUrl.empty());
  // One address is enough to clear the placeholder: with only `twitterUrl` set, the Twitter icon
  // stands alone. The stack view itself is never hidden, as it is empty once its three icons are.
  const bool anyLink = !facebookUrl.empty() || !linkedInUrl.empty() || !twitterUrl.empty();
  placeholderView_->setAlpha(anyLink ? 0 : 1);
  // The row's width changes with the number of icons shown, so it has to be measured again.
  mediaView_->invalidateIntrinsicContentSize();
}

DetailSocialMediaCellViewModel::DetailSocialMediaCellViewModel(ItemDependencies dependencies,
                                                               std::string title,
                                                               std::string placeholder)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)) {}

// Sets only the two texts; the addresses arrive separately through `updateSocialValue`.
std::shared_ptr<DetailSocialMediaCellViewModel> DetailSocialMediaCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey) {
  return std::make_shared<DetailSocialMediaCellViewModel>(std::move(dependencies),
                                                          Translatable::localized(titleKey),
                                                          Translatable::localized(placeholderKey));
}

// Replaces all three addresses together. Without a value each becomes empty, so links from an
// earlier record do not linger and the next bind shows the placeholder.
void DetailSocialMediaCellViewModel::updateSocialValue(const std::optional<Social>& social) {
  facebookUrl = social ? social->facebookUrl : "";
  twitterUrl = social ? social->twitterUrl : "";
  linkedInUrl = social ? social->linkedInUrl : "";
}

// Hands over the stored text as it is. The icon shows for any text that is not empty, so whether
// it holds a link is settled only in this call.
void DetailSocialMediaCellViewModel::tapOpenFacebook() const {
  String::openLink(facebookUrl.get());
}

// Reads the address when tapped, so a change made since the last bind counts.
void DetailSocialMediaCellViewModel::tapOpenTwitter() const {
  String::openLink(twitterUrl.get());
}

// Has the same signature as the other two open methods, which the shared button helper needs to
// take it as a member pointer.
void DetailSocialMediaCellViewModel::tapOpenLinkedIn() const {
  String::openLink(linkedInUrl.get());
}

// Names the cell whose `bind` expects this view model type; the two change as a pair.
TableViewCellConfiguration DetailSocialMediaCellViewModel::configuration() const {
  return detailCellConfiguration<DetailSocialMediaCell>(*this);
}
