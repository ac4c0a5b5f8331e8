#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// Which half of a command bar a button is.
enum class CommandBarButtonPosition { left, right };

// The look of a command bar half: the label centred in at least 100 by 48
// points, on the bar colour (the pressed colour while a finger is down),
// rounded only on the bar's outer corners so that two halves side by side
// make one pill. Only the fill is clipped, never the label. It has no
// disabled look.
class CommandBarButtonStyle : public ButtonStyle {
 public:
  explicit CommandBarButtonStyle(CommandBarButtonPosition position);

  AnyView makeBody(const Configuration& configuration) const override;

 private:
  UIRectCorner roundingCorners_;
};

// One half of the two-button command bar: an icon of the asset catalogue
// (drawn as a template in the bar's foreground colour) and a title shown as
// given (callers localise it), running `action` when tapped.
struct CommandBarButtonSwiftUI : View {
  CommandBarButtonSwiftUI(std::string title, std::string icon, CommandBarButtonPosition position,
                          std::function<void()> action)
      : title(std::move(title)),
        icon(std::move(icon)),
        position(position),
        action(std::move(action)) {}

  AnyView body() const override;

  std::string title;
  std::string icon;
  CommandBarButtonPosition position;
  std::function<void()> action;
};
