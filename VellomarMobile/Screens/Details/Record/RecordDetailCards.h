#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ListItem.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Screens/Details/Record/DetailHomeRowTarget.h"

class DetailCellViewModelBuilder;

// The cards of a Details tab (`Tab`, over `Record`, holding them in
// `Config`, asking for the screens of `State`) and its section titles.
template <class Tab, class Record, class Config, class State>
struct RecordDetailCards {
  using Rows = std::vector<ListItemRef<DetailCellViewModelContainer>>;

  // One card, or one list of cards the record fills.
  struct Card {
    std::size_t section = 0;
    // Makes the empty card; none for a list, which starts empty.
    std::function<void(DetailCellViewModelBuilder&, Config&)> make;
    std::function<void(Tab&, const Record&, Config&)> fill;
    std::function<void(const Config&, Rows&)> rows;
    // What a tap on the card asks for, and the screen the tab opens then
    // (none: the card opens nothing of this tab's own).
    std::optional<DetailHomeRowTarget> target;
    std::function<State(const Tab&)> route;
    // Whether the card is listed (none: always).
    std::function<bool(const Config&)> shown;

    Card opens(State state) && {
      route = [state](const Tab&) { return state; };
      return std::move(*this);
    }
    Card opens(DetailHomeRowTarget opened, State state) && {
      target = opened;
      return std::move(*this).opens(state);
    }
    Card opens(std::function<State(const Tab&)> state) && {
      route = std::move(state);
      return std::move(*this);
    }
    Card shownWhen(std::function<bool(const Config&)> condition) && {
      shown = std::move(condition);
      return std::move(*this);
    }
  };

  std::vector<std::string> sectionTitleKeys;
  std::vector<Card> cards;
};
