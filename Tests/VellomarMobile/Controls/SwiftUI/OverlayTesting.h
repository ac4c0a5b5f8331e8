#pragma once

// Helpers for the tests of the overlay cards and the action button: a
// hosted screen, colours as rendered pixels and the labels that show texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

namespace overlaytesting {

// The pixel an opaque colour renders to.
inline UIImage::RGBA rgba(const Color& color) {
  const UIColor& c = color.uiColor();
  auto channel = [](CGFloat value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp<CGFloat>(value, 0, 1) * 255));
  };
  return {channel(c.redComponent()), channel(c.greenComponent()), channel(c.blueComponent()),
          channel(c.alphaComponent())};
}

// Equal but for rounding in the renderer.
inline ::testing::AssertionResult samePixel(UIImage::RGBA actual, UIImage::RGBA expected) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
         << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
         << int(expected.b) << ", " << int(expected.a) << ")";
}

// The label that shows exactly `text`, or null.
inline std::shared_ptr<UILabel> label(HostedScreen& screen, std::string_view text) {
  for (const auto& view : UITesting::findViewsWithText(screen.window, text)) {
    if (auto label = std::dynamic_pointer_cast<UILabel>(view)) return label;
  }
  return nullptr;
}

// The font of the character at `index` of a label's text.
inline UIFont fontAt(const UILabel& label, std::int64_t index) {
  const auto& attributes = label.attributedText()->attributes(index);
  return *NSAttributedString::get<UIFont>(attributes, NSAttributedString::Key::font);
}

inline UIColor colorAt(const UILabel& label, std::int64_t index) {
  const auto& attributes = label.attributedText()->attributes(index);
  return *NSAttributedString::get<UIColor>(attributes, NSAttributedString::Key::foregroundColor);
}

}  // namespace overlaytesting
