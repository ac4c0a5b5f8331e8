#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailCardCellView.h"

#include <vector>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/AvatarImageView.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

AnyView DetailCardCellView::body() const {
  std::vector<AnyView> lines;
  if (!name.empty()) lines.push_back(AnyView(Text(name)).font(DeclarativeFonts::textTitle()));
  if (!content.empty()) {
    lines.push_back(AnyView(Text(content)).font(DeclarativeFonts::cardSubtitle()).lineLimit(1));
  }
  if (!location.empty()) {
    lines.push_back(AnyView(Text(location))
                        .font(DeclarativeFonts::cardSubtitle())
                        .foregroundColor(DeclarativeColors::textSecondary()));
  }
  const std::optional<std::string> initials =
      avatarViewModel ? avatarViewModel->initials.get() : std::nullopt;
  AnyView row =
      HStack({.alignment = VerticalAlignment::top, .spacing = Sizes::spacingM},
             {AnyView(AvatarImageView(avatarViewModel, Sizes::avatarM, initials)),
              VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingXXS},
                     std::move(lines))
                  .foregroundColor(DeclarativeColors::textPrimary()),
              Spacer(),
              // Room for the chevron, which stands in the middle of the
              // card's height (an overlay: inside a scrolling list a frame
              // of unbounded height would make the card as tall as the list).
              AnyView(Image::systemName("chevron.forward")).hidden()})
          .overlay(AnyView(Image::systemName("chevron.forward"))
                       .foregroundColor(DeclarativeColors::disclosureIcon()),
                   Alignment::trailing());
  return cardView(VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                         {Group({row.padding(Sizes::spacingM)})}));
}
