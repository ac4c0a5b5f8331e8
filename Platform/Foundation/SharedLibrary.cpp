#include "Platform/Foundation/SharedLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "Platform/Dispatch/ClosingGate.h"

namespace {

// The set-ups under way, closed as the program ends. Never destroyed:
// worker threads may ask after the end of main().
ClosingGate& setUps() {
  static ClosingGate* const gate = new ClosingGate;
  return *gate;
}

// How many set-ups the calling thread is inside: an open within one is part
// of it, and goes on while the program's end waits for it.
thread_local int setUpDepth = 0;

constexpr const char* kEnding = "the program is ending: no library is loaded any more";

// dlerror's message is the calling thread's, and only until its next call:
// each lookup and its message are taken together.
std::mutex& loaderMessages() {
  static std::mutex mutex;
  return mutex;
}

std::string lastLoaderMessage(const std::string& fallback) {
  const char* message = dlerror();
  return message ? message : fallback;
}

}  // namespace

std::shared_ptr<SharedLibrary> SharedLibrary::open(const std::string& fileName,
                                                   std::string* error) {
  if (fileName.empty()) {
    if (error) *error = "no library named";
    return nullptr;
  }
  void* handle = nullptr;
  std::string reason;
  // The loader runs the library's initialisers: a set-up of its own.
  const bool allowed = setUp(
      [&] {
        std::lock_guard lock(loaderMessages());
        dlerror();
        // Its symbols stay its own (no later library binds to them by
        // chance), and a close leaves it mapped: what it registered (GObject
        // types, atexit handlers) may outlive every SharedLibrary that
        // opened it.
        handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) reason = lastLoaderMessage("cannot load " + fileName);
      },
      &reason);
  if (!allowed || !handle) {
    if (error) *error = reason;
    return nullptr;
  }
  return std::shared_ptr<SharedLibrary>(new SharedLibrary(fileName, handle));
}

bool SharedLibrary::setUp(const std::function<void()>& work, std::string* error) {
  // Within a set-up under way, one more is part of it.
  if (!setUps().enter(setUpDepth > 0)) {
    if (error) *error = kEnding;
    return false;
  }
  struct Leave {
    Leave() { ++setUpDepth; }
    ~Leave() {
      --setUpDepth;
      setUps().leave();
    }
  } leave;
  work();
  return true;
}

void SharedLibrary::endSetUps() {
  // Called inside a set-up, the calling thread's own are not waited for.
  setUps().close(setUpDepth);
}

bool SharedLibrary::isEndWaiting() {
  return setUps().waitingCloses() > 0;
}

SharedLibrary::SharedLibrary(std::string fileName, void* handle)
    : fileName_(std::move(fileName)), handle_(handle) {}

SharedLibrary::~SharedLibrary() {
  dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name, std::string* error) const {
  std::lock_guard lock(loaderMessages());
  dlerror();
  void* address = dlsym(handle_, name);
  if (!address && error) *error = lastLoaderMessage(fileName_ + " has no " + name);
  return address;
}
