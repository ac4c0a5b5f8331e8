#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/User/UserItem.h"

// The assignee picker: the organisation's users (one page of up to 1000,
// loaded when the sheet opens and again on a pull), sorted by name with the
// signed-in user first, the task's assignees selected; filtered by name on
// the device as the user types (after 0.5 s of quiet, terms of three
// characters or more, case ignored). `currentAssignees` is the choice the
// sheet hands to the task editor on confirm, with one chip per assignee.
// A failed load shows the error toast and offers the assignees and the
// signed-in user instead. Any number may be chosen; every row is enabled.
//
// The chip of an assignee without a row (not among the loaded users) is
// removed directly, and an assignee given up in the fallback list can be
// chosen again (the initial assignees are remembered).
//
// Made with makeViewModel<AddAssigneesViewModel>(...). Main thread only;
// derived state (shown rows, count text, chips) follows a turn later.
class AddAssigneesViewModel : public DetailPageSelectorViewModel, public DetailTitleBarViewModel {
 public:
  using AssigneesDependencies =
      Dependencies<HasAPIController, HasDebounceQueue, HasImageController, HasViewModelQueue>;

  template <class Root>
  AddAssigneesViewModel(const std::shared_ptr<Root>& dependencies,
                        const std::vector<TaskAssignee>& initialAssignees,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : AddAssigneesViewModel(PageDependencies(dependencies), AssigneesDependencies(dependencies),
                              initialAssignees, presentingViewModel) {}
  AddAssigneesViewModel(PageDependencies pageDependencies, AssigneesDependencies dependencies,
                        const std::vector<TaskAssignee>& initialAssignees,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // The search field's raw text, and the term made of it (empty: none).
  Published<std::string> searchInput{this, ""};
  Published<std::string> currentSearch{this, ""};
  Published<std::vector<UserItem>> allUsers{this, {}};
  // The chosen people, in the order chosen.
  Published<std::vector<TaskAssignee>> currentAssignees{this, {}};
  Published<std::vector<std::shared_ptr<AvatarSelectedViewModel>>> listAvatarSelectedViewModel{this,
                                                                                               {}};
  // Every row, and the rows shown (filtered during a search).
  Published<std::vector<SelectableItem>> selectableItems{this, {}};
  Published<std::vector<SelectableItem>> searchSelectableItems{this, {}};
  // The number of users ("addassignees-count-users"), the search results
  // title during a search, empty without rows.
  Published<std::string> assigneesCountText{this, ""};

  void search(const std::string& text) override;
  virtual void getAssigneeUsers(bool isRefresh = false);
  void searchRefresh() override;
  void updateSearchAssignees();
  std::shared_ptr<SelectorItemViewModel> getAddAssigneeItemViewModel(std::size_t index) const;
  // Toggles the person and answers the row shown for them, none when no
  // row shows them.
  std::optional<std::size_t> updateSelectIndexSearchAssignees(std::int64_t id);
  void updateStateSelectablePerson(std::int64_t id);

  void didInit() override;

 private:
  void processResult(const UserList& userList);
  void handleFailure(const NetworkError& error);

  AssigneesDependencies dependencies_;
  std::optional<UserItem> currentUser_;
  std::vector<TaskAssignee> initialAssignees_;
};
