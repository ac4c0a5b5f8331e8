#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

class DetailPageItemViewModel;
class UITableView;
template <class Value, class Record, class Filter>
class SearchState;

// A row item of a list page: a list item view model that names its cell.
template <class Item>
concept DetailPageListItem = std::derived_from<Item, DetailPageItemViewModel> &&
    std::derived_from<Item, TableViewCellConfiguring>;

// The table data source of a list page (DetailPageDataSource.h).
template <DetailPageListItem ItemType, class FilterType, class SectionType>
class DetailPageDataSource;

// What a list page's view model gives its data source: how to ask for the
// next page, how to make a skeleton row for a record not loaded yet (given
// the row's index), and where a tapped row goes. None by default.
template <DetailPageListItem ItemType>
class DetailPageDataSourceDelegate {
 public:
  using PlaceholderCreator = std::function<std::shared_ptr<DetailPageItemViewModel>(std::int64_t)>;
  virtual ~DetailPageDataSourceDelegate() = default;
  virtual std::function<void()> prefetcher() { return nullptr; }
  virtual PlaceholderCreator placeholderItemCreator() { return nullptr; }
  virtual std::function<void(const std::shared_ptr<ItemType>&)> itemSelector() { return nullptr; }
};

// Whatever shows a list state in a table.
template <DetailPageListItem ItemType, class FilterType, class SectionType>
class DetailPageStateUpdater {
 public:
  using State = SearchState<SectionType, ListItemRef<ItemType>, FilterType>;

  virtual ~DetailPageStateUpdater() = default;
  virtual void tableView(UITableView& tableView, const State& updateState) = 0;
};
