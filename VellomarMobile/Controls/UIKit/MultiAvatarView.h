#pragma once

#include <memory>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// The round bubble after a row of avatars that counts the people the row
// does not show ("2").
class ExtraAvatarsView : public BindableView<ExtraAvatarsViewModel> {
  UI_TYPE_NAME(ExtraAvatarsView)

 public:
  ExtraAvatarsView(std::shared_ptr<ExtraAvatarsViewModel> viewModel, AvatarStyle style,
                   CGFloat size, bool withBorder);

  // Follows the count; the view model itself is not kept in `viewModel`.
  void bind(std::shared_ptr<ExtraAvatarsViewModel> model) override;
  UIColor redactedColor() const override;

  AvatarStyle style() const { return style_; }
  const std::shared_ptr<UILabel>& initialsView() const { return initialsView_; }

 private:
  AvatarStyle style_;
  CGFloat size_;
  std::shared_ptr<UILabel> initialsView_;
};

// A group of people as one row of round avatars: at most `maxAvatars`
// avatars, then a bubble counting the rest. The row rebuilds itself, on the
// main queue, whenever the group changes; binding it loads the pictures of
// the avatars it shows. A negative spacing makes each item overlap the one
// before it. Binding another group ends the observation of the previous one.
class MultiAvatarView : public BindableView<MultiAvatarViewModel> {
  UI_TYPE_NAME(MultiAvatarView)

 public:
  MultiAvatarView(std::shared_ptr<MultiAvatarViewModel> viewModel, int maxAvatars,
                  AvatarStyle style, CGFloat size, bool withBorder,
                  CGFloat spacing = Sizes::spacingXS);
  MultiAvatarView(std::shared_ptr<MultiAvatarViewModel> viewModel, AvatarStyle style,
                  bool withBorder)
      : MultiAvatarView(std::move(viewModel), 3, style, Sizes::avatarM, withBorder) {}

  void bind(std::shared_ptr<MultiAvatarViewModel> model) override;

  int maxAvatars() const { return maxAvatars_; }
  AvatarStyle style() const { return style_; }
  const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }

 private:
  void rebuild(const std::vector<std::shared_ptr<AvatarViewModel>>& avatars);

  std::shared_ptr<UIStackView> stackView_;
  int maxAvatars_;
  AvatarStyle style_;
  CGFloat size_;
  CGFloat spacing_;
  bool border_;
};
