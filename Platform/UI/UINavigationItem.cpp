/*
 * Stores what a navigation bar shows for one controller and reports edits through a single
 * optional change handler. Each setter writes its field first and then notifies, so a handler that
 * reads the item back sees the new value. Values are not compared, so setting an equal one
 * notifies again. The single-button accessors are views onto the left and right lists, not
 * separate state.
 */
#include "Platform/UI/UINavigationItem.h"

#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIView.h"

UINavigationItem::UINavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}

UINavigationItem::~UINavigationItem() = default;

void UINavigationItem::changed() {
  // Without a handler the edit is just stored.
  if (changed_) changed_();
}

void UINavigationItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view) {
  titleView_ = std::move(view);
  changed();
}

void UINavigationItem::setLeftBarButtonItems(Items items, bool) {
  leftItems_ = std::move(items);
  changed();
}

void UINavigationItem::setRightBarButtonItems(Items items, bool) {
  rightItems_ = std::move(items);
  changed();
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::leftBarButtonItem() const {
  return leftItems_.empty() ? nullptr : leftItems_.front();
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
  // Replaces the whole left list, not just its first entry; null empties it, so the getter then
  // returns null.
  setLeftBarButtonItems(item ? Items{std::move(item)} : Items{}, animated);
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::rightBarButtonItem() const {
  return rightItems_.empty() ? nullptr : rightItems_.front();
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
  setRightBarButtonItems(item ? Items{std::move(item)} : Items{}, animated);
}

void UINavigationItem::setLeftItemsSupplementBackButton(bool supplements) {
  leftItemsSupplementBackButton_ = supplements;
  changed();
}

void UINavigationItem::setHidesBackButton(bool hides, bool) {
  hidesBackButton_ = hides;
  changed();
}

void UINavigationItem::setBackButtonTitle(std::optional<std::string> title) {
  backButtonTitle_ = std::move(title);
  changed();
}

void UINavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode) {
  largeTitleDisplayMode_ = mode;
  changed();
}
