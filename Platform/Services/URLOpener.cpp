#include "Platform/Services/URLOpener.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <optional>

#include "Platform/Dispatch/DispatchQueue.h"

extern char** environ;

namespace {

// Starts `argv[0]` (looked up on PATH) with the arguments as they are, its
// standard input and error on /dev/null and its standard output on `output`
// (or /dev/null). Returns the process id, or -1 when it could not start.
pid_t spawn(const std::vector<std::string>& arguments, int output = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

// Waits for the process and tells whether it exited with status 0.
bool succeeded(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void answerOnMain(URLOpener::Completion completion, bool success) {
  if (!completion) return;
  DispatchQueue::main().async(
      [completion = std::move(completion), success] { completion(success); });
}

}  // namespace

// The desktop's answers by scheme, filled by queries on a global queue. The
// queries hold it, so it outlives an opener destroyed while they run.
class XdgURLOpener::Handlers : public std::enable_shared_from_this<Handlers> {
 public:
  explicit Handlers(HandlerQuery query) : query_(std::move(query)) {}

  // Starts a query for each scheme that has none running, all in one block
  // (one thread for all of them, not one each).
  void refresh(const std::vector<std::string>& schemes) {
    std::vector<std::string> due;
    {
      std::lock_guard lock(mutex_);
      for (const std::string& scheme : schemes) {
        bool& querying = schemes_[scheme].querying;
        if (querying) continue;
        querying = true;
        due.push_back(scheme);
      }
    }
    if (due.empty()) return;
    DispatchQueue::global(DispatchQoS::utility).async([self = shared_from_this(), due] {
      for (const std::string& scheme : due) {
        const bool found = self->query_(scheme);
        std::lock_guard lock(self->mutex_);
        Scheme& entry = self->schemes_[scheme];
        entry.hasHandler = found;
        entry.querying = false;
        self->answered_.notify_all();
      }
    });
  }

  // Starts a query for every scheme never asked about.
  void refreshUnknown(const std::set<std::string>& schemes) {
    std::vector<std::string> unknown;
    {
      std::lock_guard lock(mutex_);
      for (const std::string& scheme : schemes) {
        if (!schemes_.count(scheme)) unknown.push_back(scheme);
      }
    }
    refresh(unknown);
  }

  // The last answer for the scheme (waiting for the first one when it is
  // still coming); a fresh query follows in the background.
  bool hasHandler(const std::string& scheme) {
    refresh({scheme});
    std::unique_lock lock(mutex_);
    const Scheme& entry = schemes_[scheme];
    answered_.wait(lock, [&] { return entry.hasHandler.has_value(); });
    return *entry.hasHandler;
  }

 private:
  struct Scheme {
    std::optional<bool> hasHandler;
    bool querying = false;
  };

  const HandlerQuery query_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::map<std::string, Scheme> schemes_;
};

bool XdgURLOpener::desktopHasHandler(const std::string& scheme) {
  GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
  if (!handler) return false;
  g_object_unref(handler);
  return true;
}

XdgURLOpener::XdgURLOpener(std::string openProgram, HandlerQuery hasHandler)
    : openProgram_(std::move(openProgram)),
      handlers_(std::make_shared<Handlers>(std::move(hasHandler))) {}

std::string XdgURLOpener::desktopScheme(const std::string& scheme) {
  return scheme == "message" ? "mailto" : scheme;
}

std::string XdgURLOpener::desktopForm(const URL& url) {
  const std::string text = url.absoluteString();
  const std::optional<std::string> scheme = schemeOf(url);
  if (!scheme) return text;
  // The mail app's URL opens the mail client, with nothing to write yet.
  if (*scheme == "message") return "mailto:";
  // "tel://+4477..." is the phone's spelling; desktop handlers read the
  // number straight after the colon (RFC 3966, and RFC 5724 for sms).
  const std::string authority = *scheme + "://";
  if ((*scheme == "tel" || *scheme == "sms") && text.size() >= authority.size() &&
      text.compare(scheme->size(), 3, "://") == 0) {
    return *scheme + ":" + text.substr(authority.size());
  }
  return text;
}

void XdgURLOpener::queryHandlers() {
  std::set<std::string> schemes;
  for (const std::string& scheme : allowedSchemes()) schemes.insert(desktopScheme(scheme));
  handlers_->refreshUnknown(schemes);
}

bool XdgURLOpener::canOpenURL(const URL& url) {
  return isAllowed(url) && handlers_->hasHandler(desktopScheme(*schemeOf(url)));
}

void XdgURLOpener::open(const URL& url, Completion completion) {
  if (!isAllowed(url)) {
    answerOnMain(std::move(completion), false);
    return;
  }
  pid_t pid = spawn({openProgram_, desktopForm(url)});
  if (pid < 0) {
    answerOnMain(std::move(completion), false);
    return;
  }
  DispatchQueue::global(DispatchQoS::utility)
      .async([pid, completion = std::move(completion)]() mutable {
        answerOnMain(std::move(completion), succeeded(pid));
      });
}

RecordingURLOpener::RecordingURLOpener(std::set<std::string> installedSchemes)
    : installedSchemes_(std::move(installedSchemes)) {}

bool RecordingURLOpener::canOpenURL(const URL& url) {
  return isAllowed(url) && installedSchemes_.count(*schemeOf(url)) > 0;
}

void RecordingURLOpener::open(const URL& url, Completion completion) {
  bool opened = canOpenURL(url);
  if (opened) {
    std::lock_guard lock(mutex_);
    opened_.push_back(url);
  }
  answerOnMain(std::move(completion), opened);
}

std::vector<URL> RecordingURLOpener::openedURLs() const {
  std::lock_guard lock(mutex_);
  return opened_;
}
