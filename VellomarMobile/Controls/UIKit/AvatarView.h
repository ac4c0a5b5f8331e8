#pragma once

#include <memory>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIFont.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

// The rules every view-based avatar follows: its circle, ring, initials
// font, background and placeholder picture.
namespace AvatarLook {

// Half the size, for both styles.
CGFloat cornerRadius(AvatarStyle style, CGFloat size);
// The ring: 0 when not showing; else 5 above `avatarM`, 3 above `avatarXS`,
// 2 up to `avatarXS`.
CGFloat borderWidth(CGFloat size, bool showing = true);
// size / 2 at weight 500 from `avatarM` up, size / 2.5 at weight 400 below.
UIFont font(CGFloat size);
// `avatarBackground` for a person, `companyAvatarBackground` for a company.
const UIColor& backgroundColor(AvatarStyle style);
// The "building" symbol in `textInverse`.
std::shared_ptr<UIImage> defaultCompanyAvatar();
// The placeholder picture of a style: the company picture for both.
std::shared_ptr<UIImage> defaultAvatar(AvatarStyle style);

}  // namespace AvatarLook

// The round avatar of lists, headers and forms: the picture of its avatar
// view model once there is one, else the initials (person) or the building
// picture (company) on the style's background, with a spinner while the
// picture loads. It loads nothing itself; whoever owns the view model calls
// loadAvatar(). It shows its view model (AvatarViewModel::beginShowing)
// while bound to it: binding another view model ends the observation of the
// previous one and its showing, and unbind() ends both with none after, so
// that a view model no view shows lets its loaded picture go; the view then
// holds no picture either.
class AvatarView : public BindableView<AvatarViewModel> {
  UI_TYPE_NAME(AvatarView)

 public:
  AvatarView(std::shared_ptr<AvatarViewModel> viewModel, AvatarStyle style, CGFloat size,
             bool withBorder);
  ~AvatarView() override;

  static std::shared_ptr<AvatarView> personAvatar(std::shared_ptr<AvatarViewModel> viewModel,
                                                  CGFloat size, bool withBorder);
  static std::shared_ptr<AvatarView> companyAvatar(std::shared_ptr<AvatarViewModel> viewModel,
                                                   CGFloat size);

  void bind(std::shared_ptr<AvatarViewModel> model) override;
  // Shows no view model: the picture goes, the placeholder of the last
  // style shows, and the spinner stops.
  void unbind();
  UIColor redactedColor() const override;
  CGSize intrinsicContentSize() const override { return {size_, size_}; }

  AvatarStyle style() const { return style_; }
  CGFloat size() const { return size_; }
  const std::shared_ptr<UIImageView>& defaultAvatarView() const { return defaultAvatarView_; }
  const std::shared_ptr<UILabel>& initialsView() const { return initialsView_; }
  const std::shared_ptr<UIImageView>& avatarView() const { return avatarView_; }
  const std::shared_ptr<UIActivityIndicatorView>& progressView() const { return progressView_; }

 private:
  void updateAvatarView(AvatarStyle style);

  AvatarStyle style_;
  // The style whose placeholder picture defaultAvatarView_ shows.
  AvatarStyle pictureStyle_;
  CGFloat size_;
  std::shared_ptr<UIImageView> defaultAvatarView_;
  std::shared_ptr<UILabel> initialsView_;
  std::shared_ptr<UIImageView> avatarView_;
  std::shared_ptr<UIActivityIndicatorView> progressView_;
};
