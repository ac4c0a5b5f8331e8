#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

// One avatar picture while it is fetched: the view observes an avatar view
// model, asks it to load whenever it appears, and shows what one of the
// three builders makes for the model's state: the content around a loaded
// picture, the placeholder when there is no picture (none loaded, or the
// load failed), or the loading view before and while it loads. While it is
// in its graph it shows the model (AvatarViewModel::beginShowing), which
// keeps its picture until then. It draws nothing of its own.
class REZAsyncImage : public View {
 public:
  using Content = std::function<AnyView(const Image&)>;
  using Builder = std::function<AnyView()>;

  REZAsyncImage(std::shared_ptr<AvatarViewModel> provider, Content content, Builder placeholder,
                Builder loading);

  AnyView body() const override;

 private:
  Content content_;
  Builder placeholder_;
  Builder loading_;
  ObservedObject<AvatarViewModel> provider_;
};

// The declarative round avatar: the loaded picture filling a circle of
// `height`, a spinner before and while it loads, and without a picture the
// initials (person) or the building symbol (company) on the style's
// background, with an optional ring. The initials and the style are the
// caller's, never the view model's.
class AvatarImageView : public View {
 public:
  explicit AvatarImageView(std::shared_ptr<AvatarViewModel> viewModel,
                           CGFloat height = Sizes::avatarM,
                           std::optional<std::string> initials = std::nullopt,
                           bool showBorder = false,
                           Color borderColor = DeclarativeColors::avatarBorder(),
                           AvatarStyle avatarStyle = AvatarStyle::person);

  AnyView body() const override;

  // The ring: 0 without a border; else 3 above `avatarM`, 2 above
  // `avatarXS`, 1 up to `avatarXS`.
  static CGFloat ringWidth(CGFloat height, bool showBorder);

  std::shared_ptr<AvatarViewModel> viewModel;
  CGFloat height;
  std::optional<std::string> initials;
  bool showBorder;
  Color borderColor;
  AvatarStyle avatarStyle;
};
