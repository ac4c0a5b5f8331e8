#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Controllers/Overlays/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"

class RootViewModel;
class SplashScreenViewModel;
class UserLoginViewModel;
class AwaitEmailLinkViewModel;
class PinPadViewModel;
class DashboardViewModel;
class HomeViewModel;
class RecordDetailHeaderCardViewModel;
class PresentingViewModel;
class TasksItemViewModel;
class TaskEntryViewModel;
class TaskDetailViewModel;
class AddAssigneesViewModel;
class TaskRecordTypeSelectorViewModel;
class TaskRecordsSelectorViewModel;
struct TaskItem;
struct TaskAssignee;
struct TaskPrimaryRecord;
struct AnyTaskRecord;
enum class SelectRecordType;
enum class TaskRecordType;
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
struct UserDashboard;
enum class PinViewState;
enum class PinMode;

// Screens never make the view models of the screens, pages, cards and rows
// they open: they ask the builder, which the composition root implements.
// Every call makes new objects and keeps nothing; every view model made
// receives the composition root as its dependencies.

// The root state machine, made once by the scene at start-up.
class RootViewModelBuilder {
 public:
  virtual ~RootViewModelBuilder() = default;
  virtual std::shared_ptr<RootViewModel> createRootViewModel() = 0;
};

class SplashViewModelBuilder {
 public:
  virtual ~SplashViewModelBuilder() = default;
  virtual std::shared_ptr<SplashScreenViewModel> createSplashScreenViewModel(
      std::function<void()> completionHandler) = 0;
};

// The sign-in screen, the e-mail link screen and the PIN pad.
class UserLoginViewModelBuilder {
 public:
  virtual ~UserLoginViewModelBuilder() = default;
  // `withPassword` picks password sign-in or an e-mailed link;
  // `authenticated` runs after a successful sign-in.
  virtual std::shared_ptr<UserLoginViewModel> createUserLoginViewModel(
      bool withPassword, std::function<void()> authenticated) = 0;
  virtual std::shared_ptr<AwaitEmailLinkViewModel> createAwaitEmailLinkViewModel(
      const std::string& email) = 0;
  // For a signed-in user (`PinViewState::loggedIn`).
  virtual std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinMode pinMode, const std::string& initialPin, std::function<void(const std::string&)> match,
      std::function<void()> exit) = 0;
  virtual std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinViewState pinViewState, PinMode pinMode, const std::string& initialPin,
      std::function<void(const std::string&)> match, std::function<void()> exit) = 0;
};

class DashboardViewModelBuilder {
 public:
  virtual ~DashboardViewModelBuilder() = default;
  // The figures of the current user, or all zero without one.
  virtual std::shared_ptr<DashboardViewModel> createDashboardViewModel(
      std::function<void()> completionHandler) = 0;
  virtual std::shared_ptr<DashboardViewModel> createDashboardViewModel(
      const UserDashboard& dashboard, std::function<void()> completionHandler) = 0;
};

class HomeViewModelBuilder {
 public:
  virtual ~HomeViewModelBuilder() = default;
  // Opening on the tab of the index (1: tasks).
  virtual std::shared_ptr<HomeViewModel> createHomeViewModel(int initialIndex) = 0;
  std::shared_ptr<HomeViewModel> createHomeViewModel() { return createHomeViewModel(1); }
};

// The task screens: a task's row, its detail screen, the task editor and
// the pickers the editor opens.
class TasksViewModelBuilder {
 public:
  virtual ~TasksViewModelBuilder() = default;
  // The row of a task, every field copied.
  virtual std::shared_ptr<TasksItemViewModel> createTaskItemViewModel(const TaskItem& task) = 0;
  // The editor of a new task, assigned to the signed-in user alone (to no
  // one while no user is known), optionally about a record.
  virtual std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The editor of the row's task, filled from it; `onEmptyUpdateResponse`
  // runs when an update answers no task.
  virtual std::shared_ptr<TaskEntryViewModel> createTaskEntryEditViewModel(
      const std::shared_ptr<TasksItemViewModel>& taskItem,
      std::function<void()> onEmptyUpdateResponse,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The detail screen of the row's task, filled from it.
  virtual std::shared_ptr<TaskDetailViewModel> createTaskDetailViewModel(
      const std::shared_ptr<TasksItemViewModel>& item,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  // The task editor's pickers; none until the pickers exist.
  virtual std::shared_ptr<AddAssigneesViewModel> createAddAssigneesViewModel(
      const std::vector<TaskAssignee>& initial,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  virtual std::shared_ptr<TaskRecordTypeSelectorViewModel> createTaskRecordTypeSelectorViewModel(
      SelectRecordType selectRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  virtual std::shared_ptr<TaskRecordsSelectorViewModel> createTaskRecordsSelectorViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::vector<AnyTaskRecord>& taskRecordItems, SelectRecordType selectRecordType,
      TaskRecordType taskRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
};

// The header cards of the record screens, from the records' keys.
// Candidates and contacts show their key's card as it is; companies and
// jobs show no detail line, and an agency's job card names the company
// and its place in its subtitle.
class DetailHeaderViewModelBuilder {
 public:
  virtual ~DetailHeaderViewModelBuilder() = default;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::candidate>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createCompanyDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createJobDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& searchRecord) = 0;
};

// All the feature builders together. The builders of the record and
// settings screens join as those screens are built.
class ViewModelBuilder : public RootViewModelBuilder,
                         public SplashViewModelBuilder,
                         public UserLoginViewModelBuilder,
                         public DashboardViewModelBuilder,
                         public HomeViewModelBuilder,
                         public CalendarViewModelBuilder,
                         public AvatarViewModelBuilder,
                         public DetailHeaderViewModelBuilder,
                         public TasksViewModelBuilder {
 public:
  // True while a current user is loaded whose organisation is an agency;
  // false before the user is known and for a corporate user. Read anew on
  // every call.
  virtual bool isAgency() = 0;
};
