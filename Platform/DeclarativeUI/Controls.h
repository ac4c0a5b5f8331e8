#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Text.h"

// Buttons, toggles, labels and disclosure groups, with their styles.

// How a button looks, made from its label and whether it is pressed.
class ButtonStyle {
 public:
  struct Configuration {
    AnyView label;
    bool isPressed = false;
  };
  virtual ~ButtonStyle() = default;
  virtual AnyView makeBody(const Configuration& configuration) const = 0;
};

// The platform's standard look: the label in the tint colour (grey when
// disabled), faded while pressed.
class DefaultButtonStyle : public ButtonStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override;
};

// The label as it is, faded while pressed.
class PlainButtonStyle : public ButtonStyle {
 public:
  AnyView makeBody(const Configuration& configuration) const override;
};

// Runs `action` when tapped (touch down and up on the button). A disabled
// button (`disabled(true)` here or above) does nothing.
AnyView Button(std::function<void()> action, const AnyView& label);
AnyView Button(const Text& title, std::function<void()> action);

// How a toggle looks, made from its label and its binding.
class ToggleStyle {
 public:
  struct Configuration {
    AnyView label;
    Binding<bool> isOn;
  };
  virtual ~ToggleStyle() = default;
  virtual AnyView makeBody(const Configuration& configuration) const = 0;
};

// The label on the leading side, a switch on the trailing side; a tap on
// the switch flips the binding.
class SwitchToggleStyle : public ToggleStyle {
 public:
  explicit SwitchToggleStyle(std::optional<Color> tint = std::nullopt) : tint_(std::move(tint)) {}
  AnyView makeBody(const Configuration& configuration) const override;

 private:
  std::optional<Color> tint_;
};

AnyView Toggle(Binding<bool> isOn, const AnyView& label);
AnyView Toggle(const Text& title, Binding<bool> isOn);

// A switch alone, in the tint colour (green without one) while on.
AnyView SwitchControl(Binding<bool> isOn, std::optional<Color> tint = std::nullopt);

// How a label shows its title and icon.
class LabelStyle {
 public:
  struct Configuration {
    AnyView title;
    AnyView icon;
  };
  virtual ~LabelStyle() = default;
  virtual AnyView makeBody(const Configuration& configuration) const = 0;

  // The icon before the title (the default), the icon alone, the title alone.
  static std::shared_ptr<const LabelStyle> titleAndIcon();
  static std::shared_ptr<const LabelStyle> iconOnly();
  static std::shared_ptr<const LabelStyle> titleOnly();
};

AnyView Label(const AnyView& title, const AnyView& icon);

// A label with a chevron that shows or hides its content when tapped; it
// keeps whether it is expanded itself, or in the binding given.
AnyView DisclosureGroup(const AnyView& label, const AnyView& content);
AnyView DisclosureGroup(Binding<bool> isExpanded, const AnyView& label, const AnyView& content);
