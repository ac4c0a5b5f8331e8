#pragma once

#include <memory>
#include <optional>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/SettingsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/TasksViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksListPageViewModel.h"

class AvatarViewModel;
class CalendarViewModel;
class DateController;
class SettingsViewModel;
class TaskEntryViewModel;
class Timer;

// The Tasks tab: the day's task and interview pages under the collapsible
// calendar. It hands every day chosen in the calendar to both pages, keeps the calendar
// overlay open or closed (choosing a day closes it; opening it asks the
// calendar for its event marks, closing it cancels them), keeps whether the
// tab's settings screen is requested, loads the signed-in user's avatar for
// the avatar button, and makes the task editor of the create-new menu.
//
// Made by the view-model builder; main thread only.
class TasksViewModel : public DetailPagesViewModel {
 public:
  // The one child screen the tab opens itself.
  enum class DisplayState { isShowingSettings };

  using TasksDependencies =
      Dependencies<HasAPIController, HasDateController, AvatarViewModelBuilder,
                   SettingsViewModelBuilder, TasksViewModelBuilder>;

  template <class Root>
  TasksViewModel(const std::shared_ptr<Root>& dependencies,
                 std::shared_ptr<TasksListPageViewModel> tasksViewModel,
                 std::shared_ptr<InterviewsListPageViewModel> interviewsViewModel,
                 std::shared_ptr<CalendarViewModel> calendarViewModel,
                 const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr)
      : TasksViewModel(PageDependencies(dependencies), TasksDependencies(dependencies),
                       std::move(tasksViewModel), std::move(interviewsViewModel),
                       std::move(calendarViewModel), presentingViewModel) {}
  TasksViewModel(PageDependencies pageDependencies, TasksDependencies dependencies,
                 std::shared_ptr<TasksListPageViewModel> tasksViewModel,
                 std::shared_ptr<InterviewsListPageViewModel> interviewsViewModel,
                 std::shared_ptr<CalendarViewModel> calendarViewModel,
                 const std::shared_ptr<PresentingViewModel>& presentingViewModel);
  ~TasksViewModel() override;

  const std::shared_ptr<TasksListPageViewModel> tasksViewModel;
  const std::shared_ptr<InterviewsListPageViewModel> interviewsViewModel;
  // None while the app has no calendar.
  const std::shared_ptr<CalendarViewModel> calendarViewModel;

  Published<std::optional<DisplayState>> displayState{this, std::nullopt};
  Published<bool> isShowingCalendarOverlay{this, false};

  std::shared_ptr<DateController> dateController() const;

  // The signed-in user's avatar, made on first read and kept.
  std::shared_ptr<AvatarViewModel> avatarViewModel() const override;

  // Configures the avatar from the current user and asks it to load.
  void viewAppeared() override;
  virtual void loadProfileAvatar();
  // Gives the day to the pages, the task page first.
  virtual void loadTasksAndInterviews(Date day);
  virtual void toggleCalendar();
  virtual void hideCalendar();
  // Closes the calendar and asks for the settings screen.
  virtual void showSettings();
  virtual void hideSettings();
  // The settings screen's model for the signed-in user (its back button
  // ends the settings request); none while no user is known.
  virtual std::shared_ptr<SettingsViewModel> createSettingsViewModel();
  // A task editor for a new task.
  virtual std::shared_ptr<TaskEntryViewModel> createTaskEntryViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);
  // A completed swipe back to the tab: the settings request ends, the
  // pages hear that their detail screen closed, and the home screen hears
  // of it (`didSwipeBackToHome`). Other modes change nothing.
  void childViewModelDidDismiss(DismissMode mode) override;

  void didInit() override;

 private:
  // Has the calendar follow today each time the app's clock passes midnight.
  void followMidnight();

  TasksDependencies dependencies_;
  // The timer due just past the next midnight.
  std::shared_ptr<Timer> midnight_;
  mutable std::shared_ptr<AvatarViewModel> avatar_;
};
