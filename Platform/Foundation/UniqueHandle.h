#pragma once

#include <memory>

// Owns one handle of a C library (Cairo, Pango, GLib, curl, libsecret, ALSA,
// gumbo...) and releases it with that library's own function when the owner
// goes, also when a call in between throws. Each library names its kinds
// once, beside the code that uses them:
//
//   using UniqueCairoSurface = UniqueHandle<cairo_surface_t, cairo_surface_destroy>;
//   UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
//   cairo_surface_flush(surface.get());
//
// An empty owner releases nothing.
template <auto Release>
struct HandleRelease {
  template <class T>
  void operator()(T* handle) const noexcept {
    Release(handle);
  }
};

template <class T, auto Release>
using UniqueHandle = std::unique_ptr<T, HandleRelease<Release>>;
