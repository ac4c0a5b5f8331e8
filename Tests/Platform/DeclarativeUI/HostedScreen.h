#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"

// A declarative view hosted full screen in a phone-sized window.
struct HostedScreen {
  std::shared_ptr<UIWindow> window;
  std::shared_ptr<HostingView> host;

  explicit HostedScreen(AnyView root, UIEdgeInsets safeArea = {}, CGSize size = {390, 844})
      : window(std::make_shared<UIWindow>(CGRect{{0, 0}, size})),
        host(std::make_shared<HostingView>(std::move(root))) {
    window->setSafeAreaInsets(safeArea);
    host->setFrame(window->bounds());
    window->addSubview(host);
    settle();
  }

  // Runs the main loop until nothing is due, then lays the window out.
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }

  DeclarativeTesting::Node text(std::string_view shown) {
    return DeclarativeTesting::findText(*host, shown);
  }
  CGRect frameOfText(std::string_view shown) {
    auto node = text(shown);
    return node ? node->globalFrame() : CGRect::null();
  }
  bool tap(const DeclarativeTesting::Node& node, int count = 1) {
    const bool tapped = DeclarativeTesting::tap(*host, node, count);
    settle();
    return tapped;
  }
  UIImage::RGBA pixel(CGPoint point) {
    return ViewRenderer::image(*window, 1)
        ->pixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }
};
