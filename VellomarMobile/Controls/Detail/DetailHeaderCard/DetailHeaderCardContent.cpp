/*
 * Lays out a header card's views once, then feeds them from whichever view model is bound. make
 * creates the object and has build assemble the view tree; bind subscribes to the model's
 * properties, and each value published passes through a duplicate filter to a small handler that
 * updates one part. Taps run the other way, from the avatar's button through avatarTapped to the
 * delegate. The handlers share model_, so it has to be replaced before the new subscriptions
 * start.
 */
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardContent.h"

#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailStatusBarView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

namespace {

// Required vertical resistance keeps Auto Layout from squeezing the label below the height of its
// wrapped lines, so the card grows instead.
std::shared_ptr<UILabel> cardLabel(const UIFont& font, const UIColor& color, int lines) {
  return fluent(std::make_shared<UILabel>())
      .withFont(font)
      .withTextColor(color)
      .withMaxLines(lines)
      .withCompressionResistance(UILayoutPriority::required(),
                                 {NSLayoutConstraint::Axis::vertical});
}

}  // namespace

DetailHeaderCardContent::DetailHeaderCardContent() = default;
DetailHeaderCardContent::~DetailHeaderCardContent() = default;

// Two steps, because build captures weak_from_this, which is empty until a shared_ptr owns the
// object. Building in the constructor would leave the avatar's tap dead. The private constructor
// rules out make_shared.
std::shared_ptr<DetailHeaderCardContent> DetailHeaderCardContent::make(UIView& card,
                                                                       AvatarStyle avatarStyle) {
  std::shared_ptr<DetailHeaderCardContent> content(new DetailHeaderCardContent());
  content->build(card, avatarStyle);
  return content;
}

// DetailHeaderCardView passes itself from its own constructor, so the card has no shared owner
// yet. It is only borrowed: the card owns this content, and no pointer back is kept.
void DetailHeaderCardContent::build(UIView& card, AvatarStyle avatarStyle) {
  card.setBackgroundColor(Colors::headerCardBackground());
  // As wide as it is, so the texts beside it take the rest of the row.
  avatarView_ =
      fluent(makeView<AvatarView>(nullptr, avatarStyle, Sizes::avatarM, false))
          .withContentHugging(UILayoutPriority::required(), {NSLayoutConstraint::Axis::horizontal});
  // The button wraps the avatar, so the button, not the avatar view, goes into the row below. The
  // weak capture avoids a cycle, since this object owns the button.
  actionTapAvatarView_ =
      actionTapOnView(avatarView_, UIAction::make([weakSelf = weak_from_this()](UIAction&) {
                        if (auto self = weakSelf.lock()) self->avatarTapped();
                      }));
  titleView_ = cardLabel(Fonts::textTitle(), Colors::textPrimary(), 3);
  subtitleView_ = cardLabel(Fonts::cardSubtitle(), Colors::textPrimary(), 2);
  // Not made with cardLabel: this line's vertical resistance depends on its text and is set by
  // showDetail.
  detailView_ = fluent(std::make_shared<UILabel>())
                    .withFont(Fonts::cardSubtitle())
                    .withTextColor(Colors::textSecondary())
                    .withMaxLines(2);
  contentTextView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(Sizes::spacingXXS)
                         .withArrangedSubviews({titleView_, subtitleView_, detailView_});
  statusBar_ = std::make_shared<DetailStatusBarView>();
  // Leading alignment lets the status pill keep its own width. It would do the same to the texts,
  // hence the width constraint below, which can be activated only once the text stack is inside
  // this one.
  contentView_ = fluent(std::make_shared<UIStackView>())
                     .withAxis(NSLayoutConstraint::Axis::vertical)
                     .withAlignment(UIStackView::Alignment::leading)
                     .withSpacing(Sizes::spacingXS)
                     .withArrangedSubviews({contentTextView_, statusBar_});
  // The lines wrap at the column's width, whatever width they last had.
  contentTextView_->widthAnchor().constraintEqualTo(contentView_->widthAnchor())->setActive(true);
  // Top alignment holds the avatar at the first line when the texts grow taller. With 16-point
  // margins, a text column 100 points high, if taller than the avatar, makes a card of 132.
  containerView_ = fluent(std::make_shared<UIStackView>())
                       .withAxis(NSLayoutConstraint::Axis::horizontal)
                       .withAlignment(UIStackView::Alignment::top)
                       .withLayoutMarginsRelativeArrangement(true)
                       .withDirectionalLayoutMargins(
                           {Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, Sizes::spacingM})
                       .withSpacing(Sizes::spacingM)
                       .withArrangedSubviews({actionTapAvatarView_, contentView_});
  // The card slides up under the bars as its page scrolls: its margins
  // stay its own there, so it keeps its height and can leave the screen.
  containerView_->setInsetsLayoutMarginsFromSafeArea(false);
  addConstrainedSubviews(card, {containerView_});
  NSLayoutConstraint::activate(fill(*containerView_, card, ViewPinning::allEdges()));
}

// The delegate is looked up at tap time, so it may be set before or after bind.
void DetailHeaderCardContent::setDelegate(std::weak_ptr<DetailHeaderCardViewDelegate> delegate) {
  delegate_ = std::move(delegate);
}

std::vector<Redactable> DetailHeaderCardContent::redactables() const {
  return {avatarView_, titleView_, subtitleView_, detailView_, statusBar_->statusLabel()};
}

// The model must not be null, as its properties are read straight away.
void DetailHeaderCardContent::bind(std::shared_ptr<DetailHeaderCardViewModel> model) {
  // A new binding drops the old card's.
  notifierSubscriptions.clear();
  // Set before the follow calls, since showInitials reads model_ and must write to the new card's
  // avatar, not the old one's.
  model_ = std::move(model);
  // Read once, not followed: an avatar view model put in later shows only after another bind. When
  // there is none, just the download is skipped.
  const auto& avatar = model_->avatarViewModel.get();
  avatarView_->bind(avatar);
  if (avatar) avatar->loadAvatar();
  follow(model_->cardInitials.publisher().removeDuplicates(), *this,
         &DetailHeaderCardContent::showInitials);
  follow(model_->cardTitle.publisher().removeDuplicates(), *this,
         [](DetailHeaderCardContent& self, const std::string& title) {
           self.titleView_->setText(title);
         });
  follow(model_->cardSubtitle.publisher().removeDuplicates(), *this,
         &DetailHeaderCardContent::showSubtitle);
  follow(model_->cardDetail.publisher().removeDuplicates(), *this,
         &DetailHeaderCardContent::showDetail);
  follow(model_->cardStatus.publisher().removeDuplicates(), *this,
         [](DetailHeaderCardContent& self, const std::string& status) {
           self.statusBar_->setStatus(status);
         });
  follow(model_->cardActive.publisher().removeDuplicates(), *this,
         &DetailHeaderCardContent::showActive);
}

// Initials go to the avatar's view model rather than to a view, so the avatar's own binding
// carries them on.
void DetailHeaderCardContent::showInitials(const std::string& initials) {
  if (model_ && model_->avatarViewModel.get()) model_->avatarViewModel.get()->initials = initials;
}

// A stack view leaves hidden views out of its layout, so an empty subtitle takes neither a line
// nor spacing.
void DetailHeaderCardContent::showSubtitle(const std::string& subtitle) {
  subtitleView_->setText(subtitle);
  subtitleView_->setHidden(subtitle.empty());
}

// An empty detail drops to low resistance so that it can collapse without fighting the stack; any
// text makes it required again, so its lines are not clipped.
void DetailHeaderCardContent::showDetail(const std::string& detail) {
  detailView_->setText(detail);
  detailView_->setContentCompressionResistancePriority(
      detail.empty() ? UILayoutPriority::defaultLow() : UILayoutPriority::required(),
      NSLayoutConstraint::Axis::vertical);
  detailView_->setHidden(detail.empty());
}

// Changes the pill's type only; its text follows cardStatus, so either can change alone.
void DetailHeaderCardContent::showActive(const bool& active) {
  fluent(statusBar_).withStatusViewType(active ? StatusViewType::active : StatusViewType::inactive);
}

// Each missing piece ends the tap quietly: no model, no avatar, no picture yet or no delegate
// left. The local image and delegate pointers keep both alive during the call.
void DetailHeaderCardContent::avatarTapped() {
  if (!model_) return;
  const auto& avatar = model_->avatarViewModel.get();
  auto image = avatar ? avatar->avatar.get() : nullptr;
  if (!image) return;
  auto delegate = delegate_.lock();
  if (!delegate) return;
  delegate->viewAvatarDetail(model_->cardTitle.get(), image, *avatarView_);
}
