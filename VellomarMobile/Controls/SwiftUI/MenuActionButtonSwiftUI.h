#pragma once

#include <functional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The look of the floating plus button: a circle of the action-button
// colour (the pressed colour while a finger is down) behind the label.
class MenuActionButtonStyle : public ButtonStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override;
};

// The round floating plus button, 56 points across with a soft shadow
// below it, running `action` when tapped. It knows nothing of menus or
// screens.
struct MenuActionButtonSwiftUI : View {
  explicit MenuActionButtonSwiftUI(std::function<void()> action) : action(std::move(action)) {}
  AnyView body() const override;

  std::function<void()> action;
};

// Lays the plus button over the bottom-trailing corner of the content: 16
// points in from the trailing edge, 34 points above the bottom of the
// screen whatever the device's bottom inset, and not moved up by the
// keyboard. The content reaches the bottom edge.
struct MenuActionButtonModifier : ViewModifier {
  explicit MenuActionButtonModifier(std::function<void()> action) : action(std::move(action)) {}
  AnyView body(const AnyView& content) const override;

  const std::function<void()> action;
};

AnyView menuActionButton(const AnyView& view, std::function<void()> action);
