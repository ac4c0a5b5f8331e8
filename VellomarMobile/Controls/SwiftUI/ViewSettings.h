#pragma once

#include <utility>

// A copy of `view` with one setting changed: the chained settings of the
// declarative controls, each of which returns a changed copy.
//
//   SearchBar SearchBar::searchPrompt(std::string prompt) const {
//     return withSetting(*this, &SearchBar::searchPrompt_, std::move(prompt));
//   }
template <class View, class Value, class Given>
View withSetting(const View& view, Value View::*setting, Given&& value) {
  View copy = view;
  copy.*setting = std::forward<Given>(value);
  return copy;
}
