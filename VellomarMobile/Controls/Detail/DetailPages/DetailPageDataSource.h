#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/UITableView.h"
#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceBase.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSourceDelegate.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellRow.h"

// The table data source, delegate and prefetching data source of every
// list page. It shows a list state (SearchState over ListItemRef<ItemType>)
// with one row for every record the service counts: a section per result
// section, loaded rows with their items and rows not loaded yet with the
// page's placeholder items (drawn redacted, with their controls disabled,
// and neither highlighted nor selected by a tap); section headers from the
// header builder, 40 points high; no footers. A prefetch that reaches a row
// not loaded yet asks the page for its next page at once, once per call
// (the table looks ahead as it takes a state in: the page has stored the
// state by then, see DetailPageListState), and so do a state shown with
// rows on screen still loading and a row still loading that comes on
// screen; taking a state in asks the page once at most. So a list pages on
// as each page lands, whenever it lands (at rest, under a finger, as it
// glides or bounces at its end), until what it shows and looks ahead to is
// loaded. A new
// state is shown by a full reload (a first page, another case or filter,
// or after an empty state; a first page then shows from its first row), by
// reloading the visible rows that a page of results has just filled, or by
// one batch update of the difference (the same list emptied or changed in
// place). Changes whose rows would not add up (section totals that differ
// from what is loaded) reload instead. Its table's scroll events go on to
// `scrollViewDelegate`.
//
// Pages fix the three types with a subclass; the items' and cells' types
// need to be complete only where it is made. Main thread only.
template <DetailPageListItem ItemType, class FilterType, class SectionType>
class DetailPageDataSource : public DetailPageDataSourceBase,
                             public DetailPageStateUpdater<ItemType, FilterType, SectionType> {
 public:
  using Updater = DetailPageStateUpdater<ItemType, FilterType, SectionType>;
  using State = typename Updater::State;
  using Record = ListItemRef<ItemType>;
  using PlaceholderCreator = typename DetailPageDataSourceDelegate<ItemType>::PlaceholderCreator;
  using ItemSelector = std::function<void(const std::shared_ptr<ItemType>&)>;

  DetailPageDataSource(SectionHeaderBuilder sectionHeaderBuilder, std::function<void()> prefetcher,
                       PlaceholderCreator placeholderCreator, ItemSelector itemSelected)
      : DetailPageDataSourceBase(std::move(sectionHeaderBuilder)),
        prefetcher_(std::move(prefetcher)),
        placeholderCreator_(std::move(placeholderCreator)),
        itemSelected_(std::move(itemSelected)) {}
  // The closures the delegate gives, read once; the delegate is not kept.
  DetailPageDataSource(SectionHeaderBuilder sectionHeaderBuilder,
                       DetailPageDataSourceDelegate<ItemType>& delegate)
      : DetailPageDataSource(std::move(sectionHeaderBuilder), delegate.prefetcher(),
                             delegate.placeholderItemCreator(), delegate.itemSelector()) {}

  // The state the table shows; every table callback reads it.
  const State& currentState() const { return currentState_; }

  // MARK: Showing a state

  void tableView(UITableView& table, const State& newState) override {
    // The table looks ahead more than once as it takes a state in: the
    // page is asked once.
    const Showing outer = std::exchange(showing_, {.active = true});
    if (show(table, newState)) askForLoadingRowsOnScreen(table);
    showing_ = outer;
  }

  // MARK: UITableViewDataSource

  int numberOfSections(UITableView&) override {
    return static_cast<int>(currentState_.numberOfSections());
  }
  int numberOfRowsInSection(UITableView&, int section) override {
    return static_cast<int>(currentState_.totalRecordsInSection(section));
  }

  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& indexPath) override {
    std::shared_ptr<ItemType> item;
    if (isLoadingCellAt(indexPath) && placeholderCreator_) {
      item = std::dynamic_pointer_cast<ItemType>(placeholderCreator_(indexPath.row));
    }
    if (!item) {
      if (auto record = currentState_.recordInSection(indexPath.section, indexPath.row)) {
        item = record->shared();
      }
    }
    // A row with nothing to show (no placeholder for a record not loaded
    // yet) stays an empty row.
    if (!item) return emptyCell(table, indexPath);

    const TableViewCellConfiguration configuration = item->configuration();
    registerCellIdentifierIfNeeded(table, configuration.cellType, configuration.cellIdentifier);
    auto cell = table.dequeueReusableCell(configuration.cellIdentifier, indexPath);
    const auto heightChanged = heightChangedCallback(table, indexPath);
    configuration.configuration(*cell, heightChanged);
    if (auto row = std::dynamic_pointer_cast<TableViewCellRow<ItemType>>(cell)) {
      row->bindRow(item, heightChanged, item->isPlaceholder());
    }
    return cell;
  }

  // MARK: UITableViewDelegate

  // A row still loading stands for no record: a tap on it neither
  // highlights nor selects it, until its record arrives.
  bool shouldHighlightRowAt(UITableView&, const IndexPath& indexPath) override {
    return indexPath.section < currentState_.numberOfSections() && !isLoadingCellAt(indexPath);
  }
  std::optional<IndexPath> willSelectRowAt(UITableView&, const IndexPath& indexPath) override {
    if (isLoadingCellAt(indexPath)) return std::nullopt;
    return indexPath;
  }
  void didSelectRowAt(UITableView&, const IndexPath& indexPath) override {
    logSelection(indexPath);
    // A row not loaded yet has no record to report.
    auto record = currentState_.recordInSection(indexPath.section, indexPath.row);
    if (record && itemSelected_) itemSelected_(record->shared());
  }

  // A row still loading that comes on screen asks for the next page: the
  // table looks ahead only past the last row it shows, and a page that
  // landed while none of the rows still loading showed (the list bounced
  // past its end, its footer alone on screen) leaves them to load as they
  // come back.
  void willDisplay(UITableView&, UITableViewCell&, const IndexPath& indexPath) override {
    if (isLoadingCellAt(indexPath)) askForNextPage();
  }

  // MARK: Prefetching

  void prefetchRowsAt(UITableView&, const std::vector<IndexPath>& indexPaths) override {
    const bool loading = std::any_of(indexPaths.begin(), indexPaths.end(),
                                     [this](const IndexPath& ip) { return isLoadingCellAt(ip); });
    if (loading) askForNextPage();
  }

  // A row the service counts whose record is not loaded yet.
  bool isLoadingCellAt(const IndexPath& indexPath) const {
    if (indexPath.section >= currentState_.numberOfSections()) return false;
    return indexPath.row >= currentState_.numberOfRecordsInSection(indexPath.section);
  }

 private:
  // While a state is taken in: whether the page was asked for more then.
  struct Showing {
    bool active = false;
    bool asked = false;
  };

  // False when the table was left as it was.
  bool show(UITableView& table, const State& newState) {
    // States share their records: keeping the one shown before costs its
    // sections, not its rows.
    const State old = std::exchange(currentState_, newState);
    const std::int64_t oldCount = old.count();
    const bool firstPage = newState.offset() == 0 && newState.count() > 0;
    const bool sameState = old.isSameState(newState) && !newState.isSearching();
    if (oldCount == 0 || firstPage || !sameState) {
      table.reloadData();
    } else if (newState.offset() != 0) {
      const std::int64_t newCount = newState.count();
      if (newCount <= oldCount) return false;
      if (!totalsMatch(old, newState)) {
        table.reloadData();
      } else {
        // The rows each section has newly loaded: a page may fill the end
        // of one section and the start of the next.
        std::vector<IndexPath> loaded;
        for (std::int64_t section = 0; section < newState.numberOfSections(); ++section) {
          for (std::int64_t row = old.numberOfRecordsInSection(section);
               row < newState.numberOfRecordsInSection(section); ++row) {
            loaded.push_back({static_cast<int>(section), static_cast<int>(row)});
          }
        }
        table.reloadRows(visibleIndexPathsToReload(table, loaded), UITableView::RowAnimation::none);
      }
    } else if (!totalsFollowRecords(old) || !totalsFollowRecords(newState)) {
      table.reloadData();
    } else {
      table.performBatchUpdates([&] { applyDifference(table, old, newState); },
                                [weak = table.weak_from_this()](bool) {
                                  if (auto object = weak.lock()) {
                                    std::static_pointer_cast<UITableView>(object)->setNeedsLayout();
                                  }
                                });
    }
    finishShowing(table, firstPage);
    return true;
  }

  void askForNextPage() {
    if (!prefetcher_ || showing_.asked) return;
    showing_.asked = showing_.active;
    prefetcher_();
  }
  // The table looks ahead only past the rows it shows: rows on screen
  // still loading with none after them (the list's last) ask here.
  void askForLoadingRowsOnScreen(UITableView& table) {
    const auto shown = table.indexPathsForVisibleRows();
    if (std::any_of(shown.begin(), shown.end(),
                    [this](const IndexPath& ip) { return isLoadingCellAt(ip); })) {
      askForNextPage();
    }
  }

  // The refresh of newly loaded rows changes rows only: it needs the same
  // section totals before and after.
  static bool totalsMatch(const State& a, const State& b) {
    if (a.numberOfSections() != b.numberOfSections()) return false;
    for (std::int64_t s = 0; s < a.numberOfSections(); ++s) {
      if (a.totalRecordsInSection(s) != b.totalRecordsInSection(s)) return false;
    }
    return true;
  }
  // The batch update changes loaded records only: it needs every section's
  // total to be its loaded records.
  static bool totalsFollowRecords(const State& state) {
    for (std::int64_t s = 0; s < state.numberOfSections(); ++s) {
      if (state.totalRecordsInSection(s) != state.numberOfRecordsInSection(s)) return false;
    }
    return true;
  }

  void applyDifference(UITableView& table, const State& old, const State& state) {
    const auto changes = state.transform(old);
    if (!changes.isEmpty()) {
      const auto newResults = state.results();
      for (const auto& removal : changes.removals) {
        if (auto path = old.indexPath(removal.element)) {
          table.deleteRows({{static_cast<int>(path->section), static_cast<int>(path->row)}},
                           UITableView::RowAnimation::none);
        }
      }
      for (const auto& insertion : changes.insertions) {
        if (insertion.offset >= newResults.size()) continue;
        if (auto path = state.indexPath(newResults[insertion.offset])) {
          table.insertRows({{static_cast<int>(path->section), static_cast<int>(path->row)}},
                           UITableView::RowAnimation::none);
        }
      }
    }
    const auto oldSections = old.numberOfSections(), newSections = state.numberOfSections();
    std::vector<int> sections;
    for (auto s = std::min(oldSections, newSections); s < std::max(oldSections, newSections); ++s) {
      sections.push_back(static_cast<int>(s));
    }
    if (oldSections > newSections) table.deleteSections(sections, UITableView::RowAnimation::none);
    if (newSections > oldSections) table.insertSections(sections, UITableView::RowAnimation::none);
  }

  State currentState_;
  Showing showing_;
  std::function<void()> prefetcher_;
  PlaceholderCreator placeholderCreator_;
  ItemSelector itemSelected_;
};
