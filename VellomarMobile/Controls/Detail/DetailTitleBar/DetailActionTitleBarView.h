#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"

class ActionLoadingButton;

// What an action title bar shows: its leading button (the back chevron, or
// a text such as "Cancel"), its title and its action's title ("Edit",
// "Save"), all ready to show.
struct DetailActionTitleBar {
  std::optional<std::string> leadingTitle;  // none: the back chevron
  std::string title;
  std::string actionTitle;
};

// A screen's title bar with a leading button, a title and one action at the
// trailing edge, which can be disabled, hidden, or give way to a spinner
// while the action is in flight. The buttons report to the view model's
// leading and trailing taps. Made with makeView<DetailActionTitleBarView>(
// viewModel, description).
class DetailActionTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(DetailActionTitleBarView)

 public:
  DetailActionTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel,
                           DetailActionTitleBar description);

  std::shared_ptr<UIView> leadingView() override { return backButton(); }
  std::shared_ptr<UIView> titleView() override { return titleLabel(); }
  std::shared_ptr<UIView> trailingView() override;

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UILabel>& titleLabel();
  const std::shared_ptr<ActionLoadingButton>& trailingButton();

  void setTitle(const std::string& title);
  void enableAction(bool enabled);
  void hideAction(bool hidden);
  // A spinner in the action's place while busy.
  void updateActionState(bool busy);

 private:
  DetailActionTitleBar description_;
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<ActionLoadingButton> trailingButton_;
};
