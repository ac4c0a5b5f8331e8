#pragma once

#include <memory>

#include "Platform/Foundation/NotificationCenter.h"
#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"
#include "VellomarMobile/Models/Shared/MenuCommand.h"
#include "VellomarMobile/Screens/Home/JobsViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel.h"

class TaskEntryViewModel;

// The positions of the home screen's tab bar, numbered from 1; the centre
// create-new button sits at 3.
enum class HomeTabBarItem { tasks = 1, searches = 2, menuItem = 3, jobs = 4, folders = 5 };

// The item at a position 1 to 5; none for any other number.
std::optional<HomeTabBarItem> homeTabBarItem(int rawValue);
inline int index(HomeTabBarItem item) {
  return static_cast<int>(item);
}

// What the home screen is creating: a task (its editor's view model), or
// nothing. Two states are equal when both create a task or both nothing,
// whatever editors they carry.
struct CreateNewState {
  std::shared_ptr<TaskEntryViewModel> task{};

  static CreateNewState none() { return {}; }
  bool hasValue() const { return task != nullptr; }

  friend bool operator==(const CreateNewState& a, const CreateNewState& b) {
    return a.hasValue() == b.hasValue();
  }
};

// The home screen's view model: its four tabs (the Searches tab none until
// the app has one), the tab shown first, whether a tab shows a pushed
// screen, and the create-new flow: the centre button opens the selector
// sheet with the create-new commands, Task turns into a pending task editor
// that the home screen pushes, and the editor's closing (or a swipe back
// on any tab) ends it.
class HomeViewModel : public MultiPageViewModel {
 public:
  template <class Root>
  HomeViewModel(const std::shared_ptr<Root>& dependencies, int initialIndex,
                std::shared_ptr<TasksViewModel> tasksViewModel,
                std::shared_ptr<DetailPagesViewModel> searchesViewModel,
                std::shared_ptr<JobsViewModel> jobsViewModel,
                std::shared_ptr<FoldersViewModel> foldersViewModel)
      : HomeViewModel(PageDependencies(dependencies), initialIndex, std::move(tasksViewModel),
                      std::move(searchesViewModel), std::move(jobsViewModel),
                      std::move(foldersViewModel)) {}
  HomeViewModel(PageDependencies dependencies, int initialIndex,
                std::shared_ptr<TasksViewModel> tasksViewModel,
                std::shared_ptr<DetailPagesViewModel> searchesViewModel,
                std::shared_ptr<JobsViewModel> jobsViewModel,
                std::shared_ptr<FoldersViewModel> foldersViewModel);
  ~HomeViewModel() override;

  const std::shared_ptr<TasksViewModel> tasksViewModel;
  const std::shared_ptr<DetailPagesViewModel> searchesViewModel;
  const std::shared_ptr<JobsViewModel> jobsViewModel;
  const std::shared_ptr<FoldersViewModel> foldersViewModel;

  // True while any tab shows a pushed screen.
  Published<bool> isShowingChildDetail{this, false};
  Published<CreateNewState> createNewState{this, CreateNewState::none()};
  // The position (HomeTabBarItem) the home screen selects first.
  int initialIndex;

  // The centre button: closes the Tasks calendar and opens the create-new
  // sheet.
  void menuActionButtonTapped() override;
  // A command chosen in the sheet: Task makes the editor; every command
  // clears the selector's choice.
  virtual void createNew(CreateNewCommand command);
  // Ends a pending create-new state.
  virtual void reset();
  // The task editor closed, however.
  void childViewModelDidDismiss(DismissMode mode) override;
  // A tab was tapped (its tag): any but Tasks closes the Tasks calendar.
  virtual void hideCalendarIfNeeded(int index);
  virtual void didSwipedBackToHome(const Notification& notification);

  void didInit() override;

 private:
  void updateChildDetail();
};
