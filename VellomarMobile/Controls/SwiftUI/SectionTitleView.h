#pragma once

#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The heading over a card of settings or details: the title in capitals on
// one line, in the secondary text colour, 16 points below what comes before
// and 8 above its card, at the leading edge. The title is shown as given
// (callers localise it).
struct SectionTitleView : View {
  explicit SectionTitleView(std::string title) : title(std::move(title)) {}
  AnyView body() const override;

  std::string title;
};
