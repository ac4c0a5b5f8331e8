#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/DocumentsPage/ContactDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/NotesPage/ContactDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

ContactDetailViewModel::ContactDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<ContactDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<ContactDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<ContactDetailDocumentsPageViewModel> documentsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailViewModel(std::move(dependencies), std::move(searchItem),
                            std::move(headerCardViewModel),
                            {homeViewModel, notesViewModel, documentsViewModel},
                            presentingViewModel, "contactdetailview-nav-title"),
      homeViewModel(std::move(homeViewModel)),
      notesViewModel(std::move(notesViewModel)),
      documentsViewModel(std::move(documentsViewModel)) {}

std::optional<ViewModelColorType> ContactDetailViewModel::viewModelColorType() const {
  return ViewModelColorType::contact;
}

void ContactDetailViewModel::updateHeaderCardView(const SearchContact& searchContact) {
  replaceHeader(viewModelBuilder()->createRecordDetailHeaderCardViewModel(searchContact),
                viewModelBuilder()->createSearchesItemViewModel(searchContact));
}

void ContactDetailViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}
