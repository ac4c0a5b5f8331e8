/*
 * Builds the tab models in a fixed order, tasks, jobs, then folders, and moves them into a new
 * home model; null takes the Searches place.
 */
#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"

std::shared_ptr<HomeViewModel> StateController::createHomeViewModel(int initialIndex) {
  auto tasks = createTasksViewModel();
  // The Searches tab joins when the app has one.
  auto jobs = createJobsViewModel();
  auto folders = createFoldersViewModel();
  return makeViewModel<HomeViewModel>(shared_from_this(), initialIndex, std::move(tasks), nullptr,
                                      std::move(jobs), std::move(folders));
}
