#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewModel.h"

// A record screen's view model (`Self`, see RecordDetailViewModel) over
// its tabs: the Details tab (`Home`), the Notes tab and the Documents tab,
// pages 1 to 3, and any further tabs after them. The screen takes the
// Details tab's colour and answers its floating actions and add-document
// menu as every record screen does (RecordDetailActions). `Self` names the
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
      : RecordDetailViewModel(
            std::move(dependencies), std::move(searchItem), std::move(headerCardViewModel),
            pages(homeViewModel, notesViewModel, documentsViewModel, std::move(furtherPages)),
            presentingViewModel, Self::titleKey),
        homeViewModel(std::move(homeViewModel)),
        notesViewModel(std::move(notesViewModel)),
        documentsViewModel(std::move(documentsViewModel)) {}

  const std::shared_ptr<Home> homeViewModel;
  const std::shared_ptr<Notes> notesViewModel;
  const std::shared_ptr<Documents> documentsViewModel;

  std::optional<ViewModelColorType> viewModelColorType() const override {
    return homeViewModel->viewModelColorType();
  }
  void floatingActionButtonTapped(const FloatingActionType& type) override {
    this->recordFloatingActionTapped(type);
  }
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
