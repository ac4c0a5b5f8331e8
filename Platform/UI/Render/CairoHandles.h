#pragma once

#include <cairo.h>

#include "Platform/Foundation/UniqueHandle.h"

// The owners of the Cairo handles that drawing uses.

using UniqueCairo = UniqueHandle<cairo_t, cairo_destroy>;
using UniqueCairoSurface = UniqueHandle<cairo_surface_t, cairo_surface_destroy>;
using UniqueCairoPattern = UniqueHandle<cairo_pattern_t, cairo_pattern_destroy>;
using UniqueCairoFontOptions = UniqueHandle<cairo_font_options_t, cairo_font_options_destroy>;
