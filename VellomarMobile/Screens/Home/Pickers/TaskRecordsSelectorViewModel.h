#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Tasks/AnyTaskRecord.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"

// The record-type picker: which kind of record to link to a task, as its
// primary record or as an associated one (the mode changes only the title).
// It offers candidate, company, contact and job, in that order.
class TaskRecordTypeSelectorViewModel : public DetailPageSelectorViewModel,
                                        public DetailTitleBarViewModel {
 public:
  template <class Root>
  TaskRecordTypeSelectorViewModel(const std::shared_ptr<Root>& dependencies,
                                  SelectRecordType selectRecordType,
                                  const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : TaskRecordTypeSelectorViewModel(PageDependencies(dependencies), selectRecordType,
                                        presentingViewModel) {}
  TaskRecordTypeSelectorViewModel(PageDependencies dependencies, SelectRecordType selectRecordType,
                                  const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const SelectRecordType selectRecordType;
  std::vector<TaskRecordType> taskRecordTypes;
  // "primaryrecord-type-main-title" or "associatedrecord-type-main-title".
  std::string mainTitle;
};

// The record picker: the candidates, companies, contacts or jobs linked to
// a task, looked up by name (jobs by title) as the user types, chosen as
// the task's one primary record (`primary`, single choice) or as its
// associated records of the kind (`associated`, any number).
//
// The rows first show the records already chosen, then the last lookup's
// result (one page of 10). A typed text is used after 0.5 s of quiet (on the
// debounce queue), and only when it has more than two characters (shorter
// is no term); a new term cancels the lookup in flight, an emptied one only
// cancels. The choice (`primaryRecord`, `taskRecordItems`) is what the
// sheet hands to the task editor on confirm; one chip per chosen record.
// In associated mode the row of the task's primary record is disabled.
//
// Made with makeViewModel<TaskRecordsSelectorViewModel>(...). Main thread
// only; derived state (chips) follows a turn of the main queue later.
class TaskRecordsSelectorViewModel : public DetailPageSelectorViewModel,
                                     public DetailTitleBarViewModel {
 public:
  using RecordsDependencies =
      Dependencies<HasAPIController, HasDebounceQueue, HasImageController, HasViewModelQueue>;

  template <class Root>
  TaskRecordsSelectorViewModel(const std::shared_ptr<Root>& dependencies,
                               SelectRecordType selectRecordType, TaskRecordType taskRecordType,
                               const std::optional<TaskPrimaryRecord>& primaryRecord,
                               const std::vector<AnyTaskRecord>& taskRecordItems,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : TaskRecordsSelectorViewModel(
            PageDependencies(dependencies), RecordsDependencies(dependencies), selectRecordType,
            taskRecordType, primaryRecord, taskRecordItems, presentingViewModel) {}
  TaskRecordsSelectorViewModel(PageDependencies pageDependencies, RecordsDependencies dependencies,
                               SelectRecordType selectRecordType, TaskRecordType taskRecordType,
                               const std::optional<TaskPrimaryRecord>& primaryRecord,
                               const std::vector<AnyTaskRecord>& taskRecordItems,
                               const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const SelectRecordType selectRecordType;
  const TaskRecordType taskRecordType;

  // The search field's raw text, and the term made of it.
  Published<std::string> searchInput{this, ""};
  Published<std::string> currentSearch{this, ""};
  // The records the rows stand for: the chosen ones, later the last result.
  Published<std::vector<AnyTaskRecord>> allTaskRecordItems{this, {}};
  Published<std::optional<TaskPrimaryRecord>> primaryRecord{this, std::nullopt};
  // The chosen records, in the order chosen.
  Published<std::vector<AnyTaskRecord>> taskRecordItems{this, {}};
  Published<std::vector<std::shared_ptr<AvatarSelectedViewModel>>> listAvatarSelectedViewModel{this,
                                                                                               {}};
  Published<std::vector<SelectableItem>> selectableItems{this, {}};
  Published<std::string> recordsSearchText{this, ""};
  std::string mainTitle;
  std::string subtitle;
  std::string placeholderSearchText;

  // The task's primary record when the picker opened: its id and kind.
  std::optional<std::int64_t> primaryRecordId() const;

  // The search field's text changed.
  void search(const std::string& text) override;
  // A new row of the shown row `index`.
  std::shared_ptr<SelectorItemViewModel> getTaskRecordItemViewModel(std::size_t index) const;
  // The first selected row; 0 when none is.
  std::size_t getLastIndexSelectedRecord() const;
  // Toggles the record and answers its row, none when it is not listed.
  std::optional<std::size_t> updateSelectIndexSearchRecords(std::int64_t id);
  void updateStateSelectableItem(std::int64_t id);
  // The header text: the results title during a search, the recent
  // records' title for rows without one, else empty.
  void updateSearchRecords();
  // Looks the current term up again, bypassing the store; ends the refresh
  // at once without a term.
  void searchRefresh() override;

  void didInit() override;

 private:
  void onCurrentSearchChanged(const std::string& term);
  void cancelSearch();
  void searchRecords(const std::string& term, bool isRefresh);
  template <class Page>
  void trackLookup(AnyPublisher<Page, NetworkError> lookup);
  void processResult(std::vector<AnyTaskRecord> records);
  SelectableItem rowOf(const AnyTaskRecord& record) const;

  RecordsDependencies dependencies_;
  SelectorItemType selectorItemType_;
  std::optional<AnyTaskRecord> primaryRecordItem_;
};
