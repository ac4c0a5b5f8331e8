#include "VellomarMobile/Controls/SwiftUI/CommandBarButtonSwiftUI.h"

#include <memory>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"

CommandBarButtonStyle::CommandBarButtonStyle(CommandBarButtonPosition position)
    : roundingCorners_(position == CommandBarButtonPosition::left
                           ? UIRectCorner::topLeft() | UIRectCorner::bottomLeft()
                           : UIRectCorner::topRight() | UIRectCorner::bottomRight()) {}

AnyView CommandBarButtonStyle::makeBody(const Configuration& configuration) const {
  const Color& fill = configuration.isPressed ? DeclarativeColors::commandBarPressedBackground()
                                              : DeclarativeColors::commandBarBackground();
  return configuration.label
      .frame({.minWidth = Sizes::commandButtonWidth, .minHeight = Sizes::commandButtonHeight})
      .background(roundedCorners(fill, infinity, roundingCorners_))
      .foregroundColor(DeclarativeColors::commandBarForeground());
}

AnyView CommandBarButtonSwiftUI::body() const {
  return Button(action,
                Label(Text::verbatim(title),
                      Image(icon).renderingMode(Image::TemplateRenderingMode::templateMode)))
      .buttonStyle(std::make_shared<CommandBarButtonStyle>(position));
}
