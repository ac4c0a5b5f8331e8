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
template <class Row, class Person>
AnyView personCards(std::vector<std::shared_ptr<Row>> rows, const Person Row::*person,
                    std::function<void(const Person&)> tap, const std::string& identifier,
                    std::function<void(std::size_t)> appeared = nullptr) {
  return LazyVStack({ForEach(0, static_cast<int>(rows.size()),
                             [rows = std::move(rows), person, tap = std::move(tap), identifier,
                              appeared = std::move(appeared)](int i) {
                               const auto index = static_cast<std::size_t>(i);
                               const auto& row = *rows[index];
                               const Person& shown = row.*person;
                               AnyView card = AnyView(DetailCardCellView(
                                                          row.avatar.viewModel(personAvatar(shown)),
                                                          Formattable::salutationName(shown),
                                                          Formattable::employment(shown),
                                                          Formattable::cityStateCountry(shown)))
                                                  .contentShape(Rectangle())
                                                  .onTapGesture(1, [tap, shown] { tap(shown); });
                               if (appeared)
                                 card = card.onAppear([appeared, index] { appeared(index); });
                               return card.accessibilityIdentifier(identifier + std::to_string(i));
                             })});
}

}  // namespace DetailSecondaryScreens
