#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// Small helpers many declarative screens share.

// Closes the keyboard: the focused text input, if any, gives up focus.
void hideKeyboard();

// One row per element of `data`, built by `content` from the element's
// index and the element. Rows are identified by their index, and inside a
// stack they are the stack's children:
//
//   VStack({EnumeratedForEach(skills, [](int index, const Skill& skill) {
//     return Text(std::to_string(index + 1) + ". " + skill.name);
//   })})
template <class Element>
class EnumeratedForEach {
 public:
  using RowBuilder = std::function<AnyView(int, const Element&)>;

  EnumeratedForEach(std::vector<Element> data, RowBuilder content)
      : data(std::move(data)), content(std::move(content)) {}

  AnyView body() const {
    std::vector<std::pair<int, Element>> rows;
    rows.reserve(data.size());
    for (std::size_t index = 0; index < data.size(); ++index) {
      rows.emplace_back(static_cast<int>(index), data[index]);
    }
    return ForEach(
        std::move(rows), [](const std::pair<int, Element>& row) { return ViewID(row.first); },
        [content = content](const std::pair<int, Element>& row) {
          return content(row.first, row.second);
        });
  }
  operator AnyView() const { return body(); }  // NOLINT(google-explicit-constructor)

  std::vector<Element> data;
  RowBuilder content;
};

// The size a view was given: zero at first, and the first value wins when
// several views in a subtree publish it.
struct SizePreferenceKey {
  using Value = CGSize;
  static inline Value defaultValue{0, 0};
  static void reduce(Value& value, const std::function<Value()>& nextValue);
};

// Calls `onChange` with the size the view is given, after the first layout
// and whenever it changes.
AnyView readSize(const AnyView& view, std::function<void(const CGSize&)> onChange);
