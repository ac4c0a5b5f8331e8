/*
 * Builds an action sheet from ordinary views, laid over the presenting view, and makes the buttons
 * it lists. actionSheet wraps the view in a modifier whose body reads the binding; while that is
 * true, the content closure makes the sheet and its parts are stacked over a dimming layer. Button
 * taps, and taps on the dimming when there is a cancel button, go through closing, which writes
 * the same binding back to false.
 */
#include "Platform/DeclarativeUI/ActionSheet.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Controls.h"
#include "Platform/DeclarativeUI/Modifiers.h"
#include "Platform/DeclarativeUI/Shape.h"
#include "Platform/DeclarativeUI/Stacks.h"

namespace {

// The look of the light appearance.
constexpr CGFloat cornerRadius = 13;
constexpr CGFloat margin = 8;
constexpr CGFloat buttonHeight = 57;
constexpr CGFloat separatorHeight = 0.5;
// Built on first use, so it doesn't depend on the order in which other files' statics are
// initialized.
const Color& dimming() {
  static const Color color = Color::black().opacity(0.2);
  return color;
}
const Color& groupBackground() {
  static const Color color(UIColor::fromWhite(0.97, 1));
  return color;
}
const Color& separator() {
  static const Color color(UIColor(60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29));
  return color;
}

// Closes the sheet, then runs the button's action.
std::function<void()> closing(const Binding<bool>& isPresented, std::function<void()> action) {
  return [isPresented, action = std::move(action)] {
    // Cleared before the action, so an action that sets the binding to true again isn't
    // overwritten. An empty action just closes the sheet.
    isPresented.set(false);
    if (action) action();
  };
}

AnyView row(const Alert::Button& button, const Binding<bool>& isPresented) {
  const bool isCancel = button.style() == Alert::Button::Style::cancel;
  const Color color =
      button.style() == Alert::Button::Style::destructive ? Color::red() : Color::blue();
  // Styled through the environment, so that a label's own runs keep theirs.
  const AnyView label =
      AnyView(button.label())
          .font(Font::system(20, isCancel ? Font::Weight::semibold : Font::Weight::regular))
          .foregroundColor(color);
  // The content shape covers the padded frame, so a tap beside the text counts too. The vertical
  // padding takes 16 of the 57 points, so a label up to 41 points high leaves the row at its
  // minimum and a taller one makes it grow.
  return Button(closing(isPresented, button.action()),
                label.multilineTextAlignment(TextAlignment::center)
                    .padding(EdgeSet::horizontal(), 16)
                    .padding(EdgeSet::vertical(), 8)
                    .frame({.maxWidth = infinity, .minHeight = buttonHeight})
                    .contentShape(Rectangle()))
      .buttonStyle(std::make_shared<PlainButtonStyle>());
}

AnyView separatorLine() {
  return Rectangle().fill(separator()).frame(std::nullopt, separatorHeight);
}

class ActionSheetPresentation : public ViewModifier {
 public:
  ActionSheetPresentation(Binding<bool> isPresented, std::function<ActionSheet()> content)
      : isPresented_(std::move(isPresented)), content_(std::move(content)) {}

  AnyView body(const AnyView& content) const override {
    // The content keeps its place in the graph whether or not the sheet shows.
    const bool shows = isPresented_.get() && content_;
    return content.overlay(shows ? sheet(content_()) : EmptyView());
  }

 private:
  AnyView sheet(const ActionSheet& sheet) const {
    const auto& buttons = sheet.buttons();
    // Finds the first cancel button, or end() if there is none. Further cancel buttons stay in the
    // group as ordinary rows.
    const auto cancel = std::find_if(buttons.begin(), buttons.end(), [](const Alert::Button& b) {
      return b.style() == Alert::Button::Style::cancel;
    });

    std::vector<AnyView> header{
        AnyView(sheet.title()).font(Font::system(13, Font::Weight::semibold))};
    if (sheet.message()) header.push_back(AnyView(*sheet.message()).font(Font::system(13)));
    std::vector<AnyView> group{VStack({.spacing = 4}, std::move(header))
                                   .foregroundColor(Color::secondary())
                                   .multilineTextAlignment(TextAlignment::center)
                                   .padding(EdgeSet::horizontal(), 16)
                                   .padding(EdgeSet::vertical(), 14)
                                   .frame({.maxWidth = infinity})};
    // Each row brings the line above it, so the title is divided from the first button and no line
    // trails the last. With cancel second of three buttons, the group becomes title, line, first,
    // line, third.
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
      if (it == cancel) continue;
      group.push_back(separatorLine());
      group.push_back(row(*it, isPresented_));
    }

    // The spacer takes the free height and pushes the group to the bottom. The clip comes after
    // the background so that the background's corners are rounded too.
    std::vector<AnyView> column{Spacer(), VStack({.spacing = 0}, std::move(group))
                                              .background(groupBackground())
                                              .clipShape(RoundedRectangle(cornerRadius))};
    if (cancel != buttons.end()) {
      column.push_back(row(*cancel, isPresented_)
                           .background(Color::white())
                           .clipShape(RoundedRectangle(cornerRadius)));
    }

    // Without a cancel button a tap on the dimming does nothing and the sheet stays up.
    std::function<void()> tapOutside = [] {};
    // The action is copied into the closure, because the sheet is a temporary that is gone once
    // body returns.
    if (cancel != buttons.end()) tapOutside = closing(isPresented_, cancel->action());
    // The dimming comes first and so lies beneath the column. It alone ignores the safe area,
    // which keeps the buttons inside it.
    return ZStack({dimming().ignoresSafeArea().onTapGesture(std::move(tapOutside)),
                   VStack({.spacing = margin}, std::move(column)).padding(margin)});
  }

  Binding<bool> isPresented_;
  std::function<ActionSheet()> content_;
};

}  // namespace

Alert::Button Alert::Button::defaultButton(Text label, std::function<void()> action) {
  return Button(Style::defaultStyle, std::move(label), std::move(action));
}

Alert::Button Alert::Button::destructive(Text label, std::function<void()> action) {
  return Button(Style::destructive, std::move(label), std::move(action));
}

Alert::Button Alert::Button::cancel(std::function<void()> action) {
  return cancel(Text::verbatim("Cancel"), std::move(action));
}

Alert::Button Alert::Button::cancel(Text label, std::function<void()> action) {
  return Button(Style::cancel, std::move(label), std::move(action));
}

AnyView actionSheet(const AnyView& view, Binding<bool> isPresented,
                    std::function<ActionSheet()> content) {
  return view.modifier(ActionSheetPresentation(std::move(isPresented), std::move(content)));
}
