#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/URLOpener.h"

// Opens URLs with the desktop's handlers: `xdg-open <url>` started directly
// (no shell, the URL one argument). Whether a handler is registered for a
// scheme it learns from the desktop's own records of applications
// (`desktopHasHandler`). It stands in for the phone: the phone's mail app
// (`message:`) is the desktop's mail client, the handler of `mailto:`; the
// phone's call and text URLs (`tel://`, `sms://`) go over in the form the
// desktop's handlers read (`tel:`, `sms:`).
//
// A query reads files, so canOpenURL never runs one: it answers from the
// handlers known so far. `queryHandlers()` asks about every allowed scheme in
// the background, one after another on one thread (the app calls it once its
// first screen is up, so a start reads nothing for it), and the opener asks
// about a scheme again in the background after each answer for it, so a
// handler installed or removed meanwhile shows at the next question. Only a
// question about a scheme whose first query has not ended yet waits for it
// (and starts it, when nothing asked about the scheme before).
class XdgURLOpener final : public URLOpener {
 public:
  // Whether an application is registered for the scheme; may read files, so
  // it runs off the main thread.
  using HandlerQuery = std::function<bool(const std::string& scheme)>;

  explicit XdgURLOpener(std::string openProgram = "xdg-open",
                        HandlerQuery hasHandler = desktopHasHandler);

  // The desktop's default application for `x-scheme-handler/<scheme>`, read
  // in process with GIO, as the desktop itself reads it: the mimeapps.list
  // defaults (which `xdg-mime default` and browsers write) and the desktop
  // entries indexed in mimeinfo.cache, of the XDG folders. (`xdg-mime query
  // default`, a shell script of some forty processes a query, cost the app's
  // start about ten processor-seconds for its schemes.)
  static bool desktopHasHandler(const std::string& scheme);

  // The scheme whose handler opens the scheme's URLs on the desktop.
  static std::string desktopScheme(const std::string& scheme);
  // The text handed to the desktop's handler for the URL.
  static std::string desktopForm(const URL& url);

  // Asks about every allowed scheme not asked about yet, in the background.
  void queryHandlers();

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
