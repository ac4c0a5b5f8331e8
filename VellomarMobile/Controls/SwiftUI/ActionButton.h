#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The look of the action button: a rounded rectangle filled and outlined in
// one pair of colours while the button is pressed and another pair
// otherwise, at least 46 points high. Made from the outline flag, which
// picks the filled or the outlined colour set, and the destructive flag,
// which fills a button that is not outlined in the destructive red. It does
// not read whether the button is enabled: a busy button is never pressed.
class ActionButtonStyle : public ButtonStyle {
 public:
  explicit ActionButtonStyle(bool isOutline, bool isDestructive = false);

  AnyView makeBody(const Configuration& configuration) const override;

  Color pressedColor;
  Color normalColor;
  Color pressedStroke;
  Color normalStroke;
};

// The optional inputs of the action button, with their defaults.
struct ActionButtonOptions {
  // The title font: `textTitle` when true, `textSubtitle` when false.
  bool isTitle = true;
  // When true the button takes all the width it is offered; when false it
  // is as wide as its title plus the title's side padding.
  bool isPadded = true;
  // The outlined look instead of the filled one.
  bool isOutline = false;
  // A spinner instead of the title (which keeps its place, so the button
  // keeps its size), and taps are ignored.
  bool isBusy = false;
  // Filled in the destructive red: the action deletes or discards something.
  bool isDestructive = false;
};

// The primary call to action of declarative screens: a rounded button with
// a title, filled or outlined, that can show a spinner while its screen is
// busy. The title is shown as given (callers localise it). A plain value:
// the parent makes a new one whenever an input changes.
//
//   ActionButton(Translatable::localized("userloginview-sign-in"),
//                {.isBusy = model->isBusy.get()}, [model] { model->signIn(); })
class ActionButton : public View {
 public:
  ActionButton(std::string title, std::function<void()> action);
  ActionButton(std::string title, const ActionButtonOptions& options, std::function<void()> action);

  AnyView body() const override;

  std::string title;
  bool isTitle = true;
  bool isPadded = true;
  bool isOutline = false;
  bool isBusy = false;
  bool isDestructive = false;
  std::function<void()> action;
};
