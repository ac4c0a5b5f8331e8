/*
 * Pushes the child screens of a secondary screen, each over a view model that the screen's own
 * view model makes on request.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"

#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

namespace DetailSecondaryScreens {

void showCreateTask(UIViewController& screen, DetailSecondaryViewModel& viewModel) {
  // Checked before the view model is asked for anything, so no task editor is built when there is
  // no stack to push it on.
  if (!screen.navigationController()) return;
  pushChildScreen(screen, screenOver<TaskEntryViewController>(viewModel.taskEntryViewModel()));
}

void showAddDocument(UIViewController& screen, DetailSecondaryViewModel& viewModel,
                     const URL& fileURL) {
  if (!screen.navigationController()) return;
  pushChildScreen(screen,
                  screenOver<AddDocumentViewController>(viewModel.addDocumentViewModel(fileURL)));
}

}  // namespace DetailSecondaryScreens
