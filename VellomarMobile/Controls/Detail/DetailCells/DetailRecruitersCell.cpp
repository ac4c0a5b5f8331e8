/*
 * Shows a record's recruiters as a row of avatars, or a placeholder in the same spot. `bind` sets
 * the two strings and leaves the choice to `updateRecruiters`, which goes by the number of avatars
 * in the nested view model. Both views stay in the layout throughout and only their opacity
 * changes.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailRecruitersCell.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The avatar view starts without a model and gets one in `updateRecruiters`. Its negative spacing
// makes neighbouring avatars overlap.
DetailRecruitersCell::DetailRecruitersCell(CellStyle style,
                                           std::optional<std::string> reuseIdentifier)
    : DetailCell(style, std::move(reuseIdentifier)),
      cardView_(DetailCellParts::cardView()),
      titleView_(DetailCellParts::titleLabel()),
      placeholderView_(DetailCellParts::placeholderLabel(1)),
      avatarsView_(makeView<MultiAvatarView>(nullptr, 3, AvatarStyle::person, Sizes::avatarS, true,
                                             -(Sizes::avatarM / 4))) {
  auto& card = *cardView_;
  contentView()->setBackgroundColor(Colors::cellBackground());
  DetailCellParts::install(*contentView(), cardView_);
  addConstrainedSubviews(card, {titleView_, placeholderView_, avatarsView_});
  // Gives a constraint a readable identifier, such as "DetailRecruitersCell-TitleView-Top", which
  // Auto Layout prints when it reports a conflict. It returns the same constraint, so the call can
  // stand inside the list.
  const auto named = [](const std::shared_ptr<NSLayoutConstraint>& constraint,
                        const std::string& name) {
    return fluent(constraint).withIdentifier("DetailRecruitersCell-" + name).get();
  };
  // The title has no bottom constraint: its top margin and its centring together make the card as
  // tall as the title plus twice `spacingM`. The avatars and the placeholder are only centred, so
  // they add nothing to that height. The title keeps clear of both, whichever is visible.
  NSLayoutConstraint::activate({
      named(titleView_->topAnchor().constraintEqualTo(card.topAnchor(), Sizes::spacingM),
            "TitleView-Top"),
      named(titleView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
            "TitleView-CenterY"),
      named(titleView_->leadingAnchor().constraintEqualTo(card.leadingAnchor(), Sizes::spacingM),
            "TitleView-Leading"),
      named(titleView_->trailingAnchor().constraintLessThanOrEqualTo(
                placeholderView_->leadingAnchor(), -Sizes::spacingM),
            "TitleView-Trailing"),
      named(avatarsView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
            "AvatarsView-CenterY"),
      named(avatarsView_->leadingAnchor().constraintGreaterThanOrEqualTo(
                titleView_->trailingAnchor(), Sizes::spacingM),
            "AvatarsView-Leading"),
      named(
          avatarsView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(), -Sizes::spacingM),
          "AvatarsView-Trailing"),
      named(placeholderView_->centerYAnchor().constraintEqualTo(card.centerYAnchor()),
            "PlaceholderView-CenterY"),
      named(placeholderView_->trailingAnchor().constraintEqualTo(card.trailingAnchor(),
                                                                 -Sizes::spacingM),
            "PlaceholderView-Trailing"),
  });
}

void DetailRecruitersCell::bind(std::shared_ptr<DetailRecruitersCellViewModel> model,
                                HeightChanged heightChanged) {
  DetailCell::bind(model, std::move(heightChanged));
  // With a null model the labels and avatars stay as the last bind left them.
  if (!model) return;
  titleView_->setText(model->title.get());
  placeholderView_->setText(model->placeholder.get());
  updateRecruiters(model->recruiters.get());
}

void DetailRecruitersCell::updateRecruiters(
    const std::shared_ptr<MultiAvatarViewModel>& recruiters) {
  std::size_t count = 0;
  // A null list counts as zero and skips the bind, so a recycled cell still holds its former
  // avatars, but the alpha below makes them invisible. A list that is present but empty is bound
  // and also ends with the placeholder.
  if (recruiters) {
    avatarsView_->bind(recruiters);
    count = recruiters->avatars.get().size();
  }
  // Exactly one of the two is opaque: two recruiters give 0 for the placeholder and 1 for the
  // avatars.
  placeholderView_->setAlpha(count > 0 ? 0 : 1);
  avatarsView_->setAlpha(count > 0 ? 1 : 0);
  // The width depends on how many avatars there are, so the layout has to measure the view again.
  avatarsView_->invalidateIntrinsicContentSize();
}

DetailRecruitersCellViewModel::DetailRecruitersCellViewModel(ItemDependencies dependencies,
                                                             std::string title,
                                                             std::string placeholder)
    : DetailCellViewModel(std::move(dependencies)),
      title(this, std::move(title)),
      placeholder(this, std::move(placeholder)) {}

// `recruiters` is not a parameter: it starts null, and the card shows the looked-up placeholder
// until it is set.
std::shared_ptr<DetailRecruitersCellViewModel> DetailRecruitersCellViewModel::fromKeys(
    ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey) {
  return std::make_shared<DetailRecruitersCellViewModel>(std::move(dependencies),
                                                         Translatable::localized(titleKey),
                                                         Translatable::localized(placeholderKey));
}

// Kept out of the header, where the cell class is not known.
TableViewCellConfiguration DetailRecruitersCellViewModel::configuration() const {
  return detailCellConfiguration<DetailRecruitersCell>(*this);
}
