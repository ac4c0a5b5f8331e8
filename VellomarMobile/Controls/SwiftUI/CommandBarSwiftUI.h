#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A pill of two commands, each an icon and a title on the bar colour,
// parted by a 1-point rule. Both halves always show (an empty title leaves
// the icon alone); each is at least 100 by 48 points and grows with its own
// label, so the bar is never narrower than 201 points and is not stretched
// to the screen's width. Titles are shown as given (callers localise them).
struct CommandBarSwiftUI : View {
  CommandBarSwiftUI(std::string leftTitle, std::string leftIcon, std::function<void()> leftAction,
                    std::string rightTitle, std::string rightIcon,
                    std::function<void()> rightAction)
      : leftTitle(std::move(leftTitle)),
        leftIcon(std::move(leftIcon)),
        leftAction(std::move(leftAction)),
        rightTitle(std::move(rightTitle)),
        rightIcon(std::move(rightIcon)),
        rightAction(std::move(rightAction)) {}

  AnyView body() const override;

  const std::string leftTitle;
  const std::string leftIcon;
  const std::function<void()> leftAction;
  const std::string rightTitle;
  const std::string rightIcon;
  const std::function<void()> rightAction;
};

// Lays a command bar over the content, centred, its lower edge 38 points
// above the bottom of the screen whatever the device's bottom inset; the
// content reaches the bottom edge and stays visible around the bar.
struct CommandBarModifier : ViewModifier {
  CommandBarModifier(std::string leftTitle, std::string leftIcon, std::function<void()> leftAction,
                     std::string rightTitle, std::string rightIcon,
                     std::function<void()> rightAction)
      : leftTitle(std::move(leftTitle)),
        leftIcon(std::move(leftIcon)),
        leftAction(std::move(leftAction)),
        rightTitle(std::move(rightTitle)),
        rightIcon(std::move(rightIcon)),
        rightAction(std::move(rightAction)) {}

  AnyView body(const AnyView& content) const override;

  const std::string leftTitle;
  const std::string leftIcon;
  const std::function<void()> leftAction;
  const std::string rightTitle;
  const std::string rightIcon;
  const std::function<void()> rightAction;
};

AnyView commandBar(const AnyView& view, std::string leftTitle, std::string leftIcon,
                   std::function<void()> leftAction, std::string rightTitle, std::string rightIcon,
                   std::function<void()> rightAction);

// Design-time sample: the bar alone at its fitting size, and laid over a
// full-screen background.
struct CommandBarSwiftUI_Previews {
  static AnyView previews();
  static AnyView overScreen();
};
