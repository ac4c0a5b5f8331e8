#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

#include <iostream>
#include <utility>

#include "Platform/DeclarativeUI/Image.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"

std::optional<Image> AvatarState::image() const {
  if (kind_ != Case::loaded || !image_) return std::nullopt;
  return Image(image_);
}

AvatarViewModel::AvatarViewModel(AvatarDependencies dependencies, std::optional<std::string> url)
    : dependencies_(std::move(dependencies)) {
  configure({.url = std::move(url), .initials = initials.get()});
}

AvatarViewModel::AvatarViewModel(AvatarDependencies dependencies,
                                 const AvatarConfiguration& configuration)
    : dependencies_(std::move(dependencies)) {
  configure(configuration);
}

// The subscriptions go first, so that no delivery reaches a model that is
// being taken apart.
AvatarViewModel::~AvatarViewModel() {
  notifierSubscriptions_.clear();
  imageSubscriptions_.clear();
}

void AvatarViewModel::setUrl(std::optional<std::string> url) {
  if (url != url_) state = AvatarState::none();
  url_ = std::move(url);
}

void AvatarViewModel::configure(const AvatarConfiguration& configuration) {
  setUrl(configuration.url);
  initials = configuration.initials;
  if (configuration.avatar) loadAvatar(configuration.avatar);
  style = configuration.style;
  // One subscription for the model's life, however often it is configured
  // again. It belongs to this model and ends with it: a cancelled
  // subscription delivers nothing more, so `this` is safe here.
  if (followsState_) return;
  followsState_ = true;
  state.publisher()
      .receive(dependencies_.get<HasViewModelQueue>().viewModelQueue())
      .sink([this](const AvatarState&) { updateFlags(); })
      .store(notifierSubscriptions_);
}

// From the state as it is when the delivery comes: the deliveries of the
// states it passed through meanwhile change nothing.
void AvatarViewModel::updateFlags() {
  const AvatarState current = state.get();
  const bool loading = current.kind() == AvatarState::Case::loading;
  const bool loaded = current == AvatarState::loaded(avatar.get());
  if (isLoading.get() != loading) isLoading = loading;
  if (isLoaded.get() != loaded) isLoaded = loaded;
}

void AvatarViewModel::loadAvatarForNewView() {
  loadAvatar();
  if (state.get().kind() == AvatarState::Case::loaded) updateFlags();
}

void AvatarViewModel::loadAvatar() {
  // The state too, not only the flags that follow it a turn later: a second
  // call in the same turn starts no second download.
  if (isLoading.get() || isLoaded.get() || state.get().kind() == AvatarState::Case::loading) return;
  if (!url_ || url_->empty()) {
    loadAvatar(nullptr);
    return;
  }
  const auto address = URL::fromString(*url_);
  if (!address) return;
  const auto imageController = dependencies_.get<HasImageController>().imageController();
  if (auto cached = imageController->getImageFromCache(*address)) {
    showPicture(std::move(cached), true);
    return;
  }
  state = AvatarState::loading();
  // The load names its own subscription weakly, to drop it when done: only
  // `imageSubscriptions_` keeps it.
  auto holder = std::make_shared<AnyCancellable::Weak>();
  auto weak = weak_from_this();
  // What arrives for an address the model has left (given another one
  // meanwhile) is dropped.
  auto cancellable =
      imageController->loadImagePublisher(*address)
          .receive(dependencies_.get<HasViewModelQueue>().viewModelQueue())
          .sink(
              [weak, holder,
               asked = *url_](const Subscribers::Completion<NetworkError>& completion) {
                auto self = weak.lock();
                if (!self) return;
                const bool current = self->url_ == asked;
                self->loadFinished(
                    completion.isFailure() && current ? &completion.error() : nullptr, holder);
              },
              [weak, asked = *url_](const std::shared_ptr<UIImage>& image) {
                auto self = weak.lock();
                if (!self || self->url_ != asked) return;
                self->showPicture(image, true);
                self->letPictureGoIfUnseen();
              });
  *holder = cancellable.weak();
  cancellable.store(imageSubscriptions_);
}

void AvatarViewModel::loadFinished(const NetworkError* failure,
                                   const std::shared_ptr<AnyCancellable::Weak>& holder) {
  if (failure) {
    pictureLoaded_ = false;
    avatar = nullptr;
    const auto* redirect = failure->as<NetworkError::Redirect>();
    // A relative target is taken against the address that answered; one
    // that is no address at all ends the load in error.
    const auto from = url_ ? URL::fromString(*url_) : std::nullopt;
    const auto target =
        redirect && from ? URL::fromString(redirect->location, *from) : std::nullopt;
    if (target && redirectHops_ < maxRedirectHops) {
      redirectUrl_ = target->absoluteString();
    } else {
      redirectHops_ = 0;
      state = AvatarState::error();
    }
  }
  if (auto kept = holder->lock()) imageSubscriptions_.erase(*kept);
  if (!redirectUrl_) return;
  const std::string location = *std::exchange(redirectUrl_, std::nullopt);
  ++redirectHops_;
  setUrl(location);
  // A redirect to the same address asks again (until the hop limit).
  if (state.get().kind() == AvatarState::Case::loading) state = AvatarState::none();
  std::cout << "Loading image from redirect: " << location << std::endl;
  // Queued behind the delivery of `none`, so the flags are down again when
  // it runs; it keeps the model until then.
  DispatchQueue::main().async([self = shared_from_this()] { self->loadAvatar(); });
}

void AvatarViewModel::loadAvatar(std::shared_ptr<UIImage> image) {
  showPicture(std::move(image), false);
}

void AvatarViewModel::showPicture(std::shared_ptr<UIImage> image, bool loaded) {
  redirectHops_ = 0;
  pictureLoaded_ = loaded && image;
  avatar = image;
  state = AvatarState::loaded(std::move(image));
}

void AvatarViewModel::beginShowing() {
  ++showing_;
  wasShown_ = true;
}

void AvatarViewModel::endShowing() {
  if (showing_ > 0) --showing_;
  letPictureGoIfUnseen();
}

void AvatarViewModel::letPictureGoIfUnseen() {
  if (!wasShown_ || showing_ > 0 || !pictureLoaded_) return;
  if (state.get().kind() != AvatarState::Case::loaded) return;
  pictureLoaded_ = false;
  avatar = nullptr;
  state = AvatarState::none();
  // At once, not a turn later: the next loadAvatar() asks again.
  isLoaded = false;
}

std::shared_ptr<AvatarViewModel> AvatarViewModel::withImage(std::shared_ptr<UIImage> image) {
  loadAvatar(std::move(image));
  return shared_from_this();
}
