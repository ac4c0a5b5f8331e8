#pragma once

#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"

// How a record screen creates a task about its record: the task editor in
// create mode, with the record as the task's primary record (and the signed-
// in user as its assignee), presented by the record screen. A view model
// adopts it as a base, naming itself:
//
//   class DetailSkillsViewModel : public PageViewModel,
//                                 public TaskEntryCreateViewModelProtocol<DetailSkillsViewModel>
//
// and provides `searchItem()` (the shared summary of its record) and
// `viewModelBuilder()`. A caller of createTaskEntryCreateViewModel() includes
// the task's primary record (Models/Tasks/TaskPrimaryRecord.h).
template <class Self>
class TaskEntryCreateViewModelProtocol {
 public:
  // A new task editor for this screen's record.
  auto createTaskEntryCreateViewModel() {
    auto primaryRecord =
        adopter().viewModelBuilder()->createTaskPrimaryRecord(*adopter().searchItem());
    return adopter().viewModelBuilder()->createTaskEntryCreateViewModel(
        primaryRecord, asPresentingViewModel(adopter()));
  }

 protected:
  ~TaskEntryCreateViewModelProtocol() = default;

 private:
  Self& adopter() { return static_cast<Self&>(*this); }
};
