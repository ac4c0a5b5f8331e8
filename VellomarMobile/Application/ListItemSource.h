#pragma once

#include <memory>

// A row of a list whose item is made when it is first read, for a list that
// holds many more records than it shows: the record stays with the source
// and the item (a view model with its subscriptions) is made for the rows
// the table asks for. Once made, the item is kept: every reference to the
// source reads the same object. Main thread only, as the lists that hold
// them.
template <class Item>
class ListItemSource {
 public:
  virtual ~ListItemSource() = default;

  // The item, made on the first call; none when it cannot be made.
  const std::shared_ptr<Item>& item() {
    if (!item_ && !tried_) {
      tried_ = true;
      item_ = makeItem();
    }
    return item_;
  }
  // Whether the item has been made.
  bool isMade() const { return item_ != nullptr; }

 protected:
  virtual std::shared_ptr<Item> makeItem() = 0;

 private:
  std::shared_ptr<Item> item_;
  bool tried_ = false;
};
