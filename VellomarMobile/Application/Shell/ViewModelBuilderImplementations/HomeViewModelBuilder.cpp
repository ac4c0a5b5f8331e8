#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Home/HomeViewModel.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

std::shared_ptr<HomeViewModel> StateController::createHomeViewModel(int initialIndex) {
  auto tasks = createTasksViewModel();
  auto searches = createSearchesViewModel();
  auto jobs = createJobsViewModel();
  auto folders = createFoldersViewModel();
  return makeViewModel<HomeViewModel>(shared_from_this(), initialIndex, std::move(tasks),
                                      std::move(searches), std::move(jobs), std::move(folders));
}
