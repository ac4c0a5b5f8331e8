#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

JobDetailViewModel::JobDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<JobDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<JobDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<JobDetailDocumentsPageViewModel> documentsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailViewModel(std::move(dependencies), std::move(searchItem),
                            std::move(headerCardViewModel),
                            {homeViewModel, notesViewModel, documentsViewModel},
                            presentingViewModel, "jobdetailview-nav-title"),
      homeViewModel(std::move(homeViewModel)),
      notesViewModel(std::move(notesViewModel)),
      documentsViewModel(std::move(documentsViewModel)) {}

std::optional<ViewModelColorType> JobDetailViewModel::viewModelColorType() const {
  return ViewModelColorType::job;
}

void JobDetailViewModel::updateHeaderCardView(const SearchJob& searchJob) {
  replaceHeader(viewModelBuilder()->createJobDetailHeaderCardViewModel(searchJob),
                viewModelBuilder()->createSearchesItemViewModel(searchJob));
}

void JobDetailViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}
