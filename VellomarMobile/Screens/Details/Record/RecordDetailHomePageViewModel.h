#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/Record/DetailHomeListState.h"
#include "VellomarMobile/Screens/Details/Record/DetailHomeRowTarget.h"

class APIController;
class SearchesItemViewModel;
struct CurrentUser;
struct CustomField;
struct Folder;
struct Workflow;
struct WorkType;
struct Candidate;
struct Company;
struct Contact;
struct Job;
struct ProjectedCandidate;
struct ProjectedCompany;
struct ProjectedContact;
class DetailSummaryViewModel;
class DetailEmailViewModel;
class DetailCustomFieldsViewModel;
class DetailFolderViewModel;
class CandidateDetailViewModel;
class CompanyDetailViewModel;
class ContactDetailViewModel;

// The builder's protocols a Details tab reaches it through
// (`viewModelBuilderAs`), each made once in the tab base's source.
#define VELLOMAR_DETAIL_TAB_BUILDERS(X) \
  X(AvatarViewModelBuilder)             \
  X(DetailCellViewModelBuilder)         \
  X(DetailSecondaryViewModelBuilder)    \
  X(CandidateDetailViewModelBuilder)    \
  X(CompanyDetailViewModelBuilder) X(ContactDetailViewModelBuilder) X(JobDetailViewModelBuilder)
#define VELLOMAR_DETAIL_TAB_BUILDER_NAME(Protocol) class Protocol;
VELLOMAR_DETAIL_TAB_BUILDERS(VELLOMAR_DETAIL_TAB_BUILDER_NAME)
#undef VELLOMAR_DETAIL_TAB_BUILDER_NAME
enum class DetailActiveItemType;
class HasAPIController;
class HasRecentRecordsController;
template <class Role>
struct ServicePerson;
struct OwnerRole;
struct RecruiterRole;
using Owner = ServicePerson<OwnerRole>;
using Recruiter = ServicePerson<RecruiterRole>;

// The Details tab of a record screen (candidate, contact, company): the
// record loaded through the API facade and laid out as cards in titled
// sections (a section without cards is left out).
//
// A load cancels the one in flight. A loaded record replaces the tab's
// summary, is stored as a recently viewed record, rebuilds the record
// screen's header card and fills the cards. A failed load shows the
// network-error toast and keeps every row, the record and the summary as
// they were: a refresh fills a new set of cards only once its answer has
// come. A tapped card publishes the secondary screen it opens
// (`displayState` of the concrete tab), cleared when that screen closes.
// Main thread only.
class RecordDetailHomePageViewModel
    : public DetailPageViewModel,
      public DetailPageDataSourceDelegate<DetailCellViewModelContainer> {
 public:
  using HomeDependencies = Dependencies<HasAPIController, HasRecentRecordsController>;

  RecordDetailHomePageViewModel(PageDependencies pageDependencies, HomeDependencies dependencies,
                                std::shared_ptr<SearchesItemViewModel> searchItem,
                                std::int64_t pageIndex, std::size_t sectionCount);

  DetailHomeListState searchState{this};
  const std::int64_t id;

  const std::shared_ptr<SearchesItemViewModel>& searchItem() const { return searchItem_; }

  // Cancels a load in flight and loads the record (a refresh skips the
  // cache).
  virtual void search(bool isRefresh = false);
  // A refresh load.
  void searchRefresh() override;

  std::function<void(const std::shared_ptr<DetailCellViewModelContainer>&)> itemSelector() override;

  // A tap on a number, e-mail address or web site inside a card. A web
  // site opens only as an http or https link.
  void handleActionTapItem(DetailActiveItemType type, const std::string& value);

  // The subtitle of every secondary screen the tab opens: the record's name.
  virtual std::string subtitle() const = 0;

  // The secondary screens every Details tab opens, from the cards shown.
  std::shared_ptr<DetailSummaryViewModel> createDetailSummaryViewModel();
  // None on a tab without an e-mail card.
  std::shared_ptr<DetailEmailViewModel> createDetailEmailViewModel();
  std::shared_ptr<DetailCustomFieldsViewModel> createDetailOtherViewModel();
  std::shared_ptr<DetailFolderViewModel> createDetailFolderViewModel();

  void didInit() override;

  // The builder through one of its protocols (the cards', the secondary
  // screens' or a record kind's), so that a tab's source reads that
  // protocol's header alone.
  template <class Protocol>
  std::shared_ptr<Protocol> viewModelBuilderAs() const;

 protected:
  // A secondary screen of the tab's record: the builder's call `make`
  // with the record's name, what the screen shows (`shown`), the record
  // summary, the floating actions and this tab as presenting view model.
  template <class Make, class... Shown>
  auto secondaryScreen(Make make, Shown&&... shown) {
    return std::invoke(make, *viewModelBuilderAs<DetailSecondaryViewModelBuilder>(), subtitle(),
                       std::forward<Shown>(shown)..., searchItem_, floatingActionItems.get(),
                       sharedAs<PresentingViewModel>());
  }

  struct Section {
    const char* titleKey;
    std::vector<ListItemRef<DetailCellViewModelContainer>> rows;
  };
  // The cards the shared secondary screens read.
  struct SharedCards {
    const char* summaryTitleKey;
    std::shared_ptr<DetailDescriptionCellViewModel> summary;
    const char* emailSectionTitleKey;
    std::shared_ptr<DetailActiveItemCellViewModel> email;
    std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFields;
    const char* otherSectionTitleKey = "otherdetailview-section-title";
  };

  // The sections in screen order, the rows as the cards are now.
  virtual std::vector<Section> sections() const = 0;
  virtual SharedCards sharedCards() const = 0;
  // Starts the request of the record (`loadDetail`).
  virtual void requestDetail(bool isRefresh) = 0;
  // Publishes the child screen of a tapped card; false when the card
  // opens nothing on this tab.
  virtual bool open(const DetailHomeRowTarget& target) = 0;

  // Runs the load: on its value the tab takes the loaded record's summary,
  // stores the record as recent, gives the record screen its new header
  // and calls `self.update(record)`.
  template <class Self, class Record>
  void loadDetail(Self& self, AnyPublisher<Record, NetworkError> request) {
    searchesInProgress_.push_back(id);
    const std::int64_t parameters = id;
    trackRequest(
        self, std::move(request),
        [](Self& tab, const Record& record) {
          tab.takeLoadedRecord(record, &Record::searchRecord);
          tab.update(record);
        },
        [parameters](Self& tab, const auto& completion) {
          if (completion.isFailure()) tab.reportAnyError(completion.error());
          std::erase(tab.searchesInProgress_, parameters);
        });
  }

  // The loaded record's key: the tab's summary from it, the record stored
  // as recently viewed, and the record screen's header card from it.
  void takeLoadedKey(
      const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key);
  // The key of a loaded record (`key`: its searchRecord) taken as
  // takeLoadedKey takes it; made for each kind's record in the tab's
  // builder source, so that a kind's source reads no record key.
  template <class Record, class Key>
  void takeLoadedRecord(const Record& record, Key (Record::*key)() const);
  // The facade the tab loads through.
  APIController& api() const;
  // The signed-in user; none before sign-in.
  std::optional<CurrentUser> signedInUser() const;
  // The signed-in user's currency; none before sign-in.
  std::optional<std::string> signedInCurrencyCode() const;
  // The signed-in user's currency, workflows and work types; none before
  // sign-in.
  struct SignedInUserLists {
    std::string currencyCode;
    std::vector<Workflow> workflows;
    std::vector<WorkType> workTypes;
  };
  std::optional<SignedInUserLists> signedInUserLists() const;

  // The recruiters' avatars on their card; the card keeps its value
  // without a list.
  void fillRecruiters(DetailRecruitersCellViewModel& card,
                      const std::optional<std::vector<Recruiter>>& recruiters);
  // The cards of a list of folders added to the folder cards.
  void appendFolders(std::vector<std::shared_ptr<DetailTextCellViewModel>>& cards,
                     const std::optional<std::vector<Folder>>& folders);
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> customFieldsCards(
      const std::optional<std::vector<CustomField>>& fields);
  // The record screens of a company, contact or candidate the record
  // links to, presented by this tab; none without one.
  std::shared_ptr<CompanyDetailViewModel> linkedCompanyScreen(
      const std::optional<ProjectedCompany>& company);
  std::shared_ptr<CandidateDetailViewModel> linkedCandidateScreen(
      const std::optional<ProjectedCandidate>& candidate);
  std::shared_ptr<ContactDetailViewModel> linkedContactScreen(
      const std::optional<ProjectedContact>& contact);
  // The given and family name of the record summary.
  std::string summaryGivenName() const;
  std::string summaryFamilyName() const;
  // The record summary's name as a selector shows it, and its job title.
  std::string summaryName() const;
  std::string summaryJobTitle() const;
  // The owner's full name; empty without an owner.
  static std::string ownerName(const std::optional<Owner>& owner);

  // A new list state from the sections; the leading titles follow it.
  void updateState();
  // Binds a card's tap on its text: a number, e-mail address or web site
  // goes to this tab (held weakly), an address opens the maps app.
  void bindTextTap(DetailActiveItemCellViewModel& card);
  static void bindTextTap(DetailWrappingCellViewModel& card);

  HomeDependencies dependencies_;
  std::shared_ptr<SearchesItemViewModel> searchItem_;

 private:
  void cancelSearch();
  void bindSelectedItem();
  void selected(const DetailPageItemViewModel& item);

  const std::size_t sectionCount_;
  std::vector<std::int64_t> searchesInProgress_;
};

#define VELLOMAR_DETAIL_TAB_BUILDER_EXTERN(Protocol)                                            \
  extern template std::shared_ptr<Protocol> RecordDetailHomePageViewModel::viewModelBuilderAs() \
      const;
VELLOMAR_DETAIL_TAB_BUILDERS(VELLOMAR_DETAIL_TAB_BUILDER_EXTERN)
#undef VELLOMAR_DETAIL_TAB_BUILDER_EXTERN
extern template void RecordDetailHomePageViewModel::takeLoadedRecord(
    const Candidate&, SearchCandidate (Candidate::*)() const);
extern template void RecordDetailHomePageViewModel::takeLoadedRecord(const Company&,
                                                                     SearchCompany (Company::*)()
                                                                         const);
extern template void RecordDetailHomePageViewModel::takeLoadedRecord(const Contact&,
                                                                     SearchContact (Contact::*)()
                                                                         const);
extern template void RecordDetailHomePageViewModel::takeLoadedRecord(const Job&,
                                                                     SearchJob (Job::*)() const);
