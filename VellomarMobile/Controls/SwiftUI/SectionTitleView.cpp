/*
 * Lays out a section heading from the app's shared fonts, colours and sizes.
 */
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"

// The spacer takes the rest of the row's width, which holds the title at the leading edge. The
// padding surrounds the whole row.
AnyView SectionTitleView::body() const {
  return HStack({Text(title)
                     .textCase(TextCase::uppercase)
                     .lineLimit(1)
                     .font(DeclarativeFonts::settingsSectionTitle())
                     .foregroundColor(DeclarativeColors::textSecondary()),
                 Spacer()})
      .padding(EdgeSet::top(), Sizes::spacingM)
      .padding(EdgeSet::bottom(), Sizes::spacingXS);
}
