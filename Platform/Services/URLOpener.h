#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/URLOpener.h"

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
