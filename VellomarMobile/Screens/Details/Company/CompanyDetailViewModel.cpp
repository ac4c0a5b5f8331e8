#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/DocumentsPage/CompanyDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/HomePage/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyTabs/NotesPage/CompanyDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"

CompanyDetailViewModel::CompanyDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<CompanyDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<CompanyDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<CompanyDetailDocumentsPageViewModel> documentsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : RecordDetailViewModel(std::move(dependencies), std::move(searchItem),
                            std::move(headerCardViewModel),
                            {homeViewModel, notesViewModel, documentsViewModel},
                            presentingViewModel, "companydetailview-nav-title"),
      homeViewModel(std::move(homeViewModel)),
      notesViewModel(std::move(notesViewModel)),
      documentsViewModel(std::move(documentsViewModel)) {}

std::optional<ViewModelColorType> CompanyDetailViewModel::viewModelColorType() const {
  return ViewModelColorType::company;
}

void CompanyDetailViewModel::updateHeaderCardView(const SearchCompany& searchCompany) {
  replaceHeader(viewModelBuilder()->createCompanyDetailHeaderCardViewModel(searchCompany),
                viewModelBuilder()->createSearchesItemViewModel(searchCompany));
}

void CompanyDetailViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}
