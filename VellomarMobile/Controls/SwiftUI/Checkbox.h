#pragma once

#include <functional>
#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A 24-point check box: a square filled with `color` and showing a
// checkmark when checked, only outlined in `border` when not. Both states
// take the same room. A tap does not change the box: it reports the state
// asked for (the opposite of `isChecked`) and the owner passes it back in.
//
//   Checkbox(model->isDone.get(), [model](bool done) { model->isDone = done; })
struct Checkbox : View {
  using Action = std::function<void(bool)>;

  // In the brand colour, outlined in the same colour.
  Checkbox(bool isChecked, Action action);
  // Without a border colour the outline takes `color`.
  Checkbox(bool isChecked, Color color, std::optional<Color> border, Action action);

  AnyView body() const override;

  bool isChecked;
  Color color;
  Color border;
  Action action;
};

// Design-time sample: checked and unchecked boxes in the default and in an
// alert colour, and an unchecked box outlined in another colour.
struct Checkbox_Previews {
  static AnyView previews();
};
