#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardContent.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

class UIImage;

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
      : Base(std::move(viewModel)), content_(DetailHeaderCardContent::make(*this, avatarStyle())) {}

  // The style the avatar is made with.
  virtual AvatarStyle avatarStyle() const { return AvatarStyle::person; }
  virtual std::shared_ptr<UIImage> defaultAvatar() const { return nullptr; }

  const std::weak_ptr<DetailHeaderCardViewDelegate>& delegate() const {
    return content_->delegate();
  }
  void setDelegate(std::weak_ptr<DetailHeaderCardViewDelegate> delegate) {
    content_->setDelegate(std::move(delegate));
  }

  // What shows the record: the avatar (inside its tap button), the three
  // lines and the pill's text. The background and the stacks stay.
  std::vector<Redactable> redactables() const override { return content_->redactables(); }

  void bind(std::shared_ptr<ViewModel> model) override {
    Base::bind(model);
    content_->bind(std::move(model));
    this->setNeedsLayout();
    this->layoutIfNeeded();
  }

  // MARK: Parts

  const std::shared_ptr<UIStackView>& containerView() { return content_->containerView(); }
  const std::shared_ptr<UIButton>& actionTapAvatarView() { return content_->actionTapAvatarView(); }
  const std::shared_ptr<AvatarView>& avatarView() { return content_->avatarView(); }
  const std::shared_ptr<UIStackView>& contentView() { return content_->contentView(); }
  const std::shared_ptr<UIStackView>& contentTextView() { return content_->contentTextView(); }
  const std::shared_ptr<UILabel>& titleView() { return content_->titleView(); }
  const std::shared_ptr<UILabel>& subtitleView() { return content_->subtitleView(); }
  const std::shared_ptr<UILabel>& detailView() { return content_->detailView(); }
  const std::shared_ptr<DetailStatusBarView>& statusBar() { return content_->statusBar(); }

 private:
  std::shared_ptr<DetailHeaderCardContent> content_;
};
