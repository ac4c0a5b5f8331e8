#pragma once

#include <string>
#include <vector>

// The selector sheet's design-time gallery as samples of their own:
// `vellomar-samples --sample selector-sheet-N` (N from 1 to 10) shows the
// gallery's Nth sheet on its own, over the design-time root's signed-in
// sample user, so the date sheet (7) draws its calendar. Picks and cancels
// report nowhere.
namespace SelectorSheetsSample {

// "selector-sheet-1" to "selector-sheet-10", in gallery order.
const std::vector<std::string>& names();

// Registers the delegates of the sheet `name` names and answers the
// application delegate's name.
std::string registerClasses(const std::string& name);

}  // namespace SelectorSheetsSample
