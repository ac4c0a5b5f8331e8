#pragma once

#include <string>
#include <string_view>

#include "Platform/WebKit/WKWebView.h"

// The texts a web view needs to show a record's HTML summary: a fixed mobile
// viewport, the system font and no body margin.
//
// The summary is text written by other users of the CRM, so the web view
// loads it with scripts disabled and opens links outside itself; the font and
// the margin come from a style sheet put in front of the page, not from
// scripts run in it.
namespace WebViewText {

// The viewport is as wide as the device, at a fixed scale of 1 that the user
// cannot change.
inline constexpr std::string_view viewportHeader =
    "<header><meta name='viewport' content='width=device-width, initial-scale=1.0, "
    "maximum-scale=1.0, minimum-scale=1.0, user-scalable=no'></header>";

// The style sheet that sets the body in the system font without a margin.
std::string styleHeader();

// The page to load for the HTML text: the viewport header and the style
// header, then the text as it stands (whatever it holds, even a whole
// document with a head of its own).
std::string htmlStringWithFormat(std::string_view html);

// How the app's web views draw a page: its text as the HTML text helpers
// style it (HtmlParser), in the system font, each block (paragraph, line,
// list item behind a bullet, heading) on a line of its own as a browser
// shows it; without a margin when the page starts with the style header,
// else with the usual 8 points.
WKWebViewConfiguration::RenderedHTML renderedHTML(const std::string& page);

}  // namespace WebViewText
