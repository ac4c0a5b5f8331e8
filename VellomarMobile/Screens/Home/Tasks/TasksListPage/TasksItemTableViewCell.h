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
// an overdue badge, the time range and the priority. Its stack shows up to
// four rows, which follow four flags of the row: a linked record adds its
// row above the title's; overdue adds the badge row; a time range or a
// priority adds the details row. The checkbox is the card's own, at the
// first row's top and leading edge (centred on the avatar, or level with
// the title's top), and the title never leaves its row: a rebind to or from
// a linked record moves three constraints' constants and no view. Each row
// is built once, with its constraints, the first time the flags need it,
// and kept: a row the flags do not need is taken out of the stack's
// arrangement and hidden, and the time range and the priority, which come
// and go in the details row, take their kept constraints again. The height callback is
// called when the flags change and on every new binding. Only the avatar of
// the linked record's kind is bound (none without a linked record, and
// none once the card is unbound), so that the avatars' pictures go with the
// rows that showed them. The title is laid out through the row's kept
// layouts (`TasksItemViewModel::titleLayouts`), so that a card bound again
// to a row it or another card showed shapes nothing. The checkbox toggles
// the row's completion; a placeholder row's cell holds it disabled
// (TableViewCell).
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
  void unbind() override;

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
  void unbindAvatars();
  void setPriorityIcon(VellomarAPI::UserTaskPriority priority);
  void toggleTapped(UIControl* sender);

  // A row kept for the card's life: its view, the views it holds in their
  // order and the constraints that place them, activated again whenever a
  // view that left the row comes back.
  struct KeptRow {
    std::shared_ptr<UIView> view;
    std::vector<std::shared_ptr<UIView>> holds;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
  };
  void hold(KeptRow& row, std::size_t first = 0);
  KeptRow& recordRow();
  KeptRow& titleRow();
  KeptRow& overdueRow();
  KeptRow& detailsRow();
  void fillDetailsRow(bool hasTimeRange, bool hasPriority);
  void showRows(const std::vector<std::shared_ptr<UIView>>& rows);

  std::optional<KeptRow> recordRow_, titleRow_, overdueRow_, detailsRow_;
  // The checkbox's top below the stack's, and the title row's height at
  // least and its bottom at most this far below the title's: the constants
  // that follow the linked record.
  std::shared_ptr<NSLayoutConstraint> checkboxTop_, titleLeast_, titleMost_;
  // The details row's parts: the time range, the priority (icon and
  // text), and the two side by side.
  KeptRow timePart_, priorityPart_, besidePart_;
  bool detailsShowTime_ = false, detailsShowPriority_ = false;
  // The priority whose icon `priorityIcon` holds.
  std::optional<VellomarAPI::UserTaskPriority> iconPriority_;
  std::optional<Arrangement> arrangement_;
  // The binding has not reported its height yet.
  bool heightDue_ = false;
};

// The table cell of a task row: the task card inset on the list background.
// The card's title fills its row whatever it says, so it is as much
// narrower than the cell's content at any width as it was when the cell was
// last placed: a reused cell measures its new title once, at that width,
// instead of at its natural width first and then again at its row's.
class TasksItemTableViewCell : public TableViewCardCell<TasksItemViewModel, TasksItemCellView> {
  UI_TYPE_NAME(TasksItemTableViewCell)

 public:
  using TableViewCardCell::TableViewCardCell;

  CGFloat fittingHeight(CGFloat width) override;
  void prepareForReuse() override;

 private:
  // The content's width and the title's when the cell was last placed.
  struct TitleWidth {
    CGFloat content = 0;
    CGFloat title = 0;
  };
  std::optional<TitleWidth> titleWidth_;
};
