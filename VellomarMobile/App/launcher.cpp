// The `vellomar` program as it is started: it holds back the desktop's
// requests to end the program (SIGTERM, SIGINT) and runs the app,
// `vellomar-app` beside it, in its place with the same arguments.
//
// A request may come the moment the program is started, while the app is
// still being loaded (its libraries take milliseconds to map and set up,
// tens of them under the sanitizers), before it can catch anything: such a
// signal would end it as it ends any program, not as a request to close.
// Blocked here, the signal waits, and a blocked signal and its mask outlive
// the exec: the app catches it once it notes requests, from its first line
// on (TerminationSignals::noteFromNowOn, which unblocks them).
//
// Linked statically and without the sanitizers, so that it holds them back
// a few microseconds after its own start.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char** argv) {
  sigset_t requests;
  sigemptyset(&requests);
  sigaddset(&requests, SIGTERM);
  sigaddset(&requests, SIGINT);
  sigprocmask(SIG_BLOCK, &requests, nullptr);
  (void)argc;

  // The app's file is in this program's own folder.
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) {
    std::perror("vellomar: cannot find its own file");
    return 127;
  }
  path[length] = '\0';
  char* slash = std::strrchr(path, '/');
  const char app[] = "vellomar-app";
  if (!slash || static_cast<std::size_t>(slash + 1 - path) + sizeof app > sizeof path) {
    std::fprintf(stderr, "vellomar: its own file %s has no folder\n", path);
    return 127;
  }
  std::memcpy(slash + 1, app, sizeof app);
  execv(path, argv);
  std::fprintf(stderr, "vellomar: cannot run %s: %s\n", path, std::strerror(errno));
  return 127;
}
