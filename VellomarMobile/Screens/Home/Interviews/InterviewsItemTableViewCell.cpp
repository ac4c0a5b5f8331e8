/*
 * Builds the card's views once, in the constructor, and fills them anew whenever a row is bound.
 * The make methods return a finished line and also keep its views in members, which `bind` and
 * `redactables` use later. `bind` gives the avatar views their view models and subscribes the
 * labels to the row's published values, so a later change in the row reaches the card without
 * another bind.
 */
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemTableViewCell.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"

namespace {

// Limited to one line, so a long job title or name does not wrap and push the rest of the card
// down.
std::shared_ptr<UILabel> interviewsItemLabel(const UIFont& font, const UIColor& color) {
  return fluent(std::make_shared<UILabel>()).withFont(font).withTextColor(color).withMaxLines(1);
}

}  // namespace

InterviewsItemCellView::InterviewsItemCellView(std::shared_ptr<InterviewsItemViewModel> viewModel,
                                               HeightChanged heightChanged)
    : StackedCardCellView(std::move(viewModel), std::move(heightChanged)) {
  interviewTypeView_ = interviewsItemLabel(Fonts::textSubtitle(), Colors::textSecondary());
  interviewTypeView_->setText(std::string(String::preLayout));
  // The entries run from top to bottom. Braces evaluate left to right, so both make methods have
  // set their members by the time `stackLines` is called, and the type label has to exist before
  // this line.
  stackLines({interviewTypeView_, makeJobCompanyLine(), makeInterviewLine()}, Sizes::spacingS);
}

// The company's avatar (a muted disc while it has no picture) beside the
// job's title and the company's name.
std::shared_ptr<UIView> InterviewsItemCellView::makeJobCompanyLine() {
  // Made without a view model, which arrives in `bind`.
  companyAvatarView_ =
      std::make_shared<AvatarView>(nullptr, AvatarStyle::company, Sizes::avatarP, false);
  // The radius is half of `avatarP`, which gives a circle only while the disc is `avatarP` wide
  // and high: a side of 40 would need a radius of 20. The disc has no size of its own and takes
  // the avatar's through the constraints below, so the avatar's size and this radius must change
  // together.
  companyEmptyAvatarView_ = fluent(std::make_shared<UIView>())
                                .withBackgroundColor(Colors::brandMuted())
                                .withCornerRadius(Sizes::avatarP / 2);
  auto companyAvatarContainer = std::make_shared<UIView>();
  // The disc comes first so that it lies behind the avatar and shows when the avatar is hidden.
  addConstrainedSubviews(*companyAvatarContainer, {companyEmptyAvatarView_, companyAvatarView_});
  // Disc and container both take their size from the avatar. A hidden view still takes part in
  // Auto Layout, and the stack view arranges the container rather than the avatar, so hiding the
  // avatar neither collapses the space nor moves the text.
  NSLayoutConstraint::activate({
      companyEmptyAvatarView_->centerYAnchor().constraintEqualTo(
          companyAvatarContainer->centerYAnchor()),
      companyEmptyAvatarView_->centerXAnchor().constraintEqualTo(
          companyAvatarContainer->centerXAnchor()),
      companyEmptyAvatarView_->widthAnchor().constraintEqualTo(companyAvatarView_->widthAnchor()),
      companyEmptyAvatarView_->heightAnchor().constraintEqualTo(companyAvatarView_->heightAnchor()),
      companyAvatarView_->centerYAnchor().constraintEqualTo(
          companyAvatarContainer->centerYAnchor()),
      companyAvatarView_->centerXAnchor().constraintEqualTo(
          companyAvatarContainer->centerXAnchor()),
      companyAvatarContainer->widthAnchor().constraintEqualTo(companyAvatarView_->widthAnchor()),
      companyAvatarContainer->heightAnchor().constraintEqualTo(companyAvatarView_->heightAnchor()),
  });
  jobTitleView_ = interviewsItemLabel(Fonts::cardTitle(), Colors::textPrimary());
  companyNameView_ = interviewsItemLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  auto jobDetailsView = fluent(std::make_shared<UIStackView>())
                            .withAxis(NSLayoutConstraint::Axis::vertical)
                            .withSpacing(Sizes::spacingXXS)
                            .withArrangedSubviews({jobTitleView_, companyNameView_})
                            .get();
  // Centred across: the two lines of text are taller than the avatar, and
  // filling would squeeze them to its height and cut their descenders off.
  return fluent(std::make_shared<UIStackView>())
      .withAxis(NSLayoutConstraint::Axis::horizontal)
      .withAlignment(UIStackView::Alignment::center)
      .withSpacing(Sizes::spacingM)
      .withArrangedSubviews({companyAvatarContainer, jobDetailsView})
      .get();
}

// The candidate's line and the interview's time beside the interviewers'
// avatars, after a coloured rule.
std::shared_ptr<UIView> InterviewsItemCellView::makeInterviewLine() {
  // Only the width is fixed. The row's stack view sets no alignment, and the default, fill,
  // stretches the rule to the height of the row.
  auto dividerView = fluent(std::make_shared<UIView>())
                         .withBackgroundColor(Colors::candidatePrimary())
                         .withWidthConstraint(Sizes::spacingXXS)
                         .get();
  candidateAvatarView_ =
      std::make_shared<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarXS, false);
  candidateFullNameView_ = interviewsItemLabel(Fonts::cardSecondTitle(), Colors::textPrimary());
  auto candidateView = fluent(std::make_shared<UIStackView>())
                           .withAxis(NSLayoutConstraint::Axis::horizontal)
                           .withSpacing(Sizes::spacingXS)
                           .withArrangedSubviews({candidateAvatarView_, candidateFullNameView_})
                           .get();
  interviewTimeView_ = interviewsItemLabel(Fonts::cardSubtitle(), Colors::textSecondary());
  interviewTimeView_->setText(std::string(String::preLayout));
  auto interviewSummaryView = fluent(std::make_shared<UIStackView>())
                                  .withAxis(NSLayoutConstraint::Axis::vertical)
                                  .withSpacing(Sizes::spacingXXS)
                                  .withArrangedSubviews({candidateView, interviewTimeView_})
                                  .get();
  // The last argument is negative, which lays the avatars over one another: an `avatarM` of 32
  // would give -8.
  interviewersView_ = std::make_shared<MultiAvatarView>(nullptr, 3, AvatarStyle::person,
                                                        Sizes::avatarS, true, -Sizes::avatarM / 4);
  // The holder takes the stretching that fill alignment applies to the row. It is tied to the
  // avatars at both sides and at the vertical centre but not in height, so they stay centred at
  // their own height.
  auto interviewersHolder = std::make_shared<UIView>();
  addConstrainedSubviews(*interviewersHolder, {interviewersView_});
  NSLayoutConstraint::activate({
      interviewersHolder->leadingAnchor().constraintEqualTo(interviewersView_->leadingAnchor()),
      interviewersHolder->trailingAnchor().constraintEqualTo(interviewersView_->trailingAnchor()),
      interviewersHolder->centerYAnchor().constraintEqualTo(interviewersView_->centerYAnchor()),
  });
  // The spacer takes up the spare width, which keeps the interviewers at the far end however short
  // the candidate's name is.
  return fluent(std::make_shared<UIStackView>())
      .withAxis(NSLayoutConstraint::Axis::horizontal)
      .withSpacing(Sizes::spacingXS)
      .withArrangedSubviews(
          {dividerView, interviewSummaryView, horizontalSpacer(), interviewersHolder})
      .get();
}

std::vector<Redactable> InterviewsItemCellView::redactables() const {
  // Lists the views that show the row's data. The muted disc and the coloured rule are left out,
  // as they look the same for every row.
  return {interviewTypeView_,   companyAvatarView_,     jobTitleView_,      companyNameView_,
          candidateAvatarView_, candidateFullNameView_, interviewTimeView_, interviewersView_};
}

void InterviewsItemCellView::bind(std::shared_ptr<InterviewsItemViewModel> model,
                                  HeightChanged heightChanged) {
  // Must come before the subscriptions. The initials handler below writes through `self.viewModel`
  // and runs at once, so with the previous row still in place it would put the new initials on
  // that row's avatar. `model` is copied, not moved, because the rest of the method needs it.
  BindableCellView::bind(model, std::move(heightChanged));
  companyAvatarView_->bind(model->companyAvatarViewModel);
  const auto candidateAvatar = model->avatarViewModel();
  candidateAvatarView_->bind(candidateAvatar);
  // The row's constructor does not call `loadAvatar`; these two pictures are requested here, each
  // time the row is bound to a card.
  model->companyAvatarViewModel->loadAvatar();
  candidateAvatar->loadAvatar();
  if (auto interviewers = model->interviewersViewModel.get()) interviewersView_->bind(interviewers);

  // Applied at once: a reused card shows its new row from its first frame.
  follow(model->interviewType.publisher().removeDuplicates(), *this,
         [](InterviewsItemCellView& self, VellomarAPI::InterviewTypeEnum type) {
           // The same key and type name make up the detail screen's title, so card and title read
           // alike.
           self.interviewTypeView_->setText(
               Translatable::localized("interviewsview-interview-type", formattedType(type)));
         });
  // `removeDuplicates` drops a value equal to the one before it, so publishing the same title
  // again does not touch the label.
  follow(model->jobTitle.publisher().removeDuplicates(), *this, jobTitleView_);
  follow(model->companyName.publisher().removeDuplicates(), *this, companyNameView_,
         &UILabel::setText);
  // Without a company the avatar is hidden and the disc behind it appears.
  follow(model->noCompany.publisher().removeDuplicates(), *this, companyAvatarView_,
         &UIView::setHidden);
  follow(model->candidateFullName.publisher().removeDuplicates(), *this, candidateFullNameView_);
  follow(model->candidateInitials.publisher().removeDuplicates(), *this,
         [](InterviewsItemCellView& self, const std::string& initials) {
           // The initials go to the avatar's view model, not to a label. The handler captures
           // nothing and finds the row through the card, which may have none, hence the check.
           if (self.viewModel) self.viewModel->avatarViewModel()->initials = initials;
         });
  follow(model->formattedInterviewTime.publisher().removeDuplicates(), *this, interviewTimeView_);
  follow(
      model->interviewersViewModel, *this,
      [](InterviewsItemCellView& self, const std::shared_ptr<MultiAvatarViewModel>& interviewers) {
        // A null group is passed over, and the avatars already bound stay.
        if (interviewers) self.interviewersView_->bind(interviewers);
      });
}
