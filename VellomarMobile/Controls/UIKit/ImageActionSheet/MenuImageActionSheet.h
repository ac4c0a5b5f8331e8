#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIViewController.h"

// One row of an image action sheet: its text (already localised), its icon
// and what it runs once the sheet has closed. A row without a title is not
// shown; a row without an action only closes the sheet.
class MenuAlertAction {
 public:
  MenuAlertAction(std::optional<std::string> title, std::shared_ptr<UIImage> icon,
                  std::function<void()> action)
      : title(std::move(title)), icon(std::move(icon)), action(std::move(action)) {}

  const std::optional<std::string> title;
  const std::shared_ptr<UIImage> icon;
  const std::function<void()> action;

  // Same title and the same icon object; the action is not compared.
  friend bool operator==(const MenuAlertAction& a, const MenuAlertAction& b) {
    return a.title == b.title && a.icon == b.icon;
  }
};

class MenuActionSheetViewController;

// A bottom sheet of rows (an icon and a text each) under an optional title,
// with a separate cancel button, over a dimmed screen:
//
//   auto sheet = std::make_shared<MenuImageActionSheet>("Add Document");
//   sheet->add(MenuAlertAction("Take Photo", UIImage::named("icon-camera"), [=] {...}));
//   sheet->show();
//
// Rows show in the order they were added; rows added after show() do not
// appear. A tap on a row closes the sheet and then runs the row's action; a
// tap on the cancel button or anywhere outside the rows only closes it. The
// caller need not keep the sheet: the presentation holds it while it is on
// screen.
class MenuImageActionSheet : public UIViewController {
  UI_TYPE_NAME(MenuImageActionSheet)

 public:
  using Action = MenuAlertAction;

  MenuImageActionSheet();
  explicit MenuImageActionSheet(std::optional<std::string> title);

  void add(MenuAlertAction action);
  void add(std::shared_ptr<MenuAlertAction> action);
  // Builds the views and presents the sheet from the root view controller
  // of the application's first window; without one nothing shows.
  void show();

  const std::vector<std::shared_ptr<MenuAlertAction>>& actions() const { return actions_; }
  const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }
  const std::shared_ptr<UIButton>& cancelButton() const { return cancelButton_; }
  std::shared_ptr<MenuActionSheetViewController> presenterView() const {
    return presenterView_.lock();
  }

  // Closes the sheet and its dimming, then runs `completion`.
  void dismissSheet(std::function<void()> completion);

 private:
  void configureView();
  void addActionsBackgroundView();
  std::shared_ptr<UILabel> getLabel() const;
  void addActionSheetInfo();
  void addActions();
  void addAction(const std::shared_ptr<MenuAlertAction>& action);
  void addSeparator(UIStackView& stack);
  void addCancelButton();
  void cancelAction();

  std::optional<std::string> alertTitle_;
  std::shared_ptr<UIView> containerView_;
  std::shared_ptr<UIButton> cancelButton_;
  // Weak: the presenter holds the sheet, and the two are let go together
  // once both are dismissed.
  std::weak_ptr<MenuActionSheetViewController> presenterView_;
  std::vector<std::shared_ptr<MenuAlertAction>> actions_;
  std::shared_ptr<UIStackView> stackView_;
};

// The invisible full-screen controller under an image action sheet: once on
// screen it dims and presents the sheet.
class MenuActionSheetViewController : public UIViewController {
  UI_TYPE_NAME(MenuActionSheetViewController)

 public:
  explicit MenuActionSheetViewController(std::shared_ptr<MenuImageActionSheet> actionSheet)
      : actionSheet(std::move(actionSheet)) {}

  void viewDidAppear(bool animated) override;
  // Fades the dimming out.
  void removeBackground();

  const std::shared_ptr<MenuImageActionSheet> actionSheet;
};
