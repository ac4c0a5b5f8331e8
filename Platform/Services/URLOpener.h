#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"

// Hands URLs to other apps: the phone, mail, messaging and meeting apps and
// the web browser.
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
  // messages and the meeting and mail apps it offers. Every other scheme
  // (file, javascript, desktop entries...) is refused.
  static const std::set<std::string>& allowedSchemes();
  // Whether the URL may be handed over at all: its scheme is allowed. Such a
  // URL starts with its scheme, never with "-", so no program can take it
  // for an option.
  static bool isAllowed(const URL& url);
};

// Opens URLs with the desktop's handlers: `xdg-open <url>` started directly
// (no shell, the URL one argument), and `xdg-mime query default
// x-scheme-handler/<scheme>` to learn whether a handler is registered.
class XdgURLOpener final : public URLOpener {
 public:
  explicit XdgURLOpener(std::string openProgram = "xdg-open", std::string mimeProgram = "xdg-mime");

  bool canOpenURL(const URL& url) override;
  void open(const URL& url, Completion completion = nullptr) override;

 private:
  std::string openProgram_;
  std::string mimeProgram_;
};

// Records the URLs it is asked to open instead of opening them, for tests.
class RecordingURLOpener final : public URLOpener {
 public:
  // Schemes that count as having an app; all allowed schemes by default.
  explicit RecordingURLOpener(std::set<std::string> installedSchemes = allowedSchemes());

  bool canOpenURL(const URL& url) override;
  // Records the URL when canOpenURL says yes; answers that on the main queue.
  void open(const URL& url, Completion completion = nullptr) override;

  std::vector<URL> openedURLs() const;

 private:
  std::set<std::string> installedSchemes_;
  mutable std::mutex mutex_;
  std::vector<URL> opened_;
};
