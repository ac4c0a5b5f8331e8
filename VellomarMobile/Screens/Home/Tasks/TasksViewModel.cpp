/*
 * Holds the state behind the tasks and interviews pages: the picked day, whether the calendar is
 * open, and whether the settings are shown. A day picked in the calendar goes to both page models,
 * and a timer moves the calendar on after each midnight. Calls such as toggleCalendar() and
 * showSettings() only set observable values, and subscribers do the rest. didInit() sets up those
 * subscriptions and must run once a shared_ptr owns the object, because the callbacks hold it
 * weakly.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel.h"

#include <algorithm>
#include <utility>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/AppNotifications.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarViewModel.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/User/CurrentUser.h"

// The base is built first and copies the two page pointers into its list, so moving them into the
// members afterwards is fine. The list's order is the page order: tasks, then interviews.
TasksViewModel::TasksViewModel(PageDependencies pageDependencies, TasksDependencies dependencies,
                               std::shared_ptr<TasksListPageViewModel> tasksViewModel,
                               std::shared_ptr<InterviewsListPageViewModel> interviewsViewModel,
                               std::shared_ptr<CalendarViewModel> calendarViewModel,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPagesViewModel(std::move(pageDependencies), {tasksViewModel, interviewsViewModel},
                           presentingViewModel),
      tasksViewModel(std::move(tasksViewModel)),
      interviewsViewModel(std::move(interviewsViewModel)),
      calendarViewModel(std::move(calendarViewModel)),
      dependencies_(std::move(dependencies)) {}

void TasksViewModel::didInit() {
  DetailPagesViewModel::didInit();
  std::weak_ptr<TasksViewModel> weak = sharedAs<TasksViewModel>();
  displayState.publisher()
      .removeDuplicates()
      .receive(viewModelQueue())
      .sink([weak](const std::optional<DisplayState>& state) {
        // Open settings count as a shown detail; clearing the state clears the flag too.
        if (auto self = weak.lock()) self->isShowingDetail = state.has_value();
      })
      .store(notifierSubscriptions);
  // Without a calendar there is no day to follow and no midnight timer, so the code below and
  // followMidnight() use calendarViewModel unchecked.
  if (!calendarViewModel) return;
  // The pages follow the picked day at once, so that the old day's rows
  // never show under the new day's title.
  follow(calendarViewModel->selectedDate.publisher().removeDuplicates(), *this,
         [](TasksViewModel& self, const std::optional<Date>& day) {
           if (day) self.loadTasksAndInterviews(*day);
         });
  followMidnight();
  // A day is picked while the calendar is open, so toggling closes it.
  calendarViewModel->dateSelected = [weak] {
    if (auto self = weak.lock()) self->toggleCalendar();
  };
  // The starting value is dropped, so nothing is cancelled before the calendar has first been
  // opened. After that, opening starts the update of the user's events and closing cancels it.
  isShowingCalendarOverlay.publisher()
      .removeDuplicates()
      .dropFirst()
      .receive(viewModelQueue())
      .sink([weak](bool showing) {
        auto self = weak.lock();
        if (!self) return;
        if (showing) {
          self->calendarViewModel->getUpdateUserCalendarEvents();
        } else {
          self->calendarViewModel->cancelUpdateUserCalendarEvents();
        }
      })
      .store(notifierSubscriptions);
}

std::shared_ptr<DateController> TasksViewModel::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

std::shared_ptr<AvatarViewModel> TasksViewModel::avatarViewModel() const {
  // Made on first use and kept, so the avatar view and loadProfileAvatar() share one model.
  if (!avatar_)
    avatar_ = dependencies_.get<AvatarViewModelBuilder>().createAvatarViewModel(std::string());
  return avatar_;
}

void TasksViewModel::viewAppeared() {
  loadProfileAvatar();
  // Back on the tab after midnight, today's lists show the new today.
  if (calendarViewModel) calendarViewModel->followToday();
}

void TasksViewModel::followMidnight() {
  // Just past the next midnight of the app's clock, so that a tab left open
  // overnight shows the new today's tasks and title; then the midnight after.
  // A timer of the main run loop, by its clock, not the view-model
  // scheduler: a test's scheduler that runs all it holds would otherwise run
  // every midnight to come.
  const auto dates = dateController();
  const TimeInterval untilMidnight = nextDay(dates->today(), dates->calendar) - dates->now();
  std::weak_ptr<TasksViewModel> weak = sharedAs<TasksViewModel>();
  // At 23:50 this waits 600 + 0.5 seconds. The extra half second puts the firing past midnight,
  // when today has changed; a firing just before it would find the old day. A negative wait counts
  // as zero. The timer fires once and each firing measures the next wait anew, so days of uneven
  // length cause no drift.
  midnight_ = Timer::scheduledTimer(std::max(untilMidnight, 0.0) + 0.5, false, [weak](Timer&) {
    auto self = weak.lock();
    if (!self) return;
    self->calendarViewModel->followToday();
    self->followMidnight();
  });
}

TasksViewModel::~TasksViewModel() {
  // The run loop holds a scheduled timer too, so dropping the pointer alone would leave it waiting
  // there.
  if (midnight_) midnight_->invalidate();
}

void TasksViewModel::loadProfileAvatar() {
  const auto& current = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  // With no signed-in user the avatar keeps what it last showed.
  if (!current) return;
  const User& user = current->user;
  auto avatar = avatarViewModel();
  avatar->configure(
      {.url = user.avatarUrl, .avatar = nullptr, .initials = Formattable::initials(user)});
  avatar->loadAvatar();
}

// Both pages get the day, also the one not in view, so switching pages never shows another day's
// rows.
void TasksViewModel::loadTasksAndInterviews(Date day) {
  tasksViewModel->updateDate(day);
  interviewsViewModel->updateDate(day);
}

void TasksViewModel::toggleCalendar() {
  isShowingCalendarOverlay = !isShowingCalendarOverlay.get();
}

void TasksViewModel::hideCalendar() {
  isShowingCalendarOverlay = false;
}

void TasksViewModel::showSettings() {
  // The calendar closes first, so it isn't left open beneath the settings.
  hideCalendar();
  displayState = DisplayState::isShowingSettings;
}

void TasksViewModel::hideSettings() {
  displayState = std::nullopt;
}

std::shared_ptr<SettingsViewModel> TasksViewModel::createSettingsViewModel() {
  const auto& current = dependencies_.get<HasAPIController>().apiController()->currentUser.get();
  if (!current) return nullptr;
  std::weak_ptr<TasksViewModel> weak = sharedAs<TasksViewModel>();
  return dependencies_.get<SettingsViewModelBuilder>().createSettingsViewModel(
      current->user,
      [weak] {
        if (auto self = weak.lock()) self->hideSettings();
      },
      sharedAs<PresentingViewModel>());
}

std::shared_ptr<TaskEntryViewModel> TasksViewModel::createTaskEntryViewModel(
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return dependencies_.get<TasksViewModelBuilder>().createTaskEntryCreateViewModel(
      std::nullopt, presentingViewModel);
}

void TasksViewModel::childViewModelDidDismiss(DismissMode mode) {
  // Only a swipe back is handled here. The settings state is cleared and both pages are told of a
  // manual dismissal before the notification goes out, so its observers find the state already
  // reset.
  if (mode != DismissMode::swipedBack) return;
  hideSettings();
  tasksViewModel->childViewModelDidDismiss(DismissMode::manual);
  interviewsViewModel->childViewModelDidDismiss(DismissMode::manual);
  NotificationCenter::defaultCenter()->post(AppNotifications::didSwipeBackToHome());
}
