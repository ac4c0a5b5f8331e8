#pragma once

#include <memory>
#include <string_view>

class UIView;

// Something layout constraints tie together: a view or a layout guide.
//
// Anchors and constraints refer to an item through its handle, which is valid
// from the item's construction on and reads null once the item is destroyed,
// so a constraint kept beyond its views never points at freed memory.
class LayoutItem {
 public:
  struct Handle {
    LayoutItem* item;
  };

  LayoutItem() : handle_(std::make_shared<Handle>(Handle{this})) {}
  virtual ~LayoutItem() { handle_->item = nullptr; }
  LayoutItem(const LayoutItem&) = delete;
  LayoutItem& operator=(const LayoutItem&) = delete;

  const std::shared_ptr<Handle>& layoutHandle() const { return handle_; }

  // The view whose tree the item is part of: a view itself, a guide's view.
  virtual UIView* owningView() const = 0;
  // The name constraint descriptions use for the item.
  virtual std::string_view itemTypeName() const = 0;

 private:
  std::shared_ptr<Handle> handle_;
};
