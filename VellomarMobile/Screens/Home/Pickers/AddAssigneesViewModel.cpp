/*
 * Keeps a picker's user rows and the chosen assignees in step. A load, or its failure, fills
 * `selectableItems`; each change there, like each settled search text, makes
 * `updateSearchAssignees` rebuild the filtered rows that the item view models are made from. A tap
 * toggles the row and then adds or removes the same person in `currentAssignees`, from which the
 * chips are made. People are matched by id throughout.
 */
#include "VellomarMobile/Screens/Home/Pickers/AddAssigneesViewModel.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerChips.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerRows.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerSearchTerm.h"

namespace {

// The key rows sort by: the lower-cased name in its canonical composed
// form, compared by code points (the UTF-8 bytes' order).
std::string addAssigneesSortKey(const SelectableItem& row) {
  // Composing makes "é" the same key whether it came as one code point or as "e" with a combining
  // accent. As the order is by code point, "Émile" comes after "Zoe".
  return precomposedStringWithCanonicalMapping(lowercased(row.name));
}

void addAssigneesSortByName(std::vector<SelectableItem>& rows) {
  // Stable, so names with equal keys, such as "Anna" and "anna", keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [](const SelectableItem& a, const SelectableItem& b) {
    return addAssigneesSortKey(a) < addAssigneesSortKey(b);
  });
}

// The row of the person with the id moved to the front, the others kept in
// order.
void addAssigneesMoveFirst(std::vector<SelectableItem>& rows, std::int64_t id) {
  auto found = std::find_if(rows.begin(), rows.end(),
                            [id](const SelectableItem& row) { return row.id == id; });
  // With ids 4, 7, 9 and the id 9 this gives 9, 4, 7; an id not in the rows changes nothing.
  if (found != rows.end()) std::rotate(rows.begin(), found, found + 1);
}

SelectableItem addAssigneesRow(const TaskAssignee& assignee) {
  return {.id = assignee.id,
          .name = Formattable::fullName(assignee),
          .initials = Formattable::initials(assignee),
          .avatarUrl = assignee.avatarUrl,
          .isSelected = true};
}

}  // namespace

AddAssigneesViewModel::AddAssigneesViewModel(
    PageDependencies pageDependencies, AssigneesDependencies dependencies,
    const std::vector<TaskAssignee>& initialAssignees,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageSelectorViewModel(std::move(pageDependencies), 0, false, nullptr, PageMode::view,
                                  presentingViewModel),
      dependencies_(std::move(dependencies)),
      initialAssignees_(initialAssignees) {
  currentAssignees = initialAssignees;
  // Without an API controller or a signed-in user `currentUser_` stays empty, and the later steps
  // that put this user first are skipped.
  if (auto api = dependencies_.get<HasAPIController>().apiController()) {
    if (const auto user = api->currentUser.get()) currentUser_ = UserItem::from(user->user);
  }
}

void AddAssigneesViewModel::didInit() {
  DetailPageSelectorViewModel::didInit();
  // The subscription is stored in this object, so its closure holds a weak pointer; a strong one
  // would form a cycle. Sharing needs an owning pointer, which is not there yet in the
  // constructor.
  std::weak_ptr<AddAssigneesViewModel> weak = sharedAs<AddAssigneesViewModel>();
  followPickerChoice(sharedAs<AddAssigneesViewModel>(), &AddAssigneesViewModel::currentAssignees,
                     [](const AddAssigneesViewModel& self, const TaskAssignee& assignee) {
                       return std::make_shared<AvatarSelectedViewModel>(
                           AvatarViewModel::AvatarDependencies(self.dependencies_), assignee.id,
                           assignee.avatarUrl, Formattable::initials(assignee),
                           AvatarStyle::person);
                     });
  selectableItems.publisher()
      .receive(viewModelQueue())
      .sink([weak](const std::vector<SelectableItem>&) {
        // The delivered rows are ignored, as the method reads the current rows and search text
        // itself.
        if (auto self = weak.lock()) self->updateSearchAssignees();
      })
      .store(notifierSubscriptions);
  followPickerSearch(
      sharedAs<AddAssigneesViewModel>(), dependencies_.get<HasDebounceQueue>().debounceQueue(),
      [](AddAssigneesViewModel& self, const std::string&) { self.updateSearchAssignees(); });
}

void AddAssigneesViewModel::search(const std::string& text) {
  // Only records the text; filtering waits for the debounced follow-up set up in `didInit`.
  searchInput = text;
}

void AddAssigneesViewModel::searchRefresh() {
  getAssigneeUsers(true);
}

void AddAssigneesViewModel::updateSearchAssignees() {
  const auto rows = selectableItems.get();
  const auto term = currentSearch.get();
  if (term.empty()) {
    searchSelectableItems = rows;
    assigneesCountText = rows.empty() ? std::string()
                                      : Translatable::localized("addassignees-count-users",
                                                                std::to_string(rows.size()));
    return;
  }
  const std::string needle = lowercased(term);
  std::vector<SelectableItem> shown;
  // Matches anywhere in the name without regard to case, so "AN" finds both "Anna" and "Joanna";
  // the rows keep their sorted order.
  for (const auto& row : rows) {
    if (lowercased(row.name).find(needle) != std::string::npos) shown.push_back(row);
  }
  searchSelectableItems = std::move(shown);
  assigneesCountText = Translatable::localized("records-search-results");
}

void AddAssigneesViewModel::getAssigneeUsers(bool isRefresh) {
  auto api = dependencies_.get<HasAPIController>().apiController();
  trackRequest<AddAssigneesViewModel, UserList, NetworkError>(
      *this, api->usersPublisher(0, 1000, isRefresh),
      [](AddAssigneesViewModel& self, const UserList& list) { self.processResult(list); },
      [](AddAssigneesViewModel& self, const Subscribers::Completion<NetworkError>& end) {
        if (end.isFailure()) self.handleFailure(end.error());
      });
}

void AddAssigneesViewModel::processResult(const UserList& userList) {
  allUsers = userList.items;
  const auto assignees = currentAssignees.get();
  std::vector<SelectableItem> rows;
  for (const auto& user : userList.items) {
    auto row = user.selectableItem();
    // Marked from the assignees as they stand when the reply arrives, so choices made during
    // loading are kept.
    row.isSelected = std::any_of(assignees.begin(), assignees.end(),
                                 [&](const TaskAssignee& a) { return a.id == user.id; });
    rows.push_back(row);
  }
  addAssigneesSortByName(rows);
  // After the sort, which would otherwise put the user back among the others.
  if (currentUser_) addAssigneesMoveFirst(rows, currentUser_->id);
  // Published last, so `allUsers` already holds the people a tap on these rows looks up.
  selectableItems = std::move(rows);
}

void AddAssigneesViewModel::handleFailure(const NetworkError& error) {
  reportAnyError(error);
  const auto assignees = currentAssignees.get();
  // Without a user list the current assignees become the rows, so they can still be removed. With
  // Ben and Anna assigned and Zoe as the unassigned current user, the result is Zoe, Anna, Ben.
  std::vector<SelectableItem> rows;
  for (const auto& assignee : assignees) rows.push_back(addAssigneesRow(assignee));
  addAssigneesSortByName(rows);
  if (currentUser_) {
    allUsers = std::vector<UserItem>{*currentUser_};
    addAssigneesMoveFirst(rows, currentUser_->id);
    const auto id = currentUser_->id;
    if (std::none_of(assignees.begin(), assignees.end(),
                     [id](const TaskAssignee& a) { return a.id == id; })) {
      rows.insert(rows.begin(), currentUser_->selectableItem());
    }
  }
  selectableItems = std::move(rows);
}

std::shared_ptr<SelectorItemViewModel> AddAssigneesViewModel::getAddAssigneeItemViewModel(
    std::size_t index) const {
  // The index counts in the filtered rows, and `at` throws for one past their end.
  return std::make_shared<SelectorItemViewModel>(AvatarViewModel::AvatarDependencies(dependencies_),
                                                 searchSelectableItems.get().at(index),
                                                 SelectorItemType::multiple);
}

std::optional<std::size_t> AddAssigneesViewModel::updateSelectIndexSearchAssignees(
    std::int64_t id) {
  updateStateSelectablePerson(id);
  return pickerRowIndex(searchSelectableItems.get(), id);
}

void AddAssigneesViewModel::updateStateSelectablePerson(std::int64_t id) {
  auto assignees = currentAssignees.get();
  const auto byId = [id](const TaskAssignee& a) { return a.id == id; };
  // `toggled` is the row after the change, or empty when no row has the id.
  const auto toggled = togglePickerRow(selectableItems, id, false);
  if (!toggled) {
    // A chip of a person the list does not show: dropped at once.
    auto found = std::find_if(assignees.begin(), assignees.end(), byId);
    if (found == assignees.end()) return;
    assignees.erase(found);
    currentAssignees = std::move(assignees);
    return;
  }
  if (!toggled->isSelected) {
    auto found = std::find_if(assignees.begin(), assignees.end(), byId);
    if (found == assignees.end()) return;
    assignees.erase(found);
    currentAssignees = std::move(assignees);
    return;
  }
  const auto users = allUsers.get();
  auto user =
      std::find_if(users.begin(), users.end(), [id](const UserItem& u) { return u.id == id; });
  if (user != users.end()) {
    assignees.push_back(user->taskAssignee());
  } else {
    // After a failed load `allUsers` may hold just the current user, so an initial assignee who is
    // removed and picked again is found here. A person in neither list leaves the assignees
    // unchanged.
    auto initial = std::find_if(initialAssignees_.begin(), initialAssignees_.end(), byId);
    if (initial == initialAssignees_.end()) return;
    assignees.push_back(*initial);
  }
  currentAssignees = std::move(assignees);
}
