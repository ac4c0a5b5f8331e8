#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

namespace DetailSecondaryScreens {

void showCreateTask(UIViewController& screen, DetailSecondaryViewModel& viewModel) {
  if (!screen.navigationController()) return;
  pushChildScreen(screen,
                  screenOver<TaskEntryViewController>(viewModel.createTaskEntryCreateViewModel()));
}

void showAddDocument(UIViewController& screen, DetailSecondaryViewModel& viewModel,
                     const URL& fileURL) {
  if (!screen.navigationController()) return;
  pushChildScreen(
      screen, screenOver<AddDocumentViewController>(viewModel.createAddDocumentViewModel(fileURL)));
}

}  // namespace DetailSecondaryScreens
