/*
 * Holds the state behind the record-kind picker and the record picker. The record picker's
 * constructor turns the records already chosen into the first rows, and didInit() connects the
 * chips and the debounced search. Typed text goes from search() through the search term to
 * searchRecords(), trackLookup() and processResult(), which replaces the rows. A tap toggles a row
 * by id, finds its record in allTaskRecordItems and updates the choice. Rows and
 * allTaskRecordItems therefore have to describe the same records, while the choice outlives any
 * one result.
 */
#include "VellomarMobile/Screens/Home/Pickers/TaskRecordsSelectorViewModel.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"
#include "VellomarMobile/Models/Lookup/CompaniesByName.h"
#include "VellomarMobile/Models/Lookup/ContactsByName.h"
#include "VellomarMobile/Models/Lookup/JobsByTitle.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerChips.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerRows.h"
#include "VellomarMobile/Screens/Home/Pickers/PickerSearchTerm.h"

namespace {

// The sheet's title and search prompt for the kind of record it picks.
std::string taskRecordsSelectorMainTitle(TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      return Translatable::localized("taskattached-record-main-title-candidate");
    case TaskRecordType::company:
      return Translatable::localized("taskattached-record-main-title-company");
    case TaskRecordType::contact:
      return Translatable::localized("taskattached-record-main-title-contact");
    case TaskRecordType::job:
      return Translatable::localized("taskattached-record-main-title-job");
    case TaskRecordType::application:
      return Translatable::localized("taskattached-record-main-title-application");
    case TaskRecordType::placement:
      return Translatable::localized("taskattached-record-main-title-placement");
    case TaskRecordType::opportunity:
      return Translatable::localized("taskattached-record-main-title-opportunity");
  }
  return "";
}

std::string taskRecordsSelectorSearchPlaceholder(TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      return Translatable::localized("taskattached-record-type-placeholder-search-candidate");
    case TaskRecordType::company:
      return Translatable::localized("taskattached-record-type-placeholder-search-company");
    case TaskRecordType::contact:
      return Translatable::localized("taskattached-record-type-placeholder-search-contact");
    case TaskRecordType::job:
      return Translatable::localized("taskattached-record-type-placeholder-search-job");
    case TaskRecordType::application:
      return Translatable::localized("taskattached-record-type-placeholder-search-application");
    case TaskRecordType::placement:
      return Translatable::localized("taskattached-record-type-placeholder-search-placement");
    case TaskRecordType::opportunity:
      return Translatable::localized("taskattached-record-type-placeholder-search-opportunity");
  }
  return "";
}

// The member of the primary record that is set (the first, in the record's
// order), as a linked record.
std::optional<AnyTaskRecord> taskRecordsSelectorPrimaryItem(
    const std::optional<TaskPrimaryRecord>& record) {
  if (!record) return std::nullopt;
  // When several members are set, the earlier test wins: a record with both a contact and a
  // company yields the contact.
  if (record->candidate) return AnyTaskRecord{*record->candidate};
  if (record->contact) return AnyTaskRecord{*record->contact};
  if (record->company) return AnyTaskRecord{*record->company};
  if (record->job) return AnyTaskRecord{*record->job};
  if (record->application) return AnyTaskRecord{*record->application};
  if (record->placement) return AnyTaskRecord{*record->placement};
  if (record->opportunity) return AnyTaskRecord{*record->opportunity};
  return std::nullopt;
}

// A primary record holding the one record in the member of its kind.
TaskPrimaryRecord taskRecordsSelectorPrimaryRecord(const AnyTaskRecord& record) {
  TaskPrimaryRecord primary;
  std::visit(
      [&primary](const auto& member) {
        using Member = std::decay_t<decltype(member)>;
        // The tests run at compile time because this body is compiled for each kind in the
        // variant; with a plain if, assigning a TaskJob to candidate would have to compile too.
        // One member ends up set, the one taskRecordsSelectorPrimaryItem() would read back.
        if constexpr (std::is_same_v<Member, TaskCandidate>) primary.candidate = member;
        if constexpr (std::is_same_v<Member, TaskContact>) primary.contact = member;
        if constexpr (std::is_same_v<Member, TaskCompany>) primary.company = member;
        if constexpr (std::is_same_v<Member, TaskJob>) primary.job = member;
        if constexpr (std::is_same_v<Member, TaskApplication>) primary.application = member;
        if constexpr (std::is_same_v<Member, TaskPlacement>) primary.placement = member;
        if constexpr (std::is_same_v<Member, TaskOpportunity>) primary.opportunity = member;
      },
      record.value);
  return primary;
}

// The chip's picture and initials by kind: a candidate's or contact's own,
// a company's logo without initials, a job's company logo with its
// contact's initials; nothing for the kinds the picker does not look up.
std::pair<std::string, std::string> taskRecordsSelectorChipLook(const AnyTaskRecord& record) {
  // The return type is spelled out because the branches return braced lists, from which a lambda
  // cannot deduce a type.
  return std::visit(
      [](const auto& member) -> std::pair<std::string, std::string> {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, TaskCandidate> ||
                      std::is_same_v<Member, TaskContact>) {
          return {member.avatarUrl, Formattable::initials(member)};
        } else if constexpr (std::is_same_v<Member, TaskCompany>) {
          return {member.avatarUrl, ""};
        } else if constexpr (std::is_same_v<Member, TaskJob>) {
          return {member.companyAvatarUrl, Formattable::initials(member)};
        } else {
          // Records of these kinds can still come in with the constructor's taskRecordItems; their
          // chip gets an empty URL and no initials, and the kind is printed.
          std::cout << name(member.type) << std::endl;
          return {"", ""};
        }
      },
      record.value);
}

}  // namespace

TaskRecordTypeSelectorViewModel::TaskRecordTypeSelectorViewModel(
    PageDependencies dependencies, SelectRecordType selectRecordType,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageSelectorViewModel(std::move(dependencies), 0, false, nullptr, PageMode::view,
                                  presentingViewModel),
      selectRecordType(selectRecordType),
      taskRecordTypes(taskRecordTypeItems()),
      mainTitle(Translatable::localized(selectRecordType == SelectRecordType::primary
                                            ? "primaryrecord-type-main-title"
                                            : "associatedrecord-type-main-title")) {}

// primaryRecordItem_ is set here and not updated by later taps, so it goes on naming the primary
// record the picker opened with. It must be ready before the body runs, as rowOf() reads it
// through primaryRecordId().
TaskRecordsSelectorViewModel::TaskRecordsSelectorViewModel(
    PageDependencies pageDependencies, RecordsDependencies dependencies,
    SelectRecordType selectRecordType, TaskRecordType taskRecordType,
    const std::optional<TaskPrimaryRecord>& primaryRecord,
    const std::vector<AnyTaskRecord>& taskRecordItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageSelectorViewModel(std::move(pageDependencies), 0, false, nullptr, PageMode::view,
                                  presentingViewModel),
      selectRecordType(selectRecordType),
      taskRecordType(taskRecordType),
      dependencies_(std::move(dependencies)),
      selectorItemType_(selectRecordType == SelectRecordType::primary ? SelectorItemType::single
                                                                      : SelectorItemType::multiple),
      primaryRecordItem_(taskRecordsSelectorPrimaryItem(primaryRecord)) {
  // Parameters hide the members of the same name, hence this->. The record is stored whatever its
  // kind, unlike the rows below.
  this->primaryRecord = primaryRecord;
  std::vector<AnyTaskRecord> chosen;
  if (selectRecordType == SelectRecordType::primary) {
    // Only a primary record of the listed kind becomes a row: with company 12 as primary and the
    // picker opened for candidates, chosen stays empty, and so do the rows and chips.
    if (primaryRecordItem_ && primaryRecordItem_->type() == taskRecordType) {
      chosen.push_back(*primaryRecordItem_);
    }
  } else {
    // Taken without a check of kind. The sheet reports this list together with taskRecordType, so
    // the caller has to pass records of that kind.
    chosen = taskRecordItems;
  }
  this->taskRecordItems = chosen;
  // Lets a starting record be deselected and picked again before any lookup:
  // updateStateSelectableItem() finds the records to add in this list.
  allTaskRecordItems = chosen;

  mainTitle = taskRecordsSelectorMainTitle(taskRecordType);
  placeholderSearchText = taskRecordsSelectorSearchPlaceholder(taskRecordType);
  subtitle = Translatable::localized(selectRecordType == SelectRecordType::primary
                                         ? "taskattached-record-sub-title-primary"
                                         : "taskattached-record-sub-title-associated");

  std::vector<SelectableItem> rows;
  for (const auto& record : chosen) {
    auto row = rowOf(record);
    row.isSelected = true;
    rows.push_back(row);
  }
  selectableItems = std::move(rows);
}

void TaskRecordsSelectorViewModel::didInit() {
  DetailPageSelectorViewModel::didInit();
  // The wiring waits for didInit() because sharedAs() needs a shared_ptr that already owns the
  // object, which a constructor does not have.
  followPickerChoice(sharedAs<TaskRecordsSelectorViewModel>(),
                     &TaskRecordsSelectorViewModel::taskRecordItems,
                     [](const TaskRecordsSelectorViewModel& self, const AnyTaskRecord& record) {
                       const auto [url, initials] = taskRecordsSelectorChipLook(record);
                       return std::make_shared<AvatarSelectedViewModel>(
                           AvatarViewModel::AvatarDependencies(self.dependencies_), record.id(),
                           url, initials, record.avatarStyle());
                     });
  followPickerSearch(sharedAs<TaskRecordsSelectorViewModel>(),
                     dependencies_.get<HasDebounceQueue>().debounceQueue(),
                     [](TaskRecordsSelectorViewModel& self, const std::string& term) {
                       self.onCurrentSearchChanged(term);
                     });
}

std::optional<std::int64_t> TaskRecordsSelectorViewModel::primaryRecordId() const {
  if (!primaryRecordItem_) return std::nullopt;
  return primaryRecordItem_->id();
}

SelectableItem TaskRecordsSelectorViewModel::rowOf(const AnyTaskRecord& record) const {
  SelectableItem row = record.selectableItem();
  // Without a primary record the optional is empty and equals no id, so the row keeps its own
  // state. In primary mode nothing is disabled here, since the current record may be given up.
  if (selectRecordType == SelectRecordType::associated && primaryRecordId() == record.id()) {
    row.isEnabled = false;
  }
  return row;
}

void TaskRecordsSelectorViewModel::search(const std::string& text) {
  searchInput = text;
}

std::shared_ptr<SelectorItemViewModel> TaskRecordsSelectorViewModel::getTaskRecordItemViewModel(
    std::size_t index) const {
  // at() throws std::out_of_range for an index past the end, so callers keep within the current
  // number of rows.
  return std::make_shared<SelectorItemViewModel>(AvatarViewModel::AvatarDependencies(dependencies_),
                                                 selectableItems.get().at(index),
                                                 selectorItemType_);
}

std::size_t TaskRecordsSelectorViewModel::getLastIndexSelectedRecord() const {
  const auto rows = selectableItems.get();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].isSelected) return i;
  }
  return 0;
}

std::optional<std::size_t> TaskRecordsSelectorViewModel::updateSelectIndexSearchRecords(
    std::int64_t id) {
  updateStateSelectableItem(id);
  return pickerRowIndex(selectableItems.get(), id);
}

void TaskRecordsSelectorViewModel::updateStateSelectableItem(std::int64_t id) {
  const auto toggled =
      togglePickerRow(selectableItems, id, selectorItemType_ == SelectorItemType::single);
  if (!toggled) return;
  auto chosen = taskRecordItems.get();
  // isSelected is the state after the toggle. Deselecting takes the record out of the choice but
  // not out of allTaskRecordItems, so another tap can bring it back.
  if (!toggled->isSelected) {
    auto found = std::find_if(chosen.begin(), chosen.end(),
                              [id](const AnyTaskRecord& record) { return record.id() == id; });
    if (found != chosen.end()) chosen.erase(found);
    taskRecordItems = std::move(chosen);
    if (selectRecordType == SelectRecordType::primary) primaryRecord = std::nullopt;
    return;
  }
  // A local copy, because both iterators have to come from one list that outlives the search;
  // record is still read below.
  const auto all = allTaskRecordItems.get();
  auto record = std::find_if(all.begin(), all.end(),
                             [id](const AnyTaskRecord& item) { return item.id() == id; });
  if (record == all.end()) return;
  // Primary mode keeps one record at most: with 7 chosen, a tap on 9 leaves {9}, where associated
  // mode would give {7, 9}. primaryRecord is set along with the list, since confirming in this
  // mode reads it instead of taskRecordItems.
  if (selectRecordType == SelectRecordType::primary) {
    chosen.clear();
    primaryRecord = taskRecordsSelectorPrimaryRecord(*record);
  }
  chosen.push_back(*record);
  taskRecordItems = std::move(chosen);
}

void TaskRecordsSelectorViewModel::updateSearchRecords() {
  // A term takes precedence over the row count, so a search that found nothing still gets the
  // results title.
  if (!currentSearch.get().empty()) {
    recordsSearchText = Translatable::localized("records-search-results");
  } else if (!selectableItems.get().empty()) {
    recordsSearchText = Translatable::localized("taskattached-record-recent-records");
  } else {
    recordsSearchText = std::string();
  }
}

void TaskRecordsSelectorViewModel::searchRefresh() {
  const auto term = currentSearch.get();
  if (term.empty()) {
    // Without a term no request starts here, so there is no request whose end could clear the
    // refreshing state.
    updateRefreshing(false);
    return;
  }
  searchRecords(term, true);
}

void TaskRecordsSelectorViewModel::onCurrentSearchChanged(const std::string& term) {
  // Cancelling first keeps a late answer to an old term from replacing the rows of the new one.
  // With an empty term nothing follows, and the last rows stay on show.
  cancelSearch();
  if (!term.empty()) searchRecords(term, false);
}

void TaskRecordsSelectorViewModel::cancelSearch() {
  dataSubscriptions.removeAll();
}

void TaskRecordsSelectorViewModel::searchRecords(const std::string& term, bool isRefresh) {
  auto api = dependencies_.get<HasAPIController>().apiController();
  const int limit = static_cast<int>(recordsPerPage);
  switch (taskRecordType) {
    case TaskRecordType::candidate:
      trackLookup(api->tasksCandidatesByNamePublisher(term, 0, limit, isRefresh));
      break;
    case TaskRecordType::company:
      trackLookup(api->tasksCompaniesByNamePublisher(term, 0, limit, isRefresh));
      break;
    case TaskRecordType::contact:
      trackLookup(api->tasksContactsByNamePublisher(term, 0, limit, isRefresh));
      break;
    case TaskRecordType::job:
      trackLookup(api->tasksJobsByTitlePublisher(term, 0, limit, isRefresh));
      break;
    case TaskRecordType::application:
    case TaskRecordType::placement:
    case TaskRecordType::opportunity:
      // These kinds have no lookup: the kind is printed and the rows stay as they were.
      std::cout << name(taskRecordType) << std::endl;
      break;
  }
}

template <class Page>
void TaskRecordsSelectorViewModel::trackLookup(AnyPublisher<Page, NetworkError> lookup) {
  trackRequest<TaskRecordsSelectorViewModel, Page, NetworkError>(
      *this, std::move(lookup),
      [](TaskRecordsSelectorViewModel& self, const Page& page) {
        std::vector<AnyTaskRecord> records;
        for (const auto& item : page.items) {
          // Chosen at compile time, so each conversion has to compile only for the page it belongs
          // to. The last branch takes any other page for jobs, so a new page type needs its own
          // branch before it.
          if constexpr (std::is_same_v<Page, CandidatesByName>) {
            records.push_back(AnyTaskRecord{item.taskCandidate()});
          } else if constexpr (std::is_same_v<Page, CompaniesByName>) {
            records.push_back(AnyTaskRecord{item.taskCompany()});
          } else if constexpr (std::is_same_v<Page, ContactsByName>) {
            records.push_back(AnyTaskRecord{item.taskContact()});
          } else {
            records.push_back(AnyTaskRecord{item.taskJob()});
          }
        }
        self.processResult(std::move(records));
      },
      [](TaskRecordsSelectorViewModel& self, const Subscribers::Completion<NetworkError>& end) {
        // A failed lookup is reported and leaves rows and choice untouched; a normal end needs
        // nothing, as the page has its own handler above.
        if (end.isFailure()) self.reportAnyError(end.error());
      });
}

void TaskRecordsSelectorViewModel::processResult(std::vector<AnyTaskRecord> records) {
  // The choice is read, not changed: with {7, 9} chosen and a result of 9 and 15, row 9 is
  // selected, row 15 is not, and 7 has no row but remains chosen and keeps its chip.
  const auto chosen = taskRecordItems.get();
  std::vector<SelectableItem> rows;
  for (const auto& record : records) {
    auto row = rowOf(record);
    row.isSelected = std::any_of(chosen.begin(), chosen.end(), [&](const AnyTaskRecord& item) {
      return item.id() == record.id();
    });
    rows.push_back(row);
  }
  // Order matters. The loop above needs records before it is moved away, the list is stored before
  // the rows so that a tap on a new row finds its record, and updateSearchRecords() comes last
  // because it tests selectableItems.
  allTaskRecordItems = std::move(records);
  selectableItems = std::move(rows);
  updateSearchRecords();
}
