#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "VellomarMobile/Application/ListItemSource.h"

// One row of a list: an object whose hash value is its identity (two rows
// are the same row exactly when their hash values are equal), and which may
// stand in for a row whose record is not loaded yet (a placeholder, drawn as
// a skeleton).
class ListItem {
 public:
  virtual ~ListItem() = default;

  virtual bool isPlaceholder() const = 0;
  virtual void setIsPlaceholder(bool isPlaceholder) = 0;
  // Equal for the same row, different for different rows.
  virtual std::size_t hashValue() const = 0;
};

// A shared list item as a list state holds it: it points to the item and
// compares by the items' hash values, so that states, their differences
// and selections match rows as the items themselves say. Two empty
// references are equal; an empty one equals no item. A reference may
// instead hold a source that makes its item when it is first read
// (ListItemSource): such a row is its source, and equals only references
// to the same source, made or not.
//
//   SearchState<int, ListItemRef<TaskRow>, Filter> state = ...;
//   ListItemRef<TaskRow> row = std::make_shared<TaskRow>(...);
template <std::derived_from<ListItem> Item>
class ListItemRef {
 public:
  using Source = ListItemSource<Item>;

  ListItemRef() = default;
  ListItemRef(std::shared_ptr<Item> item)  // NOLINT(google-explicit-constructor)
      : item_(std::move(item)) {}
  template <std::derived_from<Item> Other>
  ListItemRef(std::shared_ptr<Other> item)  // NOLINT(google-explicit-constructor)
      : item_(std::move(item)) {}
  template <std::derived_from<Source> Other>
  ListItemRef(std::shared_ptr<Other> source)  // NOLINT(google-explicit-constructor)
      : source_(std::move(source)) {}

  // The item; a source's is made here if it was not yet.
  const std::shared_ptr<Item>& shared() const { return source_ ? source_->item() : item_; }
  Item* get() const { return shared().get(); }
  Item* operator->() const { return get(); }
  Item& operator*() const { return *get(); }
  explicit operator bool() const { return source_ != nullptr || item_ != nullptr; }

  // The source of a row made when first read; none for an item held as it
  // is.
  const std::shared_ptr<Source>& source() const { return source_; }

  friend bool operator==(const ListItemRef& a, const ListItemRef& b) {
    if (a.source_ || b.source_) return a.source_ == b.source_;
    if (!a.item_ || !b.item_) return !a.item_ && !b.item_;
    return a.item_ == b.item_ || a.item_->hashValue() == b.item_->hashValue();
  }

 private:
  std::shared_ptr<Item> item_;
  std::shared_ptr<Source> source_;
};

template <class Item>
struct std::hash<ListItemRef<Item>> {
  std::size_t operator()(const ListItemRef<Item>& ref) const {
    if (ref.source()) return std::hash<const void*>{}(ref.source().get());
    return ref ? ref->hashValue() : 0;
  }
};
