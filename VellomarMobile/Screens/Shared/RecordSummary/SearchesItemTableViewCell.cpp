/*
 * Builds and fills the result card of a search record. searchesCardLook holds the icons, colours
 * and text keys of each kind; the constructor turns them into labels, a badge and three buttons,
 * and layOutCard then pins these together, so the views have to exist before it runs. A later bind
 * connects a model: its published texts are followed, while the states of the first two buttons
 * are read from it once per bind. Taps travel the other way, from a button's position through tap
 * to the model's tapCardAction.
 */
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemTableViewCell.h"

#include <functional>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

using VellomarAPI::SearchRecordType;

namespace {

// What tells the kinds apart on a card.
struct SearchesCardLook {
  // searchesCardLook fills this struct by position, so the order of the fields matters: swapping
  // two neighbouring strings would still compile and put the wrong value on the card.
  AvatarStyle avatarStyle = AvatarStyle::person;
  std::string icon;
  // A key for Translatable::localized, like the placeholder and the button titles below; the text
  // itself is looked up when the view is built or filled.
  std::string iconTitle;
  UIColor iconTextColor;
  UIColor iconBackgroundColor;
  // Empty means the kind has no placeholder, and showSubtitle then shows the missing subtitle as
  // it is.
  std::string subtitlePlaceholder;
  // Indexed by button position, 0 to 2 from the leading edge, in step with buttonImages.
  std::string buttonTitles[3];
  // An asset, or a symbol when the name has no "icon_" prefix.
  std::string buttonImages[3];
};

// Candidate leaves the switch by its break and takes the final return, which also serves a value
// outside the four enumerators, so there is a look to return in each case. With no default label,
// a compiler can still warn when a new kind is added without a case.
SearchesCardLook searchesCardLook(SearchRecordType kind) {
  switch (kind) {
    case SearchRecordType::contact:
      return {AvatarStyle::person,
              "icon_contacts",
              "searchesview-card-icon-contact",
              Colors::contactTextPrimary(),
              Colors::contactBgPrimary(),
              "",
              {"searchescontactcard-contact", "searchescontactcard-add-note",
               "searchescontactcard-actions"},
              {"icon_phone", "note.text.badge.plus", "ellipsis"}};
    case SearchRecordType::company:
      return {AvatarStyle::company,
              "icon_companies",
              "searchesview-card-icon-company",
              Colors::companyTextPrimary(),
              Colors::companyBgPrimary(),
              "searchescompanycard-subtitle-placeholder",
              {"searchescompanycard-contact", "searchescompanycard-add-note",
               "searchescompanycard-actions"},
              {"icon_phone", "note.text.badge.plus", "ellipsis"}};
    case SearchRecordType::job:
      return {AvatarStyle::company,
              "icon_jobs",
              "searchesview-card-icon-job",
              Colors::jobTextPrimary(),
              Colors::jobBgPrimary(),
              "searchesjobcard-subtitle-placeholder",
              {"", "searchesjobcard-add-note", "searchesjobcard-actions"},
              {"tray.full.fill", "note.text.badge.plus", "ellipsis"}};
    case SearchRecordType::candidate:
      break;
  }
  return {AvatarStyle::person,
          "icon_candidate_alt",
          "searchesview-card-icon-candidate",
          Colors::candidateTextPrimary(),
          Colors::candidateBgPrimary(),
          "",
          {"searchescandidatecard-contact", "searchescandidatecard-resume",
           "searchescandidatecard-actions"},
          {"icon_phone", "icon_resume", "ellipsis"}};
}

// The count goes into the format as plain digits, without grouping: 1500 arrives as "1500". Used
// for the job button's first title and again for the real count in bind.
std::string searchesNewApplications(std::int64_t count) {
  return Translatable::localized("job-cell-new-applications-format", std::to_string(count));
}

// Two lines at most, so a long title or subtitle can make the card taller, but only up to a known
// limit.
std::shared_ptr<UILabel> searchesCardLabel(const UIFont& font, const UIColor& color) {
  return fluent(std::make_shared<UILabel>()).withFont(font).withTextColor(color).withMaxLines(2);
}

// The kind's badge: its icon and name on a tinted pill.
struct SearchesCardIcon {
  // Handed out beside the stack that contains it because layOutCard fixes its width and height,
  // and the stack itself offers no typed way to reach it.
  std::shared_ptr<UIImageView> image;
  std::shared_ptr<UIStackView> view;
};

SearchesCardIcon searchesCardIcon(const SearchesCardLook& look) {
  auto image = fluent(std::make_shared<UIImageView>())
                   .withTemplateImageNamed(look.icon, look.iconTextColor)
                   .get();
  // One line at required compression resistance: the badge has no leading constraint in
  // layOutCard, so it takes the width its name needs and is not squeezed horizontally.
  auto text = fluent(std::make_shared<UILabel>())
                  .withText(Translatable::localized(look.iconTitle))
                  .withFont(Fonts::textCaption())
                  .withTextColor(look.iconTextColor)
                  .withMaxLines(1)
                  .withCompressionResistance(UILayoutPriority::required(),
                                             {NSLayoutConstraint::Axis::horizontal})
                  .get();
  auto view = fluent(std::make_shared<UIStackView>())
                  .withAxis(NSLayoutConstraint::Axis::horizontal)
                  .withDistribution(UIStackView::Distribution::fill)
                  .withAlignment(UIStackView::Alignment::center)
                  .withLayoutMarginsRelativeArrangement(true)
                  .withDirectionalLayoutMargins(
                      {Sizes::spacingXXXS, Sizes::spacingXS, Sizes::spacingXXXS, Sizes::spacingXS})
                  .withSpacing(Sizes::spacingXXS)
                  .withBackgroundColor(look.iconBackgroundColor)
                  .withCornerRadius(Sizes::spacingSS)
                  .withArrangedSubviews({image, text})
                  .get();
  // The card scrolls under the bars with its row: the badge's margins stay
  // its own there. Taking in the safe area it lies in would make it taller
  // than the row was measured for, and the taller it grew the more of the
  // strip it would cover.
  view->setInsetsLayoutMarginsFromSafeArea(false);
  return {std::move(image), std::move(view)};
}

// The button at `position` (0 to 2) of the kind's bottom row; the first
// starts disabled, the last is the actions menu's, tinted as an action.
std::shared_ptr<UIButton> searchesCardButton(const SearchesCardLook& look, SearchRecordType kind,
                                             int position, std::function<void(UIControl*)> action) {
  // `position` indexes the look's arrays without a check, so a value outside 0 to 2 would read
  // past their end.
  const bool isActions = position == 2;
  std::string title = Translatable::localized(look.buttonTitles[position]);
  // A job's first button carries a count in place of a fixed title. It starts from zero here, and
  // bind puts in the model's count.
  if (kind == SearchRecordType::job && position == 0) title = searchesNewApplications(0);
  const std::string& image = look.buttonImages[position];
  auto button = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                    .withTitle(title, UIControl::State::normal())
                    .withTitleFont(Fonts::cardButton())
                    .withTitleColor(Colors::textSecondary(), UIControl::State::normal())
                    .withTitleColor(Colors::textDisabled(), UIControl::State::disabled());
  // Searching backwards from index 0 can match only at the very start, so this is a prefix test:
  // "icon_phone" gives 0 and is loaded as an asset, "ellipsis" gives npos and is loaded as a
  // symbol.
  if (image.rfind("icon_", 0) == 0) {
    button.withImageNamed(image, UIControl::State::normal(),
                          UIImage::RenderingMode::alwaysTemplate);
  } else {
    button.withSystemImage(image, UIControl::State::normal(),
                           UIImage::RenderingMode::alwaysTemplate);
  }
  // Both image branches use template rendering, which is what lets this tint, and the later ones
  // in bind, colour the image. Only the actions button gets its lasting colour here; bind tints
  // the other two again.
  button.withImageTintColor(isActions ? Colors::textActionPrimary() : Colors::textDisabled())
      .withImageTitleSpacing(Sizes::spacingXS)
      .withAction(std::move(action));
  // For a job this is the lasting state, since bind changes only the title of that button. For the
  // other kinds bind decides from the contact data.
  if (position == 0) button.withEnabled(false);
  return button.get();
}

}  // namespace

// The card starts without a model, so it can be built and laid out first and filled later by bind.
// The steps below run in a fixed order: labels, badge and all three buttons, then layOutCard,
// which dereferences each view and indexes buttons_ up to 2.
SearchesItemCellView::SearchesItemCellView(SearchRecordType kind)
    : BindableCellView(nullptr, nullptr), kind(kind) {
  const SearchesCardLook look = searchesCardLook(kind);
  avatarView_ = std::make_shared<AvatarView>(nullptr, look.avatarStyle, Sizes::avatarM, false);
  titleView_ = searchesCardLabel(Fonts::textTitle(), Colors::textPrimary());
  subtitleView_ = searchesCardLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  detailView_ = searchesCardLabel(Fonts::cardSubtitle(), Colors::textSecondary());
  SearchesCardIcon icon = searchesCardIcon(look);
  iconView_ = std::move(icon.view);
  for (int position = 0; position < 3; ++position) {
    // `position` is captured by value, so each button keeps its own number after the loop ends.
    // The card is captured instead of a model, so a tap reaches whichever model is bound at that
    // moment.
    buttons_.push_back(searchesCardButton(look, kind, position, [this, position](UIControl*) {
      tap(position == 0   ? CardMenuActionIndex::first
          : position == 1 ? CardMenuActionIndex::second
                          : CardMenuActionIndex::third);
    }));
  }
  // Only icon.view was moved from above, so icon.image is still set here.
  layOutCard(icon.image);
}

// The avatar at the top left beside the title, subtitle and detail, the
// badge at the top right, and the three buttons under a rule, ruled off
// from each other.
void SearchesItemCellView::layOutCard(const std::shared_ptr<UIImageView>& iconImage) {
  auto divider = TableViewCell<SearchesItemViewModel>::dividerView();
  auto separator1 = TableViewCell<SearchesItemViewModel>::dividerView();
  auto separator2 = TableViewCell<SearchesItemViewModel>::dividerView();
  // The views join the card before any constraint is activated, because Auto Layout needs the two
  // sides of a constraint to share an ancestor.
  addConstrainedSubviews(
      *this, {avatarView_, titleView_, subtitleView_, detailView_, iconView_, divider, separator1,
              separator2, buttons_[0], buttons_[1], buttons_[2]});
  // Made apart from the list below so that the member keeps hold of it: adjustConstraints changes
  // its constant later.
  subtitleTopConstraint_ =
      subtitleView_->topAnchor().constraintEqualTo(titleView_->bottomAnchor(), Sizes::spacingXXS);
  // The three names refer to the elements of buttons_ through the tuple of references; no pointer
  // is copied.
  const auto& [button1, button2, button3] = std::tie(buttons_[0], buttons_[1], buttons_[2]);
  // The three buttons have equal widths and fill the row with two separators of 1 between them: a
  // card 320 wide gives (320 - 2) / 3 = 106 for each. The divider (1) and the buttons (44) take
  // the bottom 45 of the height. The divider must stay below the avatar, a required rule, and
  // below the detail at high priority, so the text rule is the one that yields if both cannot
  // hold. The avatar's square shape is one step below required and can give way too.
  NSLayoutConstraint::activate({
      iconImage->widthAnchor().constraintEqualToConstant(Sizes::cardIconSize),
      iconImage->heightAnchor().constraintEqualToConstant(Sizes::cardIconSize),
      avatarView_->topAnchor().constraintGreaterThanOrEqualTo(topAnchor(), Sizes::spacingM),
      avatarView_->leadingAnchor().constraintEqualTo(leadingAnchor(), Sizes::spacingM),
      avatarView_->widthAnchor().constraintEqualToConstant(Sizes::avatarM),
      fluent(avatarView_->heightAnchor().constraintEqualTo(avatarView_->widthAnchor()))
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
      avatarView_->bottomAnchor().constraintLessThanOrEqualTo(divider->topAnchor(),
                                                              -Sizes::spacingL),
      titleView_->topAnchor().constraintEqualTo(avatarView_->topAnchor()),
      titleView_->leadingAnchor().constraintEqualTo(avatarView_->trailingAnchor(), Sizes::spacingM),
      titleView_->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor(), -Sizes::spacingM),
      subtitleTopConstraint_,
      subtitleView_->leadingAnchor().constraintEqualTo(titleView_->leadingAnchor()),
      subtitleView_->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor(),
                                                                  -Sizes::spacingM),
      detailView_->topAnchor().constraintEqualTo(subtitleView_->bottomAnchor(), Sizes::spacingXXS),
      detailView_->leadingAnchor().constraintEqualTo(subtitleView_->leadingAnchor()),
      detailView_->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor(), -Sizes::spacingM),
      iconView_->topAnchor().constraintEqualTo(topAnchor(), Sizes::spacingM),
      iconView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingM),
      divider->topAnchor().constraintGreaterThanOrEqualTo(avatarView_->bottomAnchor(),
                                                          Sizes::spacingM),
      fluent(divider->topAnchor().constraintGreaterThanOrEqualTo(detailView_->bottomAnchor(),
                                                                 Sizes::spacingM))
          .withPriority(UILayoutPriority::defaultHigh())
          .get(),
      divider->leadingAnchor().constraintEqualTo(leadingAnchor()),
      divider->trailingAnchor().constraintEqualTo(trailingAnchor()),
      divider->heightAnchor().constraintEqualToConstant(1),
      button1->topAnchor().constraintEqualTo(divider->bottomAnchor()),
      button1->leadingAnchor().constraintEqualTo(leadingAnchor()),
      button1->heightAnchor().constraintEqualToConstant(44),
      button1->bottomAnchor().constraintEqualTo(bottomAnchor()),
      button2->topAnchor().constraintEqualTo(button1->topAnchor()),
      button2->heightAnchor().constraintEqualTo(button1->heightAnchor()),
      button2->widthAnchor().constraintEqualTo(button1->widthAnchor()),
      button2->bottomAnchor().constraintEqualTo(bottomAnchor()),
      button3->topAnchor().constraintEqualTo(divider->bottomAnchor()),
      button3->heightAnchor().constraintEqualTo(button2->heightAnchor()),
      button3->trailingAnchor().constraintEqualTo(trailingAnchor()),
      button3->widthAnchor().constraintEqualTo(button2->widthAnchor()),
      button3->bottomAnchor().constraintEqualTo(bottomAnchor()),
      separator1->topAnchor().constraintEqualTo(divider->bottomAnchor()),
      separator1->leadingAnchor().constraintEqualTo(button1->trailingAnchor()),
      separator1->trailingAnchor().constraintEqualTo(button2->leadingAnchor()),
      separator1->bottomAnchor().constraintEqualTo(bottomAnchor()),
      separator1->widthAnchor().constraintEqualToConstant(1),
      separator2->topAnchor().constraintEqualTo(divider->bottomAnchor()),
      separator2->leadingAnchor().constraintEqualTo(button2->trailingAnchor()),
      separator2->trailingAnchor().constraintEqualTo(button3->leadingAnchor()),
      separator2->bottomAnchor().constraintEqualTo(bottomAnchor()),
      separator2->widthAnchor().constraintEqualToConstant(1),
  });
  // Puts the avatar, and the title aligned with its top, under the badge. It starts active and is
  // kept as a member because bind switches it with the badge's visibility.
  viewIconBottomConstraint_ =
      iconView_->bottomAnchor().constraintEqualTo(avatarView_->topAnchor(), -Sizes::spacingXXS);
  viewIconBottomConstraint_->setActive(true);
}

// Lists the avatar, the texts, the badge and the buttons, but not the divider and separators,
// which layOutCard keeps only as locals.
std::vector<Redactable> SearchesItemCellView::redactables() const {
  return {avatarView_, titleView_,  subtitleView_, detailView_,
          iconView_,   buttons_[0], buttons_[1],   buttons_[2]};
}

// Looks at the label and not at the model, so a placeholder counts as a subtitle and keeps its
// gap. It therefore has to run after the text was set. The gap between subtitle and detail stays,
// so a card without a subtitle has one gap between title and detail instead of two.
void SearchesItemCellView::adjustConstraints() {
  const auto text = subtitleView_->text();
  subtitleTopConstraint_->setConstant(text && !text->empty() ? Sizes::spacingXXS : 0);
}

// Without a model the tap is dropped, which covers a card that was built but not yet bound.
void SearchesItemCellView::tap(CardMenuActionIndex index) {
  if (viewModel) viewModel->tapCardAction(index);
}

// A missing subtitle and an empty one are treated alike. Both branches set the colour as well as
// the text, because the label is reused: after a placeholder, a real subtitle would otherwise stay
// in the disabled colour.
void SearchesItemCellView::showSubtitle(const std::optional<std::string>& subtitle) {
  const std::string placeholder = searchesCardLook(kind).subtitlePlaceholder;
  if ((!subtitle || subtitle->empty()) && !placeholder.empty()) {
    subtitleView_->setText(Translatable::localized(placeholder));
    subtitleView_->setTextColor(Colors::textDisabled());
  } else {
    subtitleView_->setText(subtitle);
    subtitleView_->setTextColor(Colors::textPrimary());
  }
}

// The model must not be null, since it is dereferenced right after the base call. It is passed on
// as a copy because the rest of the method still needs it, while the callback is moved.
void SearchesItemCellView::bind(std::shared_ptr<SearchesItemViewModel> model,
                                HeightChanged heightChanged) {
  BindableCellView::bind(model, std::move(heightChanged));
  const auto avatar = model->avatarViewModel();
  // The view is attached to the avatar's model before loading is started.
  avatarView_->bind(avatar);
  avatar->loadAvatar();

  using Text = std::optional<std::string>;
  // The avatar has its own model, so the card's initials are passed on to it here and do not go to
  // a label.
  follow(model->cardInitials, *this, [model](SearchesItemCellView&, const Text& initials) {
    model->avatarViewModel()->initials = initials;
  });
  follow(model->cardTitle, *this,
         [](SearchesItemCellView& self, const Text& text) { self.titleView_->setText(text); });
  follow(model->cardSubtitle, *this, &SearchesItemCellView::showSubtitle);
  follow(model->cardDetail, *this,
         [](SearchesItemCellView& self, const Text& text) { self.detailView_->setText(text); });
  // Hiding the badge is not enough: a hidden view still takes part in Auto Layout, so with the
  // constraint active the avatar would stay pushed down below an empty space.
  follow(model->isSearchAll, *this, [](SearchesItemCellView& self, bool isSearchAll) {
    self.iconView_->setHidden(!isSearchAll);
    self.viewIconBottomConstraint_->setActive(isSearchAll);
  });

  // The first button: a job's count of new applications (never tapped),
  // else the way to reach the record while it has one.
  auto& first = *buttons_[0];
  // newApplicationCount, the contact data and resumeUrl are plain fields, not published ones, so a
  // later change to them shows only after the next bind.
  if (kind == SearchRecordType::job) {
    first.setTitle(searchesNewApplications(model->newApplicationCount), UIControl::State::normal());
  } else {
    const bool available = model->isContactAvailable();
    // Tint and enabled state are set together in both directions, so nothing is left over from the
    // model bound before.
    fluent(buttons_[0])
        .withImageTintColor(available ? Colors::textActionPrimary() : Colors::textDisabled())
        .withEnabled(available);
  }
  // The kind is tested as well as the address: a contact whose record carries a resumeUrl still
  // gets a disabled second button. The third button is not touched here.
  const bool hasResume = kind == SearchRecordType::candidate && !model->resumeUrl.empty();
  fluent(buttons_[1])
      .withImageTintColor(hasResume ? Colors::textActionPrimary() : Colors::textDisabled())
      .withEnabled(hasResume);
}
