#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"

class AddDocumentViewModel;
class SearchesItemViewModel;
class TaskEntryViewModel;
class URL;
class RecordDetailHeaderCardViewModel;
class DetailPhotoViewModel;
class UIImage;

// What the candidate, contact and company screens share: the header card,
// the record's summary (which the Details tab replaces once it has loaded
// the record), the call bar's number and the floating actions derived from
// that summary (create task, add document and, with an e-mail address,
// send e-mail; every page offers the same), the back, Call and Note
// buttons, and the child screen the screen is asked to show.
//
// `displayState` asks the controller for the task editor (with this record
// as the task's primary record) or the add-document file picker; any
// dismissal clears it, and a swipe back also clears the Details tab's (the
// first page). The presenting view model is not told of a dismissal.
// Main thread only.
class RecordDetailViewModel : public DetailPagesViewModel {
 public:
  enum class DisplayState { isShowingCreateTask, isShowingAddDocument };

  RecordDetailViewModel(PageDependencies dependencies,
                        std::shared_ptr<SearchesItemViewModel> searchItem,
                        std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                        std::vector<std::shared_ptr<DetailPageViewModel>> pages,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel,
                        const char* titleKey);

  // Every assignment is published, an equal one too.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};
  Published<std::shared_ptr<RecordDetailHeaderCardViewModel>> headerCardViewModel;

  const std::shared_ptr<SearchesItemViewModel>& searchItem() const { return searchItem_; }
  // Replaces the summary and recomputes the floating actions and number.
  void setSearchItem(std::shared_ptr<SearchesItemViewModel> searchItem);
  // The record's name and kind, from its summary.
  std::string recordName() const;
  VellomarAPI::SearchRecordType recordType() const;

  bool isCollapsing() const override { return true; }

  void titleBarLeadingButtonTapped() override;
  void commandBarLeadingButtonTapped() override;
  void commandBarTrailingButtonTapped() override;
  void childViewModelDidDismiss(DismissMode mode) override;

  std::shared_ptr<DetailPhotoViewModel> createPhotoDetailViewModel(
      const std::string& title, const std::shared_ptr<UIImage>& image);

  void didInit() override;

  // The key of the record the Details tab has loaded: the screen of that
  // record's kind takes a new header card and summary from it; any other
  // screen keeps its own.
  using LoadedKey = std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>;
  virtual void updateHeaderCardView(const LoadedKey& key);

  // The add-document form's view model for the picked file and the task
  // editor's, about this record; the screen of the record's kind makes
  // them (RecordDetailScreenViewModel), so that the screen's controller
  // opens them without reading the builders.
  virtual std::shared_ptr<AddDocumentViewModel> addDocumentViewModel(const URL& fileURL) = 0;
  virtual std::shared_ptr<TaskEntryViewModel> taskEntryViewModel() = 0;

 protected:
  // A loaded record's new header card and summary.
  void replaceHeader(std::shared_ptr<RecordDetailHeaderCardViewModel> headerCard,
                     std::shared_ptr<SearchesItemViewModel> searchItem);

 private:
  void updateFloatingActionData();

  std::shared_ptr<SearchesItemViewModel> searchItem_;
};
