#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>

#include "Platform/UI/CGContext.h"

// The ARGB bytes of a transparent image `width` by `rows` pixels (a point
// a pixel) after `draw` draws into it: two drawings are alike where their
// bytes are.
template <typename Draw>
std::string pixelsDrawn(int width, int rows, Draw draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, rows);
  cairo_t* cr = cairo_create(surface);
  {
    CGContext context(cr);
    draw(context);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
  std::string bytes(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface) * rows));
  cairo_surface_destroy(surface);
  return bytes;
}
