#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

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
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

// The card at the top of a record screen: the avatar at the leading side
// and beside it the title (up to three lines), the subtitle and detail
// lines (up to two each, each hidden while empty) above the status pill,
// inside 16-point margins. Its height follows its content. It shows what
// its view model publishes (repeated equal values change nothing) and
// starts the avatar's download when it binds; a card bound again shows
// only the newest view model. A tap on the avatar reaches the delegate
// only when the avatar has a picture.
//
// Made with makeView<Card>(viewModel). Main thread only.
template <std::derived_from<DetailHeaderCardViewModel> ViewModel>
class DetailHeaderCardView : public BindableView<ViewModel> {
 public:
  using Base = BindableView<ViewModel>;

  explicit DetailHeaderCardView(std::shared_ptr<ViewModel> viewModel = nullptr)
      : Base(std::move(viewModel)) {
    this->setBackgroundColor(Colors::headerCardBackground());
    addConstrainedSubviews(*this, {containerView()});
    NSLayoutConstraint::activate(fill(*containerView(), *this, ViewPinning::allEdges()));
  }

  // The style the avatar is made with.
  virtual AvatarStyle avatarStyle() const { return AvatarStyle::person; }
  virtual std::shared_ptr<UIImage> defaultAvatar() const { return nullptr; }

  const std::weak_ptr<DetailHeaderCardViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<DetailHeaderCardViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // What shows the record: the avatar (inside its tap button), the three
  // lines and the pill's text. The background and the stacks stay.
  std::vector<Redactable> redactables() const override {
    return {avatarView_, titleView_, subtitleView_, detailView_, statusBar_->statusLabel()};
  }

  void bind(std::shared_ptr<ViewModel> model) override {
    Base::bind(model);
    // A new binding drops the old card's.
    this->notifierSubscriptions.clear();
    const auto& avatar = model->avatarViewModel.get();
    avatarView()->bind(avatar);
    if (avatar) avatar->loadAvatar();
    follow(model->cardInitials.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showInitials);
    follow(model->cardTitle.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showTitle);
    follow(model->cardSubtitle.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showSubtitle);
    follow(model->cardDetail.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showDetail);
    follow(model->cardStatus.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showStatus);
    follow(model->cardActive.publisher().removeDuplicates(), *this,
           &DetailHeaderCardView::showActive);
    this->setNeedsLayout();
    this->layoutIfNeeded();
  }

  // The card's weak self for the avatar button, once it is shared.
  void didInit() {
    *weakSelf_ = std::static_pointer_cast<DetailHeaderCardView>(this->shared_from_this());
    Base::didInit();
  }

  // MARK: Parts (made on first use)

  const std::shared_ptr<UIStackView>& containerView() {
    if (!containerView_) {
      containerView_ = fluent(std::make_shared<UIStackView>())
                           .withAxis(NSLayoutConstraint::Axis::horizontal)
                           .withAlignment(UIStackView::Alignment::top)
                           .withLayoutMarginsRelativeArrangement(true)
                           .withDirectionalLayoutMargins(
                               {Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, Sizes::spacingM})
                           .withSpacing(Sizes::spacingM)
                           .withArrangedSubviews({actionTapAvatarView(), contentView()});
      // The card slides up under the bars as its page scrolls: its margins
      // stay its own there, so it keeps its height and can leave the screen.
      containerView_->setInsetsLayoutMarginsFromSafeArea(false);
    }
    return containerView_;
  }
  const std::shared_ptr<UIButton>& actionTapAvatarView() {
    if (!actionTapAvatarView_) {
      actionTapAvatarView_ =
          actionTapOnView(avatarView(), UIAction::make([weakSelf = weakSelf_](UIAction&) {
                            if (auto self = weakSelf->lock()) self->avatarTapped();
                          }));
    }
    return actionTapAvatarView_;
  }
  const std::shared_ptr<AvatarView>& avatarView() {
    if (!avatarView_) {
      // As wide as it is, so the texts beside it take the rest of the row.
      avatarView_ = fluent(makeView<AvatarView>(nullptr, avatarStyle(), Sizes::avatarM, false))
                        .withContentHugging(UILayoutPriority::required(),
                                            {NSLayoutConstraint::Axis::horizontal});
    }
    return avatarView_;
  }
  const std::shared_ptr<UIStackView>& contentView() {
    if (!contentView_) {
      contentView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withAlignment(UIStackView::Alignment::leading)
                         .withSpacing(Sizes::spacingXS)
                         .withArrangedSubviews({contentTextView(), statusBar()});
      // The lines wrap at the column's width, whatever width they last had.
      contentTextView_->widthAnchor()
          .constraintEqualTo(contentView_->widthAnchor())
          ->setActive(true);
    }
    return contentView_;
  }
  const std::shared_ptr<UIStackView>& contentTextView() {
    if (!contentTextView_) {
      contentTextView_ = fluent(std::make_shared<UIStackView>())
                             .withAxis(NSLayoutConstraint::Axis::vertical)
                             .withSpacing(Sizes::spacingXXS)
                             .withArrangedSubviews({titleView(), subtitleView(), detailView()});
    }
    return contentTextView_;
  }
  const std::shared_ptr<UILabel>& titleView() {
    if (!titleView_) titleView_ = cardLabel(Fonts::textTitle(), Colors::textPrimary(), 3);
    return titleView_;
  }
  const std::shared_ptr<UILabel>& subtitleView() {
    if (!subtitleView_) subtitleView_ = cardLabel(Fonts::cardSubtitle(), Colors::textPrimary(), 2);
    return subtitleView_;
  }
  const std::shared_ptr<UILabel>& detailView() {
    if (!detailView_) {
      detailView_ = fluent(std::make_shared<UILabel>())
                        .withFont(Fonts::cardSubtitle())
                        .withTextColor(Colors::textSecondary())
                        .withMaxLines(2);
    }
    return detailView_;
  }
  const std::shared_ptr<DetailStatusBarView>& statusBar() {
    if (!statusBar_) statusBar_ = std::make_shared<DetailStatusBarView>();
    return statusBar_;
  }

 private:
  void showInitials(const std::string& initials) {
    if (this->viewModel && this->viewModel->avatarViewModel.get()) {
      this->viewModel->avatarViewModel.get()->initials = initials;
    }
  }
  void showTitle(const std::string& title) { titleView()->setText(title); }
  void showSubtitle(const std::string& subtitle) {
    subtitleView()->setText(subtitle);
    subtitleView()->setHidden(subtitle.empty());
  }
  void showDetail(const std::string& detail) {
    const auto& label = detailView();
    label->setText(detail);
    label->setContentCompressionResistancePriority(
        detail.empty() ? UILayoutPriority::defaultLow() : UILayoutPriority::required(),
        NSLayoutConstraint::Axis::vertical);
    label->setHidden(detail.empty());
  }
  void showStatus(const std::string& status) { statusBar()->setStatus(status); }
  void showActive(const bool& active) {
    fluent(statusBar())
        .withStatusViewType(active ? StatusViewType::active : StatusViewType::inactive);
  }

  static std::shared_ptr<UILabel> cardLabel(const UIFont& font, const UIColor& color, int lines) {
    return fluent(std::make_shared<UILabel>())
        .withFont(font)
        .withTextColor(color)
        .withMaxLines(lines)
        .withCompressionResistance(UILayoutPriority::required(),
                                   {NSLayoutConstraint::Axis::vertical});
  }

  void avatarTapped() {
    if (!this->viewModel) return;
    const auto& avatar = this->viewModel->avatarViewModel.get();
    auto image = avatar ? avatar->avatar.get() : nullptr;
    if (!image) return;
    auto delegate = delegate_.lock();
    if (!delegate) return;
    delegate->viewAvatarDetail(this->viewModel->cardTitle.get(), image, *avatarView());
  }

  std::shared_ptr<std::weak_ptr<DetailHeaderCardView>> weakSelf_ =
      std::make_shared<std::weak_ptr<DetailHeaderCardView>>();
  std::weak_ptr<DetailHeaderCardViewDelegate> delegate_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UIButton> actionTapAvatarView_;
  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<UIStackView> contentView_;
  std::shared_ptr<UIStackView> contentTextView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
  std::shared_ptr<UILabel> detailView_;
  std::shared_ptr<DetailStatusBarView> statusBar_;
};
