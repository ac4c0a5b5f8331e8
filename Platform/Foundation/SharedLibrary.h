#pragma once

#include <memory>
#include <string>

// A shared library the program loads when it first needs it, not at its
// start: the program names no such library to the dynamic loader, which then
// maps, relocates and initialises it (and the libraries it needs in turn)
// only for the program runs that use it. Once loaded, a library stays loaded
// for the rest of the process (its types, callbacks and data may be held
// anywhere); every open of it shares that one load.
class SharedLibrary {
 public:
  // The library of that file name as the dynamic loader finds it (e.g.
  // "libpoppler-glib.so.8"), or a path. Null, with the loader's reason in
  // `error`, when it cannot be loaded.
  static std::shared_ptr<SharedLibrary> open(const std::string& fileName,
                                             std::string* error = nullptr);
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
