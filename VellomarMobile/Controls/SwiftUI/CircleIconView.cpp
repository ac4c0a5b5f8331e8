#include "VellomarMobile/Controls/SwiftUI/CircleIconView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"

AnyView CircleIconView::body() const {
  return ZStack({
      AnyView(Circle().fill(DeclarativeColors::brandPrimary()))
          .frame(Sizes::avatarS, Sizes::avatarS),
      AnyView(Image::systemName(icon)).foregroundColor(DeclarativeColors::textInverse()),
  });
}

AnyView NotImplementedView::body() const {
  return Text::verbatim("Not Implemented!");
}
