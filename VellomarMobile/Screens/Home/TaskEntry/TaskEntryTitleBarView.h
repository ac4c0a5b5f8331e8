#pragma once

#include <memory>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"

// The task editor's title bar: Cancel at the leading edge, the form's title
// in the middle and the save button (Create or Save) at the trailing edge,
// which gives way to a spinner while a save is in flight. The titles are
// read from the view model once. Made with makeView<TaskEntryTitleBarView>.
class TaskEntryTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(TaskEntryTitleBarView)

 public:
  using DetailTitleBarView::DetailTitleBarView;

  std::shared_ptr<UIView> leadingView() override { return backButton(); }
  std::shared_ptr<UIView> titleView() override { return titleLabel(); }
  std::shared_ptr<UIView> trailingView() override { return trailingButton(); }

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UILabel>& titleLabel();
  const std::shared_ptr<ActionLoadingButton>& trailingButton();

  // Enables the save button.
  void enableSave(bool enabled);
  // A spinner in the save button's place while busy.
  void updateActionState(bool busy);

 private:
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<ActionLoadingButton> trailingButton_;
};
