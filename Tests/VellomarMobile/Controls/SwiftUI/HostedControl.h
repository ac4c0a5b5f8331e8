#pragma once

#include <memory>
#include <string_view>

#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

// A declarative view hosted full screen in a phone-sized window with the
// phone's safe-area insets, settled and laid out.
struct HostedControl : HostedScreen {
  static constexpr UIEdgeInsets phoneInsets{47, 0, 34, 0};

  explicit HostedControl(AnyView root, UIEdgeInsets safeArea = phoneInsets)
      : HostedScreen(std::move(root), safeArea) {}

  DeclarativeTesting::Node node(std::string_view kind) {
    return DeclarativeTesting::findNode(*host, kind);
  }
  CGRect frameOf(std::string_view kind) { return node(kind)->globalFrame(); }
};

// The pixel an opaque colour draws.
inline UIImage::RGBA rgba(const UIColor& color) {
  CGFloat r = 0, g = 0, b = 0, a = 0;
  color.getRed(&r, &g, &b, &a);
  auto channel = [](CGFloat value) { return static_cast<std::uint8_t>(value * 255 + 0.5); };
  return {channel(r), channel(g), channel(b), channel(a)};
}
