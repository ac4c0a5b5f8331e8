#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"

#include <cstdio>
#include <utility>
#include <variant>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesItemViewModel.h"

CandidateDetailViewModel::CandidateDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
    std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
    std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
    std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPagesViewModel(
          std::move(dependencies),
          {homeViewModel, notesViewModel, documentsViewModel, applicationsViewModel},
          presentingViewModel),
      headerCardViewModel(this, std::move(headerCardViewModel)),
      homeViewModel(std::move(homeViewModel)),
      notesViewModel(std::move(notesViewModel)),
      documentsViewModel(std::move(documentsViewModel)),
      applicationsViewModel(std::move(applicationsViewModel)),
      searchItem_(std::move(searchItem)) {
  title = Translatable::localized("candidatedetailview-nav-title");
}

void CandidateDetailViewModel::didInit() {
  DetailPagesViewModel::didInit();
  updateFloatingActionData();
}

void CandidateDetailViewModel::setSearchItem(std::shared_ptr<SearchesItemViewModel> searchItem) {
  searchItem_ = std::move(searchItem);
  updateFloatingActionData();
}

void CandidateDetailViewModel::updateFloatingActionData() {
  std::vector<FloatingActionType> items{{FloatingActionType::createTask{}},
                                        {FloatingActionType::addDocument{}}};
  if (!searchItem_->email.empty()) {
    items.push_back({FloatingActionType::sendEmail{searchItem_->fullName(), searchItem_->email}});
  }
  floatingActionItems = items;
  for (const auto& page : pageViewModels()) page->floatingActionItems = items;
  contactNumber = searchItem_->contactNumber();
}

std::optional<ViewModelColorType> CandidateDetailViewModel::viewModelColorType() const {
  return ViewModelColorType::candidate;
}

void CandidateDetailViewModel::titleBarLeadingButtonTapped() {
  if (auto presenting = presentingViewModel()) {
    presenting->childViewModelDidDismiss(DismissMode::manual);
  }
}

void CandidateDetailViewModel::commandBarLeadingButtonTapped() {
  tapItemCall(contactNumber.get());
}

void CandidateDetailViewModel::commandBarTrailingButtonTapped() {
  std::puts("Note button tapped!");
}

void CandidateDetailViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}

void CandidateDetailViewModel::childViewModelDidDismiss(DismissMode mode) {
  displayState = std::nullopt;
  if (mode == DismissMode::swipedBack) homeViewModel->childViewModelDidDismiss(mode);
}

void CandidateDetailViewModel::updateHeaderCardView(const SearchCandidate& searchCandidate) {
  headerCardViewModel = viewModelBuilder()->createRecordDetailHeaderCardViewModel(searchCandidate);
  setSearchItem(viewModelBuilder()->createSearchesItemViewModel(searchCandidate));
}

std::shared_ptr<DetailPhotoViewModel> CandidateDetailViewModel::createPhotoDetailViewModel(
    const std::string& title, const std::shared_ptr<UIImage>& image) {
  return viewModelBuilder()->createDetailPhotoViewModel(title, image,
                                                        sharedAs<PresentingViewModel>());
}
