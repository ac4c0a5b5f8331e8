#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Reactive/Published.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"

class Image;
class NetworkError;

// Where one avatar's picture is in its loading.
class AvatarState {
 public:
  enum class Case { loaded, none, loading, error };

  // Loading is over; the picture, or none when there is nothing to show.
  static AvatarState loaded(std::shared_ptr<UIImage> image) {
    return AvatarState(Case::loaded, std::move(image));
  }
  // Nothing loaded yet for the current address.
  static AvatarState none() { return AvatarState(Case::none); }
  // A download is under way.
  static AvatarState loading() { return AvatarState(Case::loading); }
  // The last download failed.
  static AvatarState error() { return AvatarState(Case::error); }

  Case kind() const { return kind_; }
  // The picture of `loaded`; null otherwise.
  const std::shared_ptr<UIImage>& loadedImage() const { return image_; }
  // The declarative image of a loaded picture; none for every other state
  // and for `loaded` without a picture.
  std::optional<Image> image() const;

  // The same case; two `loaded` states only with the same picture object
  // (or both without one).
  friend bool operator==(const AvatarState& a, const AvatarState& b) {
    return a.kind_ == b.kind_ && a.image_ == b.image_;
  }

 private:
  explicit AvatarState(Case kind, std::shared_ptr<UIImage> image = nullptr)
      : kind_(kind), image_(std::move(image)) {}
  Case kind_;
  std::shared_ptr<UIImage> image_;
};

// One avatar: its address, initials and style, and the picture loaded for
// it through the image controller.
//
// Making or configuring the model never downloads: whoever shows it calls
// loadAvatar(). A download that the image server answers with a redirect is
// followed to the new address, one hop at a time; after
// `maxRedirectHops` hops in a row the avatar ends in `error`. Everything
// happens on the main queue; `isLoading` and `isLoaded` follow `state` one
// turn of the view-model queue later.
//
// The views that show the model say so (beginShowing(), endShowing()). A
// picture loaded from `url` is kept only while a view shows it: once the
// last one stops, the model lets it go (the image cache keeps it while it
// has room) and goes back to `none`, and the next loadAvatar() takes it from
// the cache at once or loads it again; what a load brings while no view
// shows a model that was shown is let go the same way. A ready picture (the
// configuration's, or one given to loadAvatar(image)) stays.
//
// Make models with std::make_shared: a download delivers to a shared model
// only.
class AvatarViewModel : public ObservableObject,
                        public std::enable_shared_from_this<AvatarViewModel> {
 public:
  using AvatarDependencies = Dependencies<HasImageController, HasViewModelQueue>;

  // How many redirects in a row a download follows.
  static constexpr int maxRedirectHops = 10;

  AvatarViewModel(AvatarDependencies dependencies, std::optional<std::string> url);
  AvatarViewModel(AvatarDependencies dependencies, const AvatarConfiguration& configuration);
  ~AvatarViewModel() override;

  Published<AvatarState> state{this, AvatarState::none()};
  Published<std::shared_ptr<UIImage>> avatar{this, nullptr};
  Published<bool> isLoading{this, false};
  Published<bool> isLoaded{this, false};
  Published<std::optional<AvatarStyle>> style{this, std::nullopt};
  Published<std::optional<std::string>> initials{this, std::nullopt};

  // The address of the picture; a different one puts `state` back to none
  // (the old picture stays until a new one replaces it).
  const std::optional<std::string>& url() const { return url_; }
  virtual void setUrl(std::optional<std::string> url);

  // Takes over address, initials, ready picture and style.
  virtual void configure(const AvatarConfiguration& configuration);
  // Starts loading the picture of `url`, unless a load is under way or done.
  virtual void loadAvatar();
  // Shows the picture (or none) as loaded.
  virtual void loadAvatar(std::shared_ptr<UIImage> image);
  // loadAvatar(), by the owner of a model a new view is about to show:
  // where that settles at once (nothing to fetch, or the picture in the
  // image cache) the flags follow now, so that the view's first look is
  // its last and nothing changes a turn later. A download goes on as
  // loadAvatar() starts it.
  void loadAvatarForNewView();
  // loadAvatar(image), for chained set-up.
  std::shared_ptr<AvatarViewModel> withImage(std::shared_ptr<UIImage> image);

  // A view shows the picture, or no longer does.
  void beginShowing();
  void endShowing();
  int showingCount() const { return showing_; }

 private:
  // Shows the picture as loaded; `loaded` says it came from `url`.
  void showPicture(std::shared_ptr<UIImage> image, bool loaded);
  // Brings `isLoading` and `isLoaded` in line with `state`, assigning
  // only those that differ (each assignment is a change its views see).
  void updateFlags();
  // Lets a loaded picture go while no view shows the model.
  void letPictureGoIfUnseen();
  // `failure` is null for a load that finished normally.
  void loadFinished(const NetworkError* failure,
                    const std::shared_ptr<AnyCancellable::Weak>& holder);

  AvatarDependencies dependencies_;
  std::optional<std::string> url_;
  std::optional<std::string> redirectUrl_;
  int redirectHops_ = 0;
  int showing_ = 0;
  bool wasShown_ = false;
  bool pictureLoaded_ = false;
  bool followsState_ = false;
  CancellableSet imageSubscriptions_;
  CancellableSet notifierSubscriptions_;
};
