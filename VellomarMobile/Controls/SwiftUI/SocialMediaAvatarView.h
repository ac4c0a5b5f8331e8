#pragma once

#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The social networks a record's home page can link to.
enum class SocialMediaType { linkedIn, facebook, twitter };

// The name of the network's logo among the image assets.
std::string iconName(SocialMediaType type);
// The network's brand colour.
const Color& color(SocialMediaType type);

// The badge of one network: its logo at the logo's own size over a circle
// of the network's colour inscribed in the logo's bounds.
class SocialMediaAvatarView : public View {
 public:
  explicit SocialMediaAvatarView(SocialMediaType mediaType) : mediaType(mediaType) {}

  AnyView body() const override;

  SocialMediaType mediaType;
};
