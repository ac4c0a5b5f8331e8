#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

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
// references are equal; an empty one equals no item.
//
//   SearchState<int, ListItemRef<TaskRow>, Filter> state = ...;
//   ListItemRef<TaskRow> row = std::make_shared<TaskRow>(...);
template <std::derived_from<ListItem> Item>
class ListItemRef {
 public:
  ListItemRef() = default;
  ListItemRef(std::shared_ptr<Item> item)  // NOLINT(google-explicit-constructor)
      : item_(std::move(item)) {}
  template <std::derived_from<Item> Other>
  ListItemRef(std::shared_ptr<Other> item)  // NOLINT(google-explicit-constructor)
      : item_(std::move(item)) {}

  const std::shared_ptr<Item>& shared() const { return item_; }
  Item* get() const { return item_.get(); }
  Item* operator->() const { return item_.get(); }
  Item& operator*() const { return *item_; }
  explicit operator bool() const { return item_ != nullptr; }

  friend bool operator==(const ListItemRef& a, const ListItemRef& b) {
    if (!a.item_ || !b.item_) return !a.item_ && !b.item_;
    return a.item_ == b.item_ || a.item_->hashValue() == b.item_->hashValue();
  }

 private:
  std::shared_ptr<Item> item_;
};

template <class Item>
struct std::hash<ListItemRef<Item>> {
  std::size_t operator()(const ListItemRef<Item>& ref) const { return ref ? ref->hashValue() : 0; }
};
