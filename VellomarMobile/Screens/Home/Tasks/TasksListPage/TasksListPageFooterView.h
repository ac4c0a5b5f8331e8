#pragma once

#include <memory>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewModel.h"

// The view under the last task of the day: an illustration, a title, a
// subtitle and an outlined button in a centred column. A day without tasks
// (by the totals the service reported) shows the empty-day title under the
// tall illustration; a day with tasks shows the page's footer caption under
// the short one; after a failed load it says so, under the tall one, and
// that a pull-down tries again. The button runs the page's footer action
// (the Tasks tab moves to the next day). The page hides the footer while a
// search runs.
class TasksListPageFooterView : public BindableView<TasksListPageViewModel> {
  UI_TYPE_NAME(TasksListPageFooterView)

 public:
  explicit TasksListPageFooterView(std::shared_ptr<TasksListPageViewModel> viewModel = nullptr);

  std::shared_ptr<UIStackView> stackView;
  std::shared_ptr<UIImageView> imageView;
  std::shared_ptr<UILabel> titleView;
  std::shared_ptr<UILabel> subtitleView;
  std::shared_ptr<UIButton> actionButton;
  // The image's height for the empty and the value look; one set is active.
  Constraints viewEmptyConstraints;
  Constraints viewValueConstraints;

  void bind(std::shared_ptr<TasksListPageViewModel> model) override;
  virtual void handleActionButtonTapped();

 private:
  void showState(const TasksSearchState& state);
  void showFailure(bool failed);
  void showEmptyLook();
};
