#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Screens/Home/TaskEntry/RecordSelectedViewModel.h"

// Hears the remove button of a record chip.
class RecordSelectedViewDelegate {
 public:
  virtual ~RecordSelectedViewDelegate() = default;
  virtual void didRemoveRecord(std::int64_t recordId, TaskRecordType recordType) = 0;
};

// A record linked to a task, as one row of the task editor: its avatar, its
// name on one line and a remove button, which asks the delegate to remove
// the record. The chip itself never changes on a tap. Made with
// makeRecordSelectedView(viewModel); main thread only.
class RecordSelectedView : public UIStackView {
  UI_TYPE_NAME(RecordSelectedView)

 public:
  explicit RecordSelectedView(std::shared_ptr<RecordSelectedViewModel> viewModel);

  // Held weakly.
  std::weak_ptr<RecordSelectedViewDelegate> delegate;
  CancellableSet notifierSubscriptions;

  const std::shared_ptr<AvatarView>& avatarView() const { return avatarView_; }
  const std::shared_ptr<UILabel>& entityNameView() const { return entityNameView_; }
  const std::shared_ptr<UIButton>& removeButton() const { return removeButton_; }

  // The name subscription and the remove action, once the chip is shared.
  void didInit();

 private:
  std::shared_ptr<RecordSelectedViewModel> viewModel_;
  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<UILabel> entityNameView_;
  std::shared_ptr<UIButton> removeButton_;
};

std::shared_ptr<RecordSelectedView> makeRecordSelectedView(
    std::shared_ptr<RecordSelectedViewModel> viewModel);
