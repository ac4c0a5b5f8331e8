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
#include "VellomarMobile/Application/ViewModelBuilder/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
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

// A row with an avatar, made by the view-model builder from the picture's
// address or from a whole avatar configuration.
class DetailPageItemAvatarViewModel : public DetailPageItemViewModel {
 public:
  DetailPageItemAvatarViewModel(ItemDependencies dependencies,
                                const std::optional<std::string>& avatarUrl);
  DetailPageItemAvatarViewModel(ItemDependencies dependencies,
                                const AvatarConfiguration& avatarConfiguration);

  std::shared_ptr<AvatarViewModel> avatarViewModel;
};
