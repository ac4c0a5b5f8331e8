#pragma once

#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A round badge: a system symbol in the inverse text colour on a brand
// circle of `avatarS`. The symbol keeps its natural size (set by the
// surrounding font) and may reach over the circle's edge.
class CircleIconView : public View {
 public:
  explicit CircleIconView(std::string icon) : icon(std::move(icon)) {}

  AnyView body() const override;

  const std::string icon;
};

// The placeholder of a screen that is not built yet: "Not Implemented!" in
// the surrounding font and colour.
class NotImplementedView : public View {
 public:
  AnyView body() const override;
};
