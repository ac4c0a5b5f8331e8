#include "Platform/Foundation/SharedLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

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
  std::lock_guard lock(loaderMessages());
  dlerror();
  // Its symbols stay its own (no later library binds to them by chance), and
  // a close leaves it mapped: what it registered (GObject types, atexit
  // handlers) may outlive every SharedLibrary that opened it.
  void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    if (error) *error = lastLoaderMessage("cannot load " + fileName);
    return nullptr;
  }
  return std::shared_ptr<SharedLibrary>(new SharedLibrary(fileName, handle));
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
