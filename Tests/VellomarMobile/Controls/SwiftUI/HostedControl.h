#pragma once

#include <memory>
#include <string_view>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"

// A declarative view hosted full screen in a phone-sized window with the
// phone's safe-area insets, settled and laid out.
struct HostedControl {
  static constexpr UIEdgeInsets phoneInsets{47, 0, 34, 0};

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<HostingView> host;

  explicit HostedControl(AnyView root, UIEdgeInsets safeArea = phoneInsets)
      : host(std::make_shared<HostingView>(std::move(root))) {
    window->setSafeAreaInsets(safeArea);
    host->setFrame(window->bounds());
    window->addSubview(host);
    settle();
  }

  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }
  DeclarativeTesting::Node node(std::string_view kind) {
    return DeclarativeTesting::findNode(*host, kind);
  }
  CGRect frameOf(std::string_view kind) { return node(kind)->globalFrame(); }
  CGRect frameOfText(std::string_view text) {
    return DeclarativeTesting::findText(*host, text)->globalFrame();
  }
  void tap(const DeclarativeTesting::Node& node) {
    DeclarativeTesting::tap(*host, node);
    settle();
  }
  // The pixel drawn at a point of the window.
  UIImage::RGBA pixel(CGPoint point) {
    return ViewRenderer::image(*window, 1)
        ->pixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }
};

// The pixel an opaque colour draws.
inline UIImage::RGBA rgba(const UIColor& color) {
  CGFloat r = 0, g = 0, b = 0, a = 0;
  color.getRed(&r, &g, &b, &a);
  auto channel = [](CGFloat value) { return static_cast<std::uint8_t>(value * 255 + 0.5); };
  return {channel(r), channel(g), channel(b), channel(a)};
}
