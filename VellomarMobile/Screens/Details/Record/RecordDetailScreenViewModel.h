#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

// A record screen's view model (`Self`, see RecordDetailViewModel) over
// its tabs: the Details tab (`Home`), the Notes tab and the Documents tab,
// pages 1 to 3, and any further tabs after them. The screen answers its
// floating actions and add-document menu as every record screen does
// (RecordDetailActions); its colour is its kind's (RecordDetailKindViewModel). `Self` names the
// localisation key of its title, `titleKey`. Made by the builder; main
// thread only.
template <class Self, class Home, class Notes, class Documents>
class RecordDetailScreenViewModel : public RecordDetailViewModel,
                                    public TaskEntryCreateViewModelProtocol<Self>,
                                    public AddDocumentActionSheetViewModel<Self>,
                                    public RecordDetailActions<Self> {
 public:
  RecordDetailScreenViewModel(PageDependencies dependencies,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                              std::shared_ptr<Home> homeViewModel,
                              std::shared_ptr<Notes> notesViewModel,
                              std::shared_ptr<Documents> documentsViewModel,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel,
                              std::vector<std::shared_ptr<DetailPageViewModel>> furtherPages = {})
      : RecordDetailScreenViewModel(
            std::move(dependencies), std::move(searchItem), std::move(headerCardViewModel),
            homeViewModel, notesViewModel, documentsViewModel,
            pages(homeViewModel, notesViewModel, documentsViewModel, std::move(furtherPages)),
            presentingViewModel) {}
  // The same with the pages made by the caller (home, notes, documents,
  // then the further tabs), for a screen whose source names its tabs' view
  // models only: making the pages of them needs their whole types.
  RecordDetailScreenViewModel(PageDependencies dependencies,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
                              std::shared_ptr<Home> homeViewModel,
                              std::shared_ptr<Notes> notesViewModel,
                              std::shared_ptr<Documents> documentsViewModel,
                              std::vector<std::shared_ptr<DetailPageViewModel>> allPages,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : RecordDetailViewModel(std::move(dependencies), std::move(searchItem),
                              std::move(headerCardViewModel), std::move(allPages),
                              presentingViewModel, Self::titleKey),
        homeViewModel(std::move(homeViewModel)),
        notesViewModel(std::move(notesViewModel)),
        documentsViewModel(std::move(documentsViewModel)) {}

  const std::shared_ptr<Home> homeViewModel;
  const std::shared_ptr<Notes> notesViewModel;
  const std::shared_ptr<Documents> documentsViewModel;

  void floatingActionButtonTapped(const FloatingActionType& type) override {
    this->recordFloatingActionTapped(type);
  }
  // The add-document form's record, read through RecordDetailViewModel (the
  // screen's source need not read the summary's view model).
  std::string addDocumentSubtitle() const { return recordName(); }
  VellomarAPI::SearchRecordType entityType() const { return recordType(); }
  std::shared_ptr<AddDocumentViewModel> addDocumentViewModel(const URL& fileURL) override {
    return this->createAddDocumentViewModel(fileURL);
  }
  std::shared_ptr<TaskEntryViewModel> taskEntryViewModel() override {
    return this->createTaskEntryCreateViewModel();
  }

 private:
  static std::vector<std::shared_ptr<DetailPageViewModel>> pages(
      const std::shared_ptr<Home>& home, const std::shared_ptr<Notes>& notes,
      const std::shared_ptr<Documents>& documents,
      std::vector<std::shared_ptr<DetailPageViewModel>> furtherPages) {
    std::vector<std::shared_ptr<DetailPageViewModel>> all{home, notes, documents};
    all.insert(all.end(), furtherPages.begin(), furtherPages.end());
    return all;
  }
};
