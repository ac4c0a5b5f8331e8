#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"

class SearchesItemViewModel;
class RecordDetailHeaderCardViewModel;
class CandidateDetailHomePageViewModel;
class CandidateDetailNotesPageViewModel;
class CandidateDetailDocumentsPageViewModel;
class CandidateDetailResumePageViewModel;
class DetailPhotoViewModel;
class UIImage;

// The candidate screen: the header card, the four tabs (details, notes,
// documents, resume), the call bar's number and the floating actions
// (create task, add document and, for a candidate with an e-mail address,
// send e-mail), all derived from the candidate's summary, which the
// details tab replaces once it has loaded the candidate.
//
// Its `displayState` asks the controller for the task editor (with this
// candidate as the task's primary record) or the add-document file
// picker; any dismissal clears it, and a swipe back also clears the
// details tab's. Made by the builder; main thread only.
class CandidateDetailViewModel : public DetailPagesViewModel,
                                 public TaskEntryCreateViewModelProtocol<CandidateDetailViewModel>,
                                 public AddDocumentActionSheetViewModel<CandidateDetailViewModel>,
                                 public RecordDetailActions<CandidateDetailViewModel> {
 public:
  enum class DisplayState { isShowingCreateTask, isShowingAddDocument };

  CandidateDetailViewModel(
      PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
      std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
      std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel,
      std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel,
      std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel,
      std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // Every assignment is published, an equal one too.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};
  Published<std::shared_ptr<RecordDetailHeaderCardViewModel>> headerCardViewModel;
  const std::shared_ptr<CandidateDetailHomePageViewModel> homeViewModel;
  const std::shared_ptr<CandidateDetailNotesPageViewModel> notesViewModel;
  const std::shared_ptr<CandidateDetailDocumentsPageViewModel> documentsViewModel;
  const std::shared_ptr<CandidateDetailResumePageViewModel> applicationsViewModel;

  const std::shared_ptr<SearchesItemViewModel>& searchItem() const { return searchItem_; }
  // Replaces the summary and recomputes the floating actions and number.
  void setSearchItem(std::shared_ptr<SearchesItemViewModel> searchItem);

  bool isCollapsing() const override { return true; }
  std::optional<ViewModelColorType> viewModelColorType() const override;

  void titleBarLeadingButtonTapped() override;
  void commandBarLeadingButtonTapped() override;
  void commandBarTrailingButtonTapped() override;
  void floatingActionButtonTapped(const FloatingActionType& type) override;
  // Clears `displayState`; a swipe back clears the details tab's too. The
  // presenting view model is not told.
  void childViewModelDidDismiss(DismissMode mode) override;

  // A new header card and summary for the loaded candidate.
  void updateHeaderCardView(const SearchCandidate& searchCandidate);
  std::shared_ptr<DetailPhotoViewModel> createPhotoDetailViewModel(
      const std::string& title, const std::shared_ptr<UIImage>& image);

  void didInit() override;

 private:
  void updateFloatingActionData();

  std::shared_ptr<SearchesItemViewModel> searchItem_;
};
