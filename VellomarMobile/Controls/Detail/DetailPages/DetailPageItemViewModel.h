#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Published.h"
#include "Platform/UI/CGGeometry.h"
#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"

class AvatarViewModel;
class ViewModelBuilder;

// The base of every row of a list page and of every item a page can
// select. An item is its own identity: two items are equal exactly when
// their hash values are, which is the object itself unless a subclass
// hashes its content (hashValue()) to match rows by what they show.
//
// Items are shared (std::make_shared) and, in a list state, held as
// ListItemRef<Item>. Used on the main thread.
class DetailPageItemViewModel : public ObservableObject,
                                public ListItem,
                                public std::enable_shared_from_this<DetailPageItemViewModel> {
 public:
  // The composition root: the view-model builder, and the avatar part of
  // it that rows with avatars ask.
  using ItemDependencies = Dependencies<HasViewModelBuilder, AvatarViewModelBuilder>;

  explicit DetailPageItemViewModel(ItemDependencies dependencies);

  const ItemDependencies dependencies;
  // Observations that live as long as the item, and work in flight.
  CancellableSet notifierSubscriptions;
  CancellableSet dataSubscriptions;

  // The factory of further view models, read anew on every call.
  std::shared_ptr<ViewModelBuilder> viewModelBuilder() const;
  AvatarViewModelBuilder& avatarViewModelBuilder() const;

  bool isPlaceholder() const override { return isPlaceholder_; }
  void setIsPlaceholder(bool isPlaceholder) override { isPlaceholder_ = isPlaceholder; }

  // The object's identity.
  const void* id() const { return this; }
  // The identity's hash; subclasses that match rows by content hash that.
  std::size_t hashValue() const override { return std::hash<const void*>{}(id()); }

  friend bool operator==(const DetailPageItemViewModel& a, const DetailPageItemViewModel& b) {
    return a.hashValue() == b.hashValue();
  }

 private:
  bool isPlaceholder_ = false;
};

// Makes the skeleton row of a record not loaded yet, from the row's index;
// none when it has none to offer.
using DetailPagePlaceholderCreator =
    std::function<std::shared_ptr<DetailPageItemViewModel>(std::int64_t)>;

// A row that says a list is loading, with an optional message. Its `id` is
// a label of its own and takes no part in its identity.
class DetailPageLoadingItemViewModel : public DetailPageItemViewModel {
 public:
  explicit DetailPageLoadingItemViewModel(ItemDependencies dependencies)
      : DetailPageItemViewModel(std::move(dependencies)) {}

  UUID id;
  Published<std::optional<std::string>> message{this, std::nullopt};
};

// The row after a list's last one, taking `contentHeight` points. Its `id`
// takes no part in its identity.
class DetailPageEndItemViewModel : public DetailPageItemViewModel {
 public:
  explicit DetailPageEndItemViewModel(ItemDependencies dependencies)
      : DetailPageItemViewModel(std::move(dependencies)) {}

  UUID id;
  Published<CGFloat> contentHeight{this, 0};
};

// A row with an avatar, described by the picture's address or by a whole
// avatar configuration. The row does not keep the avatar's view model: it is
// made when the row is first shown (avatarViewModel()), and kept only while
// something else holds it (the row's view, a screen opened from the row);
// asked again after that, a new one is made, whose load takes the picture
// from the image cache or asks for it again. A row out of view thus keeps
// neither a view model nor a picture.
class DetailPageItemAvatarViewModel : public DetailPageItemViewModel {
 public:
  DetailPageItemAvatarViewModel(ItemDependencies dependencies,
                                const std::optional<std::string>& avatarUrl);
  DetailPageItemAvatarViewModel(ItemDependencies dependencies,
                                AvatarConfiguration avatarConfiguration);

  // The avatar's view model held now, else a new one of avatarConfiguration().
  std::shared_ptr<AvatarViewModel> avatarViewModel() const;
  // What the avatar shows; a row that keeps the parts itself describes it.
  virtual AvatarConfiguration avatarConfiguration() const {
    return avatarConfiguration_ ? *avatarConfiguration_ : AvatarConfiguration{};
  }

 protected:
  // For a row that describes its avatar itself (avatarConfiguration()).
  explicit DetailPageItemAvatarViewModel(ItemDependencies dependencies)
      : DetailPageItemViewModel(std::move(dependencies)) {}

 private:
  // The description it was given; none for a row that describes its
  // avatar itself, which then keeps no copy (a long list's rows mostly do).
  std::unique_ptr<const AvatarConfiguration> avatarConfiguration_;
  mutable std::weak_ptr<AvatarViewModel> avatarViewModel_;
};
