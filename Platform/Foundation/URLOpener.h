#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Platform/Foundation/URL.h"

// Hands URLs to other apps: the phone, mail, messaging and meeting apps and
// the web browser. The desktop's and the tests' openers are in
// Platform/Services/URLOpener.h; UIApplication is given one.
class URLOpener {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~URLOpener() = default;

  // Whether an installed app takes the URL.
  virtual bool canOpenURL(const URL& url) = 0;
  // Hands the URL over; the completion (if any) runs later on the main
  // queue with whether an app took it.
  virtual void open(const URL& url, Completion completion = nullptr) = 0;

  // The URL's scheme in lower case ("tel" for "TEL:123"), or none.
  static std::optional<std::string> schemeOf(const URL& url);
  // The schemes the app may hand over: web pages, mail, phone calls, text
  // messages, the meeting and mail apps it offers, and the app's own page
  // in the system settings (UIApplication::openSettingsURLString). Every other scheme
  // (file, javascript, desktop entries...) is refused.
  static const std::set<std::string>& allowedSchemes();
  // Whether the URL may be handed over at all: its scheme is allowed. Such a
  // URL starts with its scheme, never with "-", so no program can take it
  // for an option.
  static bool isAllowed(const URL& url);
};
