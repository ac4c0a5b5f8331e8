#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilder/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DocumentViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/InterviewsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/JobDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/SearchesViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/SettingsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/TaskPickersViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/TasksViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/UserLoginViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"

class RootViewModel;
class SplashScreenViewModel;
class DashboardViewModel;
class HomeViewModel;
class TasksViewModel;
class JobsViewModel;
class FoldersViewModel;
class PresentingViewModel;
class RecordDetailHeaderCardViewModel;
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;
struct UserDashboard;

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

// The Jobs and Folders tabs, paged screens without pages for now.
class JobsViewModelBuilder {
 public:
  virtual ~JobsViewModelBuilder() = default;
  virtual std::shared_ptr<JobsViewModel> createJobsViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<JobsViewModel> createJobsViewModel() { return createJobsViewModel(nullptr); }
};

class FoldersViewModelBuilder {
 public:
  virtual ~FoldersViewModelBuilder() = default;
  virtual std::shared_ptr<FoldersViewModel> createFoldersViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<FoldersViewModel> createFoldersViewModel() {
    return createFoldersViewModel(nullptr);
  }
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

// All the feature builders together. The builders of the record screens
// join as those screens are built.
class ViewModelBuilder : public RootViewModelBuilder,
                         public SplashViewModelBuilder,
                         public UserLoginViewModelBuilder,
                         public DashboardViewModelBuilder,
                         public HomeViewModelBuilder,
                         public TasksViewModelBuilder,
                         public JobsViewModelBuilder,
                         public FoldersViewModelBuilder,
                         public CalendarViewModelBuilder,
                         public AvatarViewModelBuilder,
                         public DetailHeaderViewModelBuilder,
                         public DetailCellViewModelBuilder,
                         public SettingsViewModelBuilder,
                         public InterviewsViewModelBuilder,
                         public TaskPickersViewModelBuilder,
                         public SearchesViewModelBuilder,
                         public SelectorItemViewModelBuilder,
                         public DocumentViewModelBuilder,
                         public DetailSecondaryViewModelBuilder,
                         public CandidateDetailViewModelBuilder,
                         public ContactDetailViewModelBuilder,
                         public CompanyDetailViewModelBuilder,
                         public JobDetailViewModelBuilder {
 public:
  using CandidateDetailViewModelBuilder::createCandidateDetailViewModel;
  using CompanyDetailViewModelBuilder::createCompanyDetailViewModel;
  using ContactDetailViewModelBuilder::createContactDetailViewModel;
  using DetailCellViewModelBuilder::createDetailCustomFieldsViewModel;
  using DetailSecondaryViewModelBuilder::createDetailCustomFieldsViewModel;
  using JobDetailViewModelBuilder::createJobDetailViewModel;

  // True while a current user is loaded whose organisation is an agency;
  // false before the user is known and for a corporate user. Read anew on
  // every call.
  virtual bool isAgency() = 0;
};
