#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/NSObject.h"

class UIBarButtonItem;
class UIView;

// What a navigation bar shows while a controller is on top of the stack: a
// title or a title view, the buttons on each side, whether the back button
// shows, and how the title may grow large. Every controller has one
// (UIViewController::navigationItem); the bar follows its changes.
class UINavigationItem : public NSObject {
 public:
  enum class LargeTitleDisplayMode { automatic, always, never };
  using Items = std::vector<std::shared_ptr<UIBarButtonItem>>;

  explicit UINavigationItem(std::optional<std::string> title = std::nullopt);
  ~UINavigationItem() override;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  // Shown instead of the title, centred in the bar.
  const std::shared_ptr<UIView>& titleView() const { return titleView_; }
  void setTitleView(std::shared_ptr<UIView> view);

  const Items& leftBarButtonItems() const { return leftItems_; }
  void setLeftBarButtonItems(Items items, bool animated = false);
  const Items& rightBarButtonItems() const { return rightItems_; }
  void setRightBarButtonItems(Items items, bool animated = false);
  std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const;
  void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);
  std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const;
  void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);
  // Whether the back button also shows beside the left items.
  bool leftItemsSupplementBackButton() const { return leftItemsSupplementBackButton_; }
  void setLeftItemsSupplementBackButton(bool supplements);

  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides, bool animated = false);
  // The back button's title while this item is under the top one.
  const std::optional<std::string>& backButtonTitle() const { return backButtonTitle_; }
  void setBackButtonTitle(std::optional<std::string> title);

  LargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleDisplayMode_; }
  void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

  // Called by the bar that shows the item when the item changes.
  void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

 private:
  void changed();

  std::optional<std::string> title_;
  std::shared_ptr<UIView> titleView_;
  Items leftItems_;
  Items rightItems_;
  bool leftItemsSupplementBackButton_ = false;
  bool hidesBackButton_ = false;
  std::optional<std::string> backButtonTitle_;
  LargeTitleDisplayMode largeTitleDisplayMode_ = LargeTitleDisplayMode::automatic;
  std::function<void()> changed_;
};
