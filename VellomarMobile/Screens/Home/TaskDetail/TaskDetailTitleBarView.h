#pragma once

#include <memory>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"

// The task detail's title bar: a back chevron, the title of an open or a
// completed task, and Edit, which a completed task does not offer. Made
// with makeView<TaskDetailTitleBarView>.
class TaskDetailTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(TaskDetailTitleBarView)

 public:
  using DetailTitleBarView::DetailTitleBarView;

  std::shared_ptr<UIView> leadingView() override { return backButton(); }
  std::shared_ptr<UIView> titleView() override { return titleLabel(); }
  std::shared_ptr<UIView> trailingView() override { return trailingButton(); }

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UILabel>& titleLabel();
  const std::shared_ptr<UIButton>& trailingButton();

  // The completed task's title, or the open one's.
  void updateTaskTitle(bool completed);
  // Hides Edit.
  void updateEditTaskButton(bool hidden);

 private:
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<UIButton> trailingButton_;
};
