#include "Platform/Window/DeviceChrome.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIViewController.h"

namespace {

// The items' sizes (points), as on a phone of this screen size.
constexpr CGFloat kChromeHomeIndicatorWidth = 134;
constexpr CGFloat kChromeHomeIndicatorHeight = 5;
constexpr CGFloat kChromeHomeIndicatorBottom = 8;
constexpr CGFloat kChromeSideInset = 28;

void drawChromeSignal(CGContext& context, CGPoint origin, CGFloat height) {
  const CGFloat barWidth = 3;
  const CGFloat gap = 1.5;
  for (int bar = 0; bar < 4; ++bar) {
    const CGFloat barHeight = height * (bar + 1) / 4;
    const CGRect rect{origin.x + bar * (barWidth + gap), origin.y + height - barHeight, barWidth,
                      barHeight};
    context.addPath(UIBezierPath::roundedRect(rect, 1));
    context.fillPath();
  }
}

void drawChromeWiFi(CGContext& context, CGPoint bottom, CGFloat height) {
  const CGFloat spread = std::numbers::pi / 4;
  const CGFloat top = -std::numbers::pi / 2;
  context.beginPath();
  context.move(bottom);
  context.addArc(bottom, height * 0.35, top - spread, top + spread, true);
  context.closePath();
  context.fillPath();
  context.setLineWidth(1.8);
  for (const CGFloat radius : {height * 0.68, height}) {
    context.beginPath();
    context.addArc(bottom, radius - 0.9, top - spread, top + spread, true);
    context.strokePath();
  }
}

void drawChromeBattery(CGContext& context, const CGRect& body, const UIColor& color) {
  context.saveGState();
  context.setStrokeColor(color.withAlphaComponent(0.4));
  context.setLineWidth(1);
  context.addPath(UIBezierPath::roundedRect(body.insetBy(0.5, 0.5), 3.5));
  context.strokePath();
  context.setFillColor(color);
  context.addPath(UIBezierPath::roundedRect(body.insetBy(2, 2), 2));
  context.fillPath();
  context.setFillColor(color.withAlphaComponent(0.4));
  const CGRect nub{body.maxX() + 1, body.midY() - 2, 1.5, 4};
  context.addPath(UIBezierPath::roundedRect(nub, 0.75));
  context.fillPath();
  context.restoreGState();
}

// The clock's text laid out, kept while it shows the same time in the same
// colour (frame after frame). Drawing runs on the main thread.
const TextLayout& clockLayout(const std::string& time, const UIColor& color) {
  struct Shown {
    std::string time;
    UIColor color;
    TextLayout layout;
  };
  static std::optional<Shown> shown;
  if (!shown || shown->time != time || !(shown->color == color)) {
    TextLayout::Style textStyle;
    textStyle.font = UIFont::systemFont(17, UIFont::Weight::semibold());
    textStyle.color = color;
    textStyle.alignment = NSTextAlignment::center;
    textStyle.width = 80;
    shown.reset();
    shown.emplace(Shown{time, color, TextLayout(NSAttributedString(time), textStyle)});
  }
  return shown->layout;
}

// Whether any of the context's clip lies within `area` (user space, upright):
// a frame drawn only where views changed leaves out the items it misses.
bool clipReaches(CGContext& context, const CGRect& area) {
  const CGRect device = context.ctm().apply(area);
  std::vector<CGRect> clip;
  if (auto rects = context.deviceClipRectangles()) {
    clip = std::move(*rects);
  } else {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(context.cairo(), &x0, &y0, &x1, &y1);
    clip.push_back(context.ctm().apply(CGRect{x0, y0, x1 - x0, y1 - y0}));
  }
  return std::any_of(clip.begin(), clip.end(), [&](const CGRect& rect) {
    return !rect.isEmpty() && rect.intersects(device);
  });
}

}  // namespace

namespace DeviceChrome {

void draw(CGContext& context, const CGRect& screen, const UIEdgeInsets& safeArea,
          UIStatusBarStyle style, const std::string& time) {
  const UIColor color =
      style == UIStatusBarStyle::lightContent ? UIColor::white() : UIColor::black();
  context.saveGState();
  context.setFillColor(color);
  context.setStrokeColor(color);

  // The items sit in the middle of the top inset, below the sensor housing.
  const CGFloat middle = screen.minY() + safeArea.top / 2 + 2;
  const TextLayout& clock = clockLayout(time, color);
  const CGFloat textHeight = clock.size().height;
  // Where the items draw, with room for antialiasing and strokes.
  const CGRect statusArea{screen.minX(), screen.minY(), screen.width(),
                          middle + std::max(textHeight / 2, 7.0) + 2 - screen.minY()};
  if (safeArea.top > 0 && clipReaches(context, statusArea)) {
    clock.draw(context,
               {screen.minX() + kChromeSideInset, middle - textHeight / 2, 80, textHeight});

    const CGFloat right = screen.maxX() - kChromeSideInset;
    const CGRect battery{right - 27, middle - 6.5, 25, 13};
    drawChromeBattery(context, battery, color);
    drawChromeWiFi(context, {battery.minX() - 15, middle + 5.5}, 11);
    drawChromeSignal(context, {battery.minX() - 48, middle - 5.5}, 11);
  }

  const CGRect indicator{screen.midX() - kChromeHomeIndicatorWidth / 2,
                         screen.maxY() - kChromeHomeIndicatorBottom - kChromeHomeIndicatorHeight,
                         kChromeHomeIndicatorWidth, kChromeHomeIndicatorHeight};
  if (safeArea.bottom > 0 && clipReaches(context, indicator.insetBy(-1, -1))) {
    context.addPath(UIBezierPath::roundedRect(indicator, kChromeHomeIndicatorHeight / 2));
    context.fillPath();
  }
  context.restoreGState();
}

std::string currentTime() {
  // The app's clock, which a test may start at another instant, not the
  // system's.
  const auto now = static_cast<std::time_t>(std::floor(Date::now().timeIntervalSince1970()));
  std::tm local{};
  localtime_r(&now, &local);
  char text[8];
  std::snprintf(text, sizeof text, "%d:%02d", local.tm_hour, local.tm_min);
  return text;
}

TimeInterval secondsToNextMinute() {
  const TimeInterval since1970 = Date::now().timeIntervalSince1970();
  return (std::floor(since1970 / 60) + 1) * 60 - since1970;
}

}  // namespace DeviceChrome
