#pragma once

#include <string>

// Two samples of the cards and rows the record screens are made of, each
// shown in place of the app and reaching no service:
//
// - `vellomar-samples --sample detail-cards`: a Details tab of every kind of
//   record card in three sections, filled, empty and with long texts, in
//   the list page's table; a "Change values" button changes the filled
//   cards' values and shows the list again.
// - `vellomar-samples --sample detail-rows`: the declarative rows of the
//   secondary record screens (item, text, active, custom-field, wrapping
//   and card rows), filled, empty and with long texts, in cards under
//   section titles.
//
// What happens is told on standard output, one line each after the
// sample's name and ": ": "shown N" (the cards list with N rows, on each
// state), "tapped KIND TEXT" (a card's or row's value that takes taps:
// email, call, link, address, row, field, card), "selected CELL TITLE" (a
// card row selected) and, once the window's texts have stood still, "at X
// Y TEXT" for every text, then "settled".
namespace DetailCellsSample {

std::string registerCardsClasses();
std::string registerRowsClasses();

}  // namespace DetailCellsSample
