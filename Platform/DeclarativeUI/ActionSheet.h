#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Text.h"

// The platform's standard action sheet: a title, an optional message and a
// column of buttons rising from the bottom edge over a dimmed screen, with
// the cancel button apart at the bottom.
//
//   actionSheet(content, showSheet.binding(), [] {
//     return ActionSheet(Text("Email with"), std::nullopt,
//                        {Alert::Button::defaultButton(Text("Gmail"), [] { ... }),
//                         Alert::Button::cancel()});
//   })

// Alerts themselves stay out (screens use the view layer's controllers);
// their buttons serve the action sheet.
struct Alert {
  // One button of a sheet: its look, its label and what a tap runs after
  // the sheet has closed.
  class Button {
   public:
    enum class Style { defaultStyle, cancel, destructive };

    // The platform's `.default(label, action:)`.
    static Button defaultButton(Text label, std::function<void()> action = {});
    static Button destructive(Text label, std::function<void()> action = {});
    // With the platform's own label, "Cancel".
    static Button cancel(std::function<void()> action = {});
    static Button cancel(Text label, std::function<void()> action = {});

    Style style() const { return style_; }
    const Text& label() const { return label_; }
    const std::function<void()>& action() const { return action_; }

   private:
    Button(Style style, Text label, std::function<void()> action)
        : style_(style), label_(std::move(label)), action_(std::move(action)) {}
    Style style_;
    Text label_;
    std::function<void()> action_;
  };
};

class ActionSheet {
 public:
  explicit ActionSheet(Text title, std::optional<Text> message = std::nullopt,
                       std::vector<Alert::Button> buttons = {Alert::Button::cancel()})
      : title_(std::move(title)), message_(std::move(message)), buttons_(std::move(buttons)) {}

  const Text& title() const { return title_; }
  const std::optional<Text>& message() const { return message_; }
  const std::vector<Alert::Button>& buttons() const { return buttons_; }

 private:
  Text title_;
  std::optional<Text> message_;
  std::vector<Alert::Button> buttons_;
};

// The platform's `.actionSheet(isPresented:content:)`: while `isPresented`
// is true the sheet made by `content` shows over the view, its dimming
// reaching into the unsafe bands at the edges the view touches (hosts put
// such a view over the whole window). Every button, and a tap on the dimmed
// area when the sheet has a cancel button, sets `isPresented` to false and
// then runs the button's action (the cancel button's for the dimmed area).
// The first cancel button stands apart at the bottom; the other buttons
// follow the title in their order, each at least 57 points high (a label
// too long for one line wraps and its row grows). The sheet does not scroll.
AnyView actionSheet(const AnyView& view, Binding<bool> isPresented,
                    std::function<ActionSheet()> content);
