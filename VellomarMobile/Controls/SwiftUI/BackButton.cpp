/*
 * Builds the back control as a padded row with a tap gesture, and shifts such a control sideways
 * with a separate modifier that the caller applies through `backButtonOffset`.
 */
#include "VellomarMobile/Controls/SwiftUI/BackButton.h"

#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"

namespace {

constexpr CGFloat verticalPadding = 11;

}  // namespace

// The font is set on the title alone; the chevron is sized by its image scale. The gesture is
// added after both paddings, so it belongs to the padded row.
AnyView BackButton::body() const {
  return HStack({.spacing = Sizes::spacingXS},
                {Image::systemName("chevron.backward").imageScale(ImageScale::large),
                 Text::verbatim(title).font(DeclarativeFonts::backButton())})
      .padding(EdgeSet::horizontal())
      .padding(EdgeSet::vertical(), verticalPadding)
      .onTapGesture(1, action);
}

AnyView BackButtonModifier::body(const AnyView& content) const {
  return HStack({content, Text("")}).offset(-Sizes::spacingM, 0);
}

AnyView backButtonOffset(const AnyView& view) {
  return view.modifier(BackButtonModifier());
}

AnyView BackButton_Previews::previews() {
  return VStack({BackButton([] {}), BackButton([] {}, "Settings")})
      .foregroundColor(Color::green())
      .background(Color::pink())
      .padding()
      .background(Color::yellow())
      .fixedSize();
}
