/*
 * Converts colours between RGB, hue-based, grey and text forms, and hands them to the current
 * drawing context. The conversions work on the components as they are, without clamping;
 * `description()` alone clamps, because it has to fit each component in a byte.
 */
#include "Platform/UI/UIColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/UI/AssetCatalog.h"
#include "Platform/UI/CGContext.h"

UIColor UIColor::fromHSBA(CGFloat hue, CGFloat saturation, CGFloat brightness, CGFloat alpha) {
  // Hue is a position on a circle, so whole turns drop out. `fmod` keeps the sign, hence the added
  // 1: -0.25 becomes 0.75.
  CGFloat h = std::fmod(hue, 1.0);
  if (h < 0) h += 1;
  h *= 6;
  // A tiny negative hue can round to exactly 1 above and make `h` 6; the remainder brings it back
  // to sector 0.
  const int sector = static_cast<int>(std::floor(h)) % 6;
  const CGFloat f = h - std::floor(h);
  const CGFloat v = brightness;
  const CGFloat p = v * (1 - saturation);
  const CGFloat q = v * (1 - saturation * f);
  const CGFloat t = v * (1 - saturation * (1 - f));
  // Hue 0.5 at full saturation and brightness gives h = 3, f = 0, p = 0 and q = 1, so sector 3
  // returns (0, 1, 1), cyan.
  switch (sector) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

std::optional<UIColor> UIColor::named(const std::string& name) {
  return AssetCatalog::shared().color(name);
}

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
  if (red) *red = r_;
  if (green) *green = g_;
  if (blue) *blue = b_;
  if (alpha) *alpha = a_;
  return true;
}

bool UIColor::getHue(CGFloat* hue, CGFloat* saturation, CGFloat* brightness, CGFloat* alpha) const {
  const CGFloat maxValue = std::max({r_, g_, b_});
  const CGFloat minValue = std::min({r_, g_, b_});
  const CGFloat delta = maxValue - minValue;
  CGFloat h = 0;
  if (delta > 0) {
    if (maxValue == r_) {
      // Negative when blue exceeds green, and put right by the added 1 below: (1, 0, 0.5) gives
      // -0.5, then -0.083, then 0.917.
      h = std::fmod((g_ - b_) / delta, 6.0);
    } else if (maxValue == g_) {
      h = (b_ - r_) / delta + 2;
    } else {
      h = (r_ - g_) / delta + 4;
    }
    h /= 6;
    if (h < 0) h += 1;
  }
  if (hue) *hue = h;
  // Black has no maximum to divide by and reports zero saturation.
  if (saturation) *saturation = maxValue > 0 ? delta / maxValue : 0;
  if (brightness) *brightness = maxValue;
  if (alpha) *alpha = a_;
  return true;
}

bool UIColor::getWhite(CGFloat* white, CGFloat* alpha) const {
  if (white) *white = 0.299 * r_ + 0.587 * g_ + 0.114 * b_;
  if (alpha) *alpha = a_;
  return true;
}

std::string UIColor::description() const {
  auto byte = [](CGFloat v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  // Room for "#", eight hex digits and the terminator. A component of 0.5 rounds from 127.5 to 128
  // and prints as 80.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(r_), byte(g_), byte(b_), byte(a_));
  return buffer;
}

void UIColor::setFill() const {
  if (CGContext* context = UIGraphicsGetCurrentContext()) context->setFillColor(*this);
}

void UIColor::setStroke() const {
  if (CGContext* context = UIGraphicsGetCurrentContext()) context->setStrokeColor(*this);
}

void UIColor::set() const {
  setFill();
  setStroke();
}
