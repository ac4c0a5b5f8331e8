#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The back control of a declarative toolbar: a chevron and an optional
// title that run the owner's action on a single tap. It keeps no state,
// dismisses nothing by itself and sets no colour: it draws in the
// surrounding foreground colour. The title is shown as given (callers
// localise it); an empty title still takes its place beside the chevron.
//
//   backButtonOffset(BackButton([this] { dismiss(); }))
//       .foregroundColor(DeclarativeColors::textInverse())
struct BackButton : View {
  explicit BackButton(std::function<void()> action, std::string title = "")
      : action(std::move(action)), title(std::move(title)) {}
  AnyView body() const override;

  std::function<void()> action;
  std::string title;
};

// Draws its content 16 points further towards the leading edge than it is
// laid out, so that a back button lines up with the screen's edge; the
// content keeps its place and size in the layout.
struct BackButtonModifier : ViewModifier {
  AnyView body(const AnyView& content) const override;
};

AnyView backButtonOffset(const AnyView& view);

// Design-time sample: a button without and one with a title.
struct BackButton_Previews {
  static AnyView previews();
};
