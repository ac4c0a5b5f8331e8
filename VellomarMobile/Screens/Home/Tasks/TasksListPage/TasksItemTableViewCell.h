#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TasksItemViewModel.h"

// The card of one task in the day's list: a round completion checkbox, the
// title (two lines at most), the primary linked record (avatar and name),
// an overdue badge, the time range and the priority. Its stack holds up to
// four rows, which follow four flags of the row: with a linked record the
// checkbox row shows the record and the title gets a row of its own;
// overdue adds the badge row; a time range or a priority adds the details
// row. A change of the flags builds anew only the rows that follow them
// (the checkbox and title rows follow the linked record, the details row
// the time range and the priority) and keeps the others, also in a card
// reused for another row; the height callback is called then and on every
// new binding. The checkbox toggles the row's completion.
class TasksItemCellView : public BindableCellView<TasksItemViewModel> {
  UI_TYPE_NAME(TasksItemCellView)

 public:
  explicit TasksItemCellView(std::shared_ptr<TasksItemViewModel> viewModel = nullptr,
                             HeightChanged heightChanged = nullptr);

  std::shared_ptr<UIImageView> incompleteCheckbox;
  std::shared_ptr<UIImageView> completeCheckbox;
  std::shared_ptr<FatFingersButton> toggleButton;
  std::shared_ptr<AvatarView> companyAvatarView;
  std::shared_ptr<AvatarView> personAvatarView;
  std::shared_ptr<UILabel> primaryEntityName;
  std::shared_ptr<UILabel> titleView;
  std::shared_ptr<UILabel> overdueDaysView;
  std::shared_ptr<UILabel> timeRangeView;
  std::shared_ptr<UIImageView> priorityIcon;
  std::shared_ptr<UILabel> priorityView;
  std::shared_ptr<UIStackView> stack;

  std::vector<Redactable> redactables() const override;
  void bind(std::shared_ptr<TasksItemViewModel> model, HeightChanged heightChanged) override;

  // The flags the rows were last built for; none before the first build.
  struct Arrangement {
    bool hasPrimary = false;
    bool isOverdue = false;
    bool hasTimeRange = false;
    bool hasPriority = false;
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
  };
  const std::optional<Arrangement>& arrangement() const { return arrangement_; }

 private:
  void updateCompleted(bool completed);
  void updatePrimary(const std::optional<TaskPrimaryRecord>& primary, const std::string& name);
  void updateTimes(const std::optional<std::string>& overdue,
                   const std::optional<std::string>& timeRange);
  void updatePriority(const std::optional<VellomarAPI::UserTaskPriority>& priority,
                      const std::optional<std::string>& text);
  void arrangeStackView(const Arrangement& flags);
  void setPriorityIcon(VellomarAPI::UserTaskPriority priority);
  void toggleTapped(UIControl* sender);

  std::optional<Arrangement> arrangement_;
  // The binding has not reported its height yet.
  bool heightDue_ = false;
};

// The table cell of a task row: the task card inset on the list background.
class TasksItemTableViewCell : public TableViewCardCell<TasksItemViewModel, TasksItemCellView> {
  UI_TYPE_NAME(TasksItemTableViewCell)

 public:
  using TableViewCardCell::TableViewCardCell;
};
