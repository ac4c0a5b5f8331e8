/*
 * Rebuilds the job screen's header from a search job.
 */
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/DocumentsPage/JobDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/HomePage/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobTabs/NotesPage/JobDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

void JobDetailViewModel::updateHeaderCardView(const SearchJob& searchJob) {
  // Both view models are built from the same search job and handed over in one call, so the header
  // card and the search item describe the same job.
  replaceHeader(viewModelBuilder()->createJobDetailHeaderCardViewModel(searchJob),
                viewModelBuilder()->createSearchesItemViewModel(searchJob));
}
