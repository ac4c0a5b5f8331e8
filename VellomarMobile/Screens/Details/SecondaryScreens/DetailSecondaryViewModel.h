#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Models/Shared/FloatingActionType.h"
#include "VellomarMobile/Screens/Details/RecordDetailActions.h"

class SearchesItemViewModel;
class DetailCustomFieldViewModel;

// What every secondary screen of a record (summary, e-mail addresses,
// custom fields, folders) shares: the record's name under the screen's
// title, the record's summary (the number the call bar calls, the record
// of a new task, the kind and name of an added document), the record's
// floating actions and the child screens they open.
//
// The back button tells the presenting view model `manual`; the screen
// never closes itself. Main thread only.
class DetailSecondaryViewModel : public PageViewModel,
                                 public DetailTitleBarViewModel,
                                 public DetailCommandBarViewModel,
                                 public TaskEntryCreateViewModelProtocol<DetailSecondaryViewModel>,
                                 public AddDocumentActionSheetViewModel<DetailSecondaryViewModel>,
                                 public RecordDetailActions<DetailSecondaryViewModel> {
 public:
  enum class DisplayState { isShowingCreateTask, isShowingAddDocument };

  DetailSecondaryViewModel(PageDependencies dependencies, std::string subtitle,
                           std::shared_ptr<SearchesItemViewModel> searchItem,
                           std::vector<FloatingActionType> floatingActionItems,
                           const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // Every assignment is published, an equal one too.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};

  const std::shared_ptr<SearchesItemViewModel>& searchItem() const { return searchItem_; }
  std::optional<std::string> subtitleBar() const override { return subtitle_; }
  // The name an added document is filed under: the subtitle as given.
  std::string addDocumentSubtitle() const { return subtitle_; }

  void titleBarLeadingButtonTapped() override;
  std::string commandBarContactNumber() const override;
  void commandBarLeadingButtonTapped() override;
  // The Note command: not available yet.
  void commandBarTrailingButtonTapped() override;

  void floatingActionButtonTapped(const FloatingActionType& type) override;
  void childViewModelDidDismiss(DismissMode mode) override;

 private:
  std::string subtitle_;
  std::shared_ptr<SearchesItemViewModel> searchItem_;
};

// A secondary screen whose rows open a screen of their own (a company, a
// person, the numbers of an office): `detailState` holds the row's value
// while that screen is asked for or shown, beside the shell's
// `displayState`. A closing child clears whichever of the two stands,
// `detailState` first. Every assignment is published, an equal one too.
template <class Detail>
class DetailSecondaryOpeningViewModel : public DetailSecondaryViewModel {
 public:
  using DetailType = Detail;
  using DetailSecondaryViewModel::DetailSecondaryViewModel;

  Published<std::optional<Detail>> detailState{this, std::nullopt};

  void childViewModelDidDismiss(DismissMode mode) override {
    if (detailState.get()) {
      detailState = std::nullopt;
    } else {
      DetailSecondaryViewModel::childViewModelDidDismiss(mode);
    }
  }
};

// A secondary screen over the record's data it is given after the
// subtitle, fixed at creation and read as `data<I>()`; the screen names
// each piece with a reference member of its own. `Base` is the shell or
// its opening form.
template <class Base, class... Data>
class DetailSecondaryDataViewModel : public Base {
 public:
  DetailSecondaryDataViewModel(DetailSecondaryViewModel::PageDependencies dependencies,
                               std::string subtitle, Data... data,
                               std::shared_ptr<SearchesItemViewModel> searchItem,
                               std::vector<FloatingActionType> floatingActionItems,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : Base(std::move(dependencies), std::move(subtitle), std::move(searchItem),
             std::move(floatingActionItems), presentingViewModel),
        data_(std::move(data)...) {}

 protected:
  template <std::size_t I>
  const auto& data() const {
    return std::get<I>(data_);
  }

 private:
  const std::tuple<Data...> data_;
};

// The summary screen: the record's summary as HTML.
class DetailSummaryViewModel : public DetailSecondaryViewModel {
 public:
  DetailSummaryViewModel(PageDependencies dependencies, std::string title, std::string subtitle,
                         std::string summaryHTML, std::shared_ptr<SearchesItemViewModel> searchItem,
                         std::vector<FloatingActionType> floatingActionItems,
                         const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  std::optional<std::string> titleBar() const override { return title; }

  const std::string title;
  const std::string summaryHTML;
};

// The e-mail screen: the main address and the others, each starting the
// e-mail flow when tapped.
class DetailEmailViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, std::string, std::string,
                                          std::vector<std::string>> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const std::string& sectionTitle = data<0>();
  const std::string& mainEmail = data<1>();
  const std::vector<std::string>& otherEmails = data<2>();
};

// The custom fields screen: one row per field, every row but the last
// ruled off from the next.
class DetailCustomFieldsViewModel : public DetailSecondaryDataViewModel<
                                        DetailSecondaryViewModel, std::string,
                                        std::vector<std::shared_ptr<DetailCustomFieldViewModel>>> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  const std::string& sectionTitle = data<0>();
  const std::vector<std::shared_ptr<DetailCustomFieldViewModel>>& fields = data<1>();

  // Whether the row at the index shows the rule below it.
  bool showsSeparator(std::size_t index) const { return index + 1 < fields.size(); }
};

// The folder screen: not available yet, it shows the coming-soon panel.
class DetailFolderViewModel : public DetailSecondaryViewModel {
 public:
  using DetailSecondaryViewModel::DetailSecondaryViewModel;
};
