#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Reactive/Cancellable.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"

class AvatarView;
class DetailHeaderCardViewDelegate;
class DetailHeaderCardViewModel;
class DetailStatusBarView;
class UIButton;
class UILabel;
class UIStackView;
class UIView;

// The parts of a header card (DetailHeaderCardView) and what they show of
// its view model, whatever the view model's own type: the avatar inside
// its tap button, the title, subtitle and detail lines and the status
// pill, laid out inside the card's 16-point margins. Main thread only.
class DetailHeaderCardContent : public std::enable_shared_from_this<DetailHeaderCardContent> {
 public:
  // The parts laid out inside `card`, the avatar made in `avatarStyle`.
  static std::shared_ptr<DetailHeaderCardContent> make(UIView& card, AvatarStyle avatarStyle);
  ~DetailHeaderCardContent();

  // The card's bindings, dropped when it binds again.
  CancellableSet notifierSubscriptions;

  const std::weak_ptr<DetailHeaderCardViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<DetailHeaderCardViewDelegate> delegate);

  // What shows the record: the avatar, the three lines and the pill's text.
  std::vector<Redactable> redactables() const;

  // Shows `model` from now on (an earlier model's bindings are dropped) and
  // starts its avatar's download.
  void bind(std::shared_ptr<DetailHeaderCardViewModel> model);

  const std::shared_ptr<UIStackView>& containerView() const { return containerView_; }
  const std::shared_ptr<UIButton>& actionTapAvatarView() const { return actionTapAvatarView_; }
  const std::shared_ptr<AvatarView>& avatarView() const { return avatarView_; }
  const std::shared_ptr<UIStackView>& contentView() const { return contentView_; }
  const std::shared_ptr<UIStackView>& contentTextView() const { return contentTextView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }
  const std::shared_ptr<UILabel>& detailView() const { return detailView_; }
  const std::shared_ptr<DetailStatusBarView>& statusBar() const { return statusBar_; }

 private:
  DetailHeaderCardContent();
  void build(UIView& card, AvatarStyle avatarStyle);

  void showInitials(const std::string& initials);
  void showSubtitle(const std::string& subtitle);
  void showDetail(const std::string& detail);
  void showActive(const bool& active);
  void avatarTapped();

  std::shared_ptr<DetailHeaderCardViewModel> model_;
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
