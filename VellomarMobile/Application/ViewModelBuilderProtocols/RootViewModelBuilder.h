#pragma once

#include <functional>
#include <memory>

class RootViewModel;
class SplashScreenViewModel;
class DashboardViewModel;
class HomeViewModel;
class JobsViewModel;
class FoldersViewModel;
class PresentingViewModel;
struct UserDashboard;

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
