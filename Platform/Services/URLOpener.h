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
//
// A query takes a good part of a second, so canOpenURL never runs one: it
// answers from the handlers known so far. The opener asks about every
// allowed scheme in the background as it is made, and asks about a scheme
// again in the background after each answer for it, so a handler installed
// or removed meanwhile shows at the next question. Only a question about a
// scheme whose first query has not ended yet waits for that query.
class XdgURLOpener final : public URLOpener {
 public:
  explicit XdgURLOpener(std::string openProgram = "xdg-open", std::string mimeProgram = "xdg-mime");

  bool canOpenURL(const URL& url) override;
  void open(const URL& url, Completion completion = nullptr) override;

 private:
  class Handlers;

  std::string openProgram_;
  std::shared_ptr<Handlers> handlers_;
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
