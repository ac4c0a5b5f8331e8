/*
 * Composes the notices shown in place of empty lists. The two search-related views share one
 * helper and differ in illustration and texts, while the general notice builds its own column,
 * adds an action button and centres itself with spacers. Texts are looked up through Translatable
 * first and then drawn verbatim.
 */
#include "VellomarMobile/Controls/SwiftUI/EmptyStateViews.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"

namespace {

// The illustration, title and text of a search empty state, in a centred
// column at most 320 points wide.
AnyView searchEmptyState(const std::string& image, const std::string& title,
                         const std::string& text) {
  // Verbatim text keeps the finished strings from being taken as localisation keys again, which
  // matters for the title, as it can hold what the user typed. The width is a maximum, so the
  // column can be narrower where less is offered; the alignment centres the lines of a text that
  // wraps.
  return ZStack({
      VStack({.alignment = HorizontalAlignment::center, .spacing = Sizes::spacingXS},
             {
                 Image(image),
                 AnyView(Text::verbatim(title))
                     .font(DeclarativeFonts::textTitle())
                     .foregroundColor(DeclarativeColors::textSecondary()),
                 AnyView(Text::verbatim(text))
                     .font(DeclarativeFonts::textSubtitle())
                     .foregroundColor(DeclarativeColors::textSecondary()),
             })
          .multilineTextAlignment(TextAlignment::center)
          .frame({.maxWidth = Sizes::emptyViewWidth}),
  });
}

}  // namespace

AnyView EmptySearchView::body() const {
  return searchEmptyState("illustration_emptystate_telescope",
                          Translatable::localized("emptysearchview-title", search),
                          Translatable::localized("emptysearchview-text"));
}

AnyView EmptyRecentRecordsView::body() const {
  return searchEmptyState("illustration_emptystate_error",
                          Translatable::localized("emptyrecentrecordsview-title"),
                          Translatable::localized("emptyrecentrecordsview-text"));
}

AnyView EmptyStateView::body() const {
  // Stack spacing is 0 here, so the distance between the message and the button comes from the
  // button's own top padding.
  const AnyView content = VStack(
      {.alignment = HorizontalAlignment::center, .spacing = 0},
      {
          Image("illustration_emptystate_error"),
          AnyView(Text::verbatim(Translatable::localized("emptystateview-title")))
              .font(DeclarativeFonts::textTitle())
              .foregroundColor(DeclarativeColors::textSecondary()),
          AnyView(Text::verbatim(Translatable::localized("emptystateview-text", title)))
              .font(DeclarativeFonts::textSubtitle())
              .foregroundColor(DeclarativeColors::textSecondary()),
          AnyView(ActionButton(
                      actionTitle,
                      {.isTitle = true, .isPadded = false, .isOutline = false, .isBusy = false},
                      action))
              .padding(EdgeSet::top(), Sizes::spacingL),
      });
  // Spacers on all four sides share the free room equally, which centres the column and makes the
  // notice take the whole space offered. Without them it would shrink to its content and leave its
  // position to the parent.
  return HStack(
      {.alignment = VerticalAlignment::center},
      {Spacer(), VStack({.alignment = HorizontalAlignment::center}, {Spacer(), content, Spacer()}),
       Spacer()});
}
