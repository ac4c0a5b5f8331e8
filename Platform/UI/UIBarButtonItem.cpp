/*
 * Stores what a bar item shows and tells the bar after a change through one handler. The setters
 * here save the value first and then call changed(), so the handler reads the new state. A tap
 * ends in sendAction(), which runs the primary action or, without one, the target-action pair.
 */
#include "Platform/UI/UIBarButtonItem.h"

#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIView.h"

namespace {

// No title for the spaces, nor for add, which shows an image instead.
std::optional<std::string> systemTitle(UIBarButtonItem::SystemItem item) {
  using SystemItem = UIBarButtonItem::SystemItem;
  switch (item) {
    case SystemItem::done:
      return "Done";
    case SystemItem::cancel:
      return "Cancel";
    case SystemItem::edit:
      return "Edit";
    case SystemItem::save:
      return "Save";
    case SystemItem::close:
      return "Close";
    case SystemItem::add:
    case SystemItem::flexibleSpace:
    case SystemItem::fixedSpace:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

UIBarItem::UIBarItem() = default;
UIBarItem::~UIBarItem() = default;

void UIBarItem::changed() {
  // No handler is set while a constructor runs, so the setters called there notify nobody.
  if (changed_) changed_();
}

void UIBarItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void UIBarItem::setImage(std::shared_ptr<UIImage> image) {
  image_ = std::move(image);
  changed();
}

void UIBarItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

UIBarButtonItem::UIBarButtonItem() = default;

UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, Style style) : style_(style) {
  setTitle(std::move(title));
}

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIImage> image, Style style) : style_(style) {
  setImage(std::move(image));
}

UIBarButtonItem::UIBarButtonItem(SystemItem systemItem) : systemItem_(systemItem) {
  if (systemItem == SystemItem::done || systemItem == SystemItem::save) style_ = Style::done;
  setTitle(systemTitle(systemItem));
  if (systemItem == SystemItem::add) setImage(UIImage::systemNamed("plus"));
}

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIView> customView)
    : customView_(std::move(customView)) {}

UIBarButtonItem::~UIBarButtonItem() = default;

void UIBarButtonItem::setStyle(Style style) {
  style_ = style;
  changed();
}

void UIBarButtonItem::setCustomView(std::shared_ptr<UIView> view) {
  customView_ = std::move(view);
  changed();
}

void UIBarButtonItem::setTintColor(std::optional<UIColor> color) {
  tintColor_ = color;
  changed();
}

void UIBarButtonItem::setPrimaryAction(std::shared_ptr<UIAction> action) {
  primaryAction_ = std::move(action);
  // An empty title or a missing image in the action leaves the item's own in place. Passing null
  // drops the action but keeps the title and image taken from it.
  if (primaryAction_) {
    if (!primaryAction_->title().empty()) setTitle(primaryAction_->title());
    if (primaryAction_->image()) setImage(primaryAction_->image());
  }
  changed();
}

void UIBarButtonItem::sendAction() {
  if (!isEnabled() || isSpace()) return;
  // The action may release the last outside reference to this item, so one is held until it
  // returns. The item must therefore be owned by a shared_ptr.
  const auto keepAlive = shared_from_this();
  if (primaryAction_) {
    primaryAction_->perform(nullptr);
  } else if (invoke_) {
    invoke_(this);
  }
}
