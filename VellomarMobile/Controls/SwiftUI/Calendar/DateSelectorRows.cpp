/*
 * Draws the rows around the calendar's grid: the title bar, the weekday names and the reset row.
 * Each builds its view from the values given to its constructor and reports taps through the
 * callbacks it was handed, keeping no state about the calendar. The first two take their colours
 * from the configuration in the environment, the reset row from the app's own colours.
 */
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/DateSelectorView.h"
#include "VellomarMobile/Foundation/Translatable.h"

DateSelectorView::TitleView::TitleView(std::string titleText, std::function<void()> previous,
                                       std::function<void()> next, std::function<void()> toggle)
    : titleText(std::move(titleText)),
      previous(std::move(previous)),
      next(std::move(next)),
      toggle(std::move(toggle)) {}

AnyView DateSelectorView::TitleView::body() const {
  // Template rendering uses only the icon's shape and draws it in the current tint, ignoring the
  // colours in the image.
  AnyView back =
      AnyView(Image("icon_back_arrow").renderingMode(Image::TemplateRenderingMode::templateMode))
          .padding(EdgeSet::leading(), Sizes::spacingM);
  AnyView forward =
      AnyView(Image("icon_forward_arrow").renderingMode(Image::TemplateRenderingMode::templateMode))
          .padding(EdgeSet::trailing(), Sizes::spacingM);
  AnyView title = AnyView(Text::verbatim(titleText))
                      .font(DeclarativeFonts::calendarDay())
                      .foregroundColor(configuration_->textColor.get())
                      .textCase(TextCase::uppercase);
  // The two spacers share the free width, which pushes the arrows to the edges and leaves the
  // title between them.
  return HStack({.alignment = VerticalAlignment::center},
                {Button(previous, back), Spacer(), Button(toggle, title), Spacer(),
                 Button(next, forward)})
      .padding(EdgeSet::vertical(), Sizes::spacingXXS);
}

DateSelectorView::DayNamesView::DayNamesView(std::vector<std::string> dayNames)
    : dayNames(std::move(dayNames)) {}

AnyView DateSelectorView::DayNamesView::body() const {
  const Color color = configuration_->dayNameColor.get();
  // One flexible column per name, with the same side padding as the day grid; both must stay alike
  // or the names drift off their columns.
  std::vector<GridItem> columns(dayNames.size(), GridItem::flexible(0));
  // Each name is its own identity, so the names must differ: one-letter names would clash, with
  // "T" for both Tuesday and Thursday.
  AnyView names = ForEach(
      dayNames, [](const std::string& name) { return name; },
      [color](const std::string& name) {
        return AnyView(Text::verbatim(name))
            .font(DeclarativeFonts::calendarDay())
            .foregroundColor(color)
            .textCase(TextCase::uppercase)
            .padding(EdgeSet::vertical(), Sizes::spacingXXS);
      });
  return VStack({.alignment = HorizontalAlignment::center},
                {LazyVGrid(std::move(columns),
                           {.alignment = HorizontalAlignment::center, .spacing = Sizes::spacingXS},
                           {names})})
      .padding(EdgeSet::horizontal(), Sizes::spacingXXS);
}

DateSelectorView::ResetView::ResetView(std::function<void()> reset, bool enabled)
    : reset(std::move(reset)), enabled(enabled) {}

AnyView DateSelectorView::ResetView::body() const {
  auto label = [](double opacity) {
    return AnyView(Text::verbatim(Translatable::localized("calendarview-today")))
        .font(DeclarativeFonts::cardTitle())
        .textCase(TextCase::uppercase)
        .foregroundColor(DeclarativeColors::textInverse().opacity(opacity))
        .padding();
  };
  // Both states use the same label, so the row keeps its size; the disabled one has no button
  // around it, and `reset` cannot be called from it.
  return ZStack({enabled ? Button(reset, label(1)) : label(0.3)});
}
