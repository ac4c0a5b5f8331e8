/*
 * Maps a network to its logo asset and to its colour, and draws the badge by putting a filled
 * circle behind the logo image.
 */
#include "VellomarMobile/Controls/SwiftUI/SocialMediaAvatarView.h"

#include "VellomarMobile/Configuration/DeclarativeColors.h"

std::string iconName(SocialMediaType type) {
  switch (type) {
    case SocialMediaType::linkedIn:
      return "icon_logo_linkedIn";
    case SocialMediaType::facebook:
      return "icon_logo_facebook";
    case SocialMediaType::twitter:
      return "icon_logo_twitter";
  }
  // Reached only by a value outside the three enumerators; the name is then empty, while color()
  // falls back to the linkedIn colour.
  return {};
}

const Color& color(SocialMediaType type) {
  switch (type) {
    case SocialMediaType::linkedIn:
      return DeclarativeColors::corporateLinkedIn();
    case SocialMediaType::facebook:
      return DeclarativeColors::corporateFacebook();
    case SocialMediaType::twitter:
      return DeclarativeColors::corporateTwitter();
  }
  return DeclarativeColors::corporateLinkedIn();
}

AnyView SocialMediaAvatarView::body() const {
  return AnyView(Image(iconName(mediaType))).background(Circle().fill(color(mediaType)));
}
