#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailCardCellView.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPersonRows.h"

namespace DetailSecondaryScreens {

// The cards of a list of people (the candidate matches, the other
// contacts), built as they scroll in: one per row, by position (two rows
// may hold one person), each with the row's avatar (its view model made
// while the card is built, and let go with it) and its person's name,
// work and place (`person` names the row's person). A tapped card calls
// `tap` with its person; an appearing one calls `appeared`, when given,
// with its position. Each card is named `identifier` and its position.
// A row of such a list as its card is made from it: its position and its
// row (the same row object shows the same card).
template <class Row>
struct PersonCardRow {
  std::size_t index = 0;
  std::shared_ptr<Row> row;
  bool operator==(const PersonCardRow&) const = default;
};

template <class Row, class Person>
AnyView personCards(const std::vector<std::shared_ptr<Row>>& rows, const Person Row::*person,
                    std::function<void(const Person&)> tap, const std::string& identifier,
                    std::function<void(std::size_t)> appeared = nullptr) {
  std::vector<PersonCardRow<Row>> cards;
  cards.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) cards.push_back({i, rows[i]});
  // A page that comes in leaves the cards already built as they are.
  return LazyVStack({EquatableForEach(
      std::move(cards), &PersonCardRow<Row>::index,
      [person, tap = std::move(tap), identifier,
       appeared = std::move(appeared)](const PersonCardRow<Row>& card) {
        const std::size_t index = card.index;
        const Person& shown = (*card.row).*person;
        AnyView view = AnyView(DetailCardCellView(card.row->avatar.viewModel(personAvatar(shown)),
                                                  Formattable::salutationName(shown),
                                                  Formattable::employment(shown),
                                                  Formattable::cityStateCountry(shown)))
                           .contentShape(Rectangle())
                           .onTapGesture(1, [tap, shown] { tap(shown); });
        if (appeared) view = view.onAppear([appeared, index] { appeared(index); });
        return view.accessibilityIdentifier(identifier + std::to_string(index));
      })});
}

}  // namespace DetailSecondaryScreens
