#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Models/Shared/FloatingActionType.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailActions.h"

class AddDocumentViewModel;
class AvatarViewModelBuilder;
class CandidateDetailViewModelBuilder;
class CompanyDetailViewModelBuilder;
class ContactDetailViewModelBuilder;
class DetailCustomFieldViewModel;
class DetailSecondaryViewModelBuilder;
class SearchesItemViewModel;
class TaskEntryViewModel;
class URL;

// The builder's protocols a secondary screen reaches the builder through
// (`viewModelBuilderAs`), each made once in the shell's source.
#define VELLOMAR_SECONDARY_SCREEN_BUILDERS(X) \
  X(AvatarViewModelBuilder)                   \
  X(CandidateDetailViewModelBuilder)          \
  X(CompanyDetailViewModelBuilder)            \
  X(ContactDetailViewModelBuilder)            \
  X(DetailSecondaryViewModelBuilder)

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

  // The task editor for a new task about the record and the add-document
  // form for the picked file, both presented by this view model (see
  // createTaskEntryCreateViewModel() and createAddDocumentViewModel()),
  // made in this view model's source, which reads the builder.
  std::shared_ptr<TaskEntryViewModel> taskEntryViewModel();
  std::shared_ptr<AddDocumentViewModel> addDocumentViewModel(const URL& fileURL);

  // The builder through one of its protocols (those listed in
  // VELLOMAR_SECONDARY_SCREEN_BUILDERS), so that a screen's source reads
  // that protocol's header alone.
  template <class Protocol>
  std::shared_ptr<Protocol> viewModelBuilderAs() const;

 private:
  std::string subtitle_;
  std::shared_ptr<SearchesItemViewModel> searchItem_;
};

#define VELLOMAR_SECONDARY_SCREEN_BUILDER_EXTERN(Protocol) \
  extern template std::shared_ptr<Protocol> DetailSecondaryViewModel::viewModelBuilderAs() const;
VELLOMAR_SECONDARY_SCREEN_BUILDERS(VELLOMAR_SECONDARY_SCREEN_BUILDER_EXTERN)
#undef VELLOMAR_SECONDARY_SCREEN_BUILDER_EXTERN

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
// subtitle: a plain struct of the screen's own (`Data`), held as it was
// given and read as `data`. `Base` is the shell or its opening form.
// `Needs` name what else of the composition root the screen asks for
// (`needed()`); with them it is made from the root itself.
template <class Base, class Data, class... Needs>
class DetailSecondaryDataViewModel : public Base {
 public:
  using DataType = Data;

  DetailSecondaryDataViewModel(
      DetailSecondaryViewModel::PageDependencies dependencies, std::string subtitle, Data data,
      std::shared_ptr<SearchesItemViewModel> searchItem,
      std::vector<FloatingActionType> floatingActionItems,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) requires(sizeof...(Needs) ==
                                                                                0)
      : Base(std::move(dependencies), std::move(subtitle), std::move(searchItem),
             std::move(floatingActionItems), presentingViewModel),
        data(std::move(data)) {}
  template <class Root>
  DetailSecondaryDataViewModel(
      const std::shared_ptr<Root>& dependencies, std::string subtitle, Data data,
      std::shared_ptr<SearchesItemViewModel> searchItem,
      std::vector<FloatingActionType> floatingActionItems,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) requires(sizeof...(Needs) >
                                                                                0)
      : Base(DetailSecondaryViewModel::PageDependencies(dependencies), std::move(subtitle),
             std::move(searchItem), std::move(floatingActionItems), presentingViewModel),
        data(std::move(data)),
        needed_(dependencies) {}

  const Data data;

 protected:
  struct NoNeeds {};
  using Needed = std::conditional_t<sizeof...(Needs) == 0, NoNeeds, Dependencies<Needs...>>;

  // The root seen through `Needs`.
  const Needed& needed() const { return needed_; }

 private:
  [[no_unique_address]] Needed needed_;
};

// A secondary screen over its data (`Data`) whose rows each open a screen of
// their own, the row's `Detail` standing in `detailState` meanwhile.
template <class Detail, class Data, class... Needs>
using DetailSecondaryListViewModel =
    DetailSecondaryDataViewModel<DetailSecondaryOpeningViewModel<Detail>, Data, Needs...>;

// What the summary screen shows: its title and the record's summary as
// HTML.
struct DetailSummary {
  std::string title;
  std::string summaryHTML;
};

// The summary screen: the title bar shows the summary's own title.
class DetailSummaryViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailSummary> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  std::optional<std::string> titleBar() const override { return data.title; }
};

// What the e-mail screen shows: the main address and the others under the
// section title.
struct DetailEmail {
  std::string sectionTitle;
  std::string mainEmail;
  std::vector<std::string> otherEmails;
};

// The e-mail screen: each address starts the e-mail flow when tapped.
class DetailEmailViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailEmail> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;
};

// What the custom fields screen shows: one row per field under the section
// title.
struct DetailCustomFields {
  std::string sectionTitle;
  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
};

// The custom fields screen: every row but the last ruled off from the next.
class DetailCustomFieldsViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailCustomFields> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  // Whether the row at the index shows the rule below it.
  bool showsSeparator(std::size_t index) const { return index + 1 < data.fields.size(); }
};

// The folder screen: not available yet, it shows the coming-soon panel.
class DetailFolderViewModel : public DetailSecondaryViewModel {
 public:
  using DetailSecondaryViewModel::DetailSecondaryViewModel;
};
