#pragma once

#include <functional>
#include <memory>
#include <string>

// A shared library the program loads when it first needs it, not at its
// start: the program names no such library to the dynamic loader, which then
// maps, relocates and initialises it (and the libraries it needs in turn)
// only for the program runs that use it. Once loaded, a library stays loaded
// for the rest of the process (its types, callbacks and data may be held
// anywhere); every open of it shares that one load.
//
// A library is often loaded on a worker thread while the program goes on, and
// the program may end meanwhile. A library's set-up (its loading and the
// calls that initialise it, which may register clean-ups of their own to run
// at exit, as OpenSSL's does) must never overlap the clean-ups and checks
// that exit runs: the program calls endSetUps() before it ends, which waits
// for the set-ups under way and refuses later ones.
class SharedLibrary {
 public:
  // The library of that file name as the dynamic loader finds it (e.g.
  // "libpoppler-glib.so.8"), or a path. Null, with the loader's reason in
  // `error`, when it cannot be loaded, or once the program has begun to end
  // (outside a set-up under way).
  static std::shared_ptr<SharedLibrary> open(const std::string& fileName,
                                             std::string* error = nullptr);

  // Runs `work`, a library's set-up (the opens inside it are part of it), on
  // the calling thread, and returns true; false, with the reason in `error`
  // and without running it, once the program has begun to end.
  static bool setUp(const std::function<void()>& work, std::string* error = nullptr);
  // The program's end: from now on a set-up or an open outside one is
  // refused, and the call returns once the set-ups under way on other threads
  // have ended. Called once the program is done, before it returns from
  // main() or calls exit().
  static void endSetUps();
  // Whether a call of endSetUps() is waiting now for set-ups under way.
  static bool isEndWaiting();
  ~SharedLibrary();

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  const std::string& fileName() const { return fileName_; }

  // The address of the library's symbol `name`; null, with the reason in
  // `error`, when it has none.
  void* symbol(const char* name, std::string* error = nullptr) const;

  // The function `name` as its declaration types it, e.g.
  // `library->function<decltype(poppler_page_render)>("poppler_page_render")`;
  // null, with the reason in `error`, when the library has none.
  template <typename Function>
  Function* function(const char* name, std::string* error = nullptr) const {
    return reinterpret_cast<Function*>(symbol(name, error));
  }

  // Sets `slot` to the function `name`, typed as the pointer it is kept in:
  // `library->bind(functions.render, "poppler_page_render")`. False, with
  // the reason in `error`, when the library has none.
  template <typename Function>
  bool bind(Function*& slot, const char* name, std::string* error = nullptr) const {
    slot = function<Function>(name, error);
    return slot != nullptr;
  }

 private:
  SharedLibrary(std::string fileName, void* handle);

  std::string fileName_;
  void* handle_;
};
