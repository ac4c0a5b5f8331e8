#pragma once

#include <string>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"

class CGContext;
enum class UIStatusBarStyle;

// What a phone draws over the app in the unsafe edges of its screen: the
// status area (the time on the left; signal, Wi-Fi and battery on the right)
// in the top inset and the home indicator in the bottom one. Dark on light
// content unless the status-bar style asks for light content.
namespace DeviceChrome {

// Draws both into the context, whose user space is the screen's points;
// an item its clip does not reach (a frame drawn only where views changed)
// is left out.
void draw(CGContext& context, const CGRect& screen, const UIEdgeInsets& safeArea,
          UIStatusBarStyle style, const std::string& time);

// The local time of the app's clock (`Date::now()`) as the status area shows
// it ("9:41").
std::string currentTime();
// Seconds until that clock next reaches a whole minute, when the status
// area's time moves on; above 0 and at most 60.
TimeInterval secondsToNextMinute();

}  // namespace DeviceChrome
