#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"

class ObservableObject;
template <class Value>
class Published;

// The filter of a Details tab's list states: a new one for every state, so
// that each rebuilt state differs from the one before.
struct DetailHomePageFilter {
  UUID id{};
  friend bool operator==(const DetailHomePageFilter&, const DetailHomePageFilter&) = default;
};

template <class Value, class Record, class Filter>
class SearchState;
using DetailHomeSearchState =
    SearchState<std::string, ListItemRef<DetailCellViewModelContainer>, DetailHomePageFilter>;

// A Details tab's list state, published as a Published property is (the
// tab's objectWillChange, then the publisher, then the value stored). It
// is held behind a pointer, so that only the sources that read or make a
// state (the tab's base, its controller's) read the list state's header.
class DetailHomeListState {
 public:
  // Nothing to show.
  explicit DetailHomeListState(ObservableObject* owner);
  DetailHomeListState(const DetailHomeListState&) = delete;
  DetailHomeListState& operator=(const DetailHomeListState&) = delete;
  ~DetailHomeListState();

  DetailHomeSearchState get() const;
  DetailHomeListState& operator=(DetailHomeSearchState state);
  AnyPublisher<DetailHomeSearchState, Never> publisher() const;

 private:
  std::unique_ptr<Published<DetailHomeSearchState>> state_;
};
