#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIColor.h"
#include "Platform/UI/UIControl.h"

class UIImage;
class UIView;

// What a bar shows for one item: a title, an image, a tag. A reference type:
// hold it in a std::shared_ptr. The bar showing an item follows its changes.
class UIBarItem : public NSObject {
 public:
  UIBarItem();
  ~UIBarItem() override;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::shared_ptr<UIImage>& image() const { return image_; }
  void setImage(std::shared_ptr<UIImage> image);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  const std::optional<std::string>& accessibilityIdentifier() const { return identifier_; }
  void setAccessibilityIdentifier(std::optional<std::string> identifier) {
    identifier_ = std::move(identifier);
  }

  // Called by the bar that shows the item when the item changes.
  void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

 protected:
  void changed();

 private:
  std::optional<std::string> title_;
  std::shared_ptr<UIImage> image_;
  int tag_ = 0;
  bool enabled_ = true;
  std::optional<std::string> identifier_;
  std::function<void()> changed_;
};

// A button of a navigation bar or a toolbar: a title or an image (or a view
// of its own) with an action.
class UIBarButtonItem : public UIBarItem {
 public:
  enum class Style { plain, done };
  // The items the platform draws itself; the spaces lay out a toolbar.
  enum class SystemItem { done, cancel, edit, save, add, flexibleSpace, fixedSpace, close };

  UIBarButtonItem();
  UIBarButtonItem(std::optional<std::string> title, Style style);
  UIBarButtonItem(std::shared_ptr<UIImage> image, Style style);
  explicit UIBarButtonItem(SystemItem systemItem);
  explicit UIBarButtonItem(std::shared_ptr<UIView> customView);
  ~UIBarButtonItem() override;

  Style style() const { return style_; }
  void setStyle(Style style);
  const std::optional<SystemItem>& systemItem() const { return systemItem_; }
  const std::shared_ptr<UIView>& customView() const { return customView_; }
  void setCustomView(std::shared_ptr<UIView> view);
  const std::optional<UIColor>& tintColor() const { return tintColor_; }
  void setTintColor(std::optional<UIColor> color);

  // The action run when the item is tapped (replaces the target-action).
  const std::shared_ptr<UIAction>& primaryAction() const { return primaryAction_; }
  void setPrimaryAction(std::shared_ptr<UIAction> action);
  // The target-action pair: `action` is called on `target` while it exists.
  template <class T>
  void setTarget(const std::shared_ptr<T>& target, void (T::*action)(UIBarButtonItem* sender)) {
    invoke_ = [weak = std::weak_ptr<T>(target), action](UIBarButtonItem* sender) {
      if (const auto strong = weak.lock()) (strong.get()->*action)(sender);
    };
  }
  // Runs the item's action, as a tap on it does (nothing while disabled).
  void sendAction();

  bool isSpace() const {
    return systemItem_ == SystemItem::flexibleSpace || systemItem_ == SystemItem::fixedSpace;
  }

 private:
  Style style_ = Style::plain;
  std::optional<SystemItem> systemItem_;
  std::shared_ptr<UIView> customView_;
  std::optional<UIColor> tintColor_;
  std::shared_ptr<UIAction> primaryAction_;
  std::function<void(UIBarButtonItem*)> invoke_;
};
