#pragma once

#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's title bar, 52 points high on the primary background
// with its two top corners rounded and a soft shadow below: the title
// (verbatim, one line) centred with the subtitle under it when there is a
// non-empty one, a button at each edge when given. The title column takes a
// third of the width (at least 190 points), the side columns the rest in
// equal parts, so the title stays centred whichever buttons show. A tapped
// button runs its callback, nothing else; the bar keeps no state.
class SelectorView::TitleView : public View {
 public:
  explicit TitleView(std::string title, std::optional<std::string> subtitle = std::nullopt,
                     std::optional<TitleButtonType> leadingButton = std::nullopt,
                     std::optional<TitleButtonType> trailingButton = std::nullopt);

  AnyView body() const override;

  const std::string title;
  std::optional<std::string> subtitle;
  std::optional<TitleButtonType> leadingButton;
  std::optional<TitleButtonType> trailingButton;

 private:
  // The button's text in the brand colour, in `font` (regular on the
  // leading side, semibold on the trailing one).
  static AnyView button(const TitleButtonType& type, const Font& font);
};

// Design-time sample: a long title over a short subtitle with Cancel and
// Done; a short title with an empty subtitle and only Cancel; a short title
// over a long subtitle with only Apply.
struct TitleView_Previews {
  static AnyView previews();
};
