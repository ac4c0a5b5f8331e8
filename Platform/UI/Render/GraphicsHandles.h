#pragma once

#include <pango/pangocairo.h>

#include "Platform/Foundation/UniqueHandle.h"

// The owners of the Cairo, Pango, HarfBuzz and GLib handles that drawing and text use.

using UniqueCairo = UniqueHandle<cairo_t, cairo_destroy>;
using UniqueCairoSurface = UniqueHandle<cairo_surface_t, cairo_surface_destroy>;
using UniqueCairoPattern = UniqueHandle<cairo_pattern_t, cairo_pattern_destroy>;
using UniqueCairoFontOptions = UniqueHandle<cairo_font_options_t, cairo_font_options_destroy>;

using UniquePangoFontDescription = UniqueHandle<PangoFontDescription, pango_font_description_free>;
using UniquePangoFontMetrics = UniqueHandle<PangoFontMetrics, pango_font_metrics_unref>;
using UniquePangoAttrList = UniqueHandle<PangoAttrList, pango_attr_list_unref>;
using UniquePangoLayoutIter = UniqueHandle<PangoLayoutIter, pango_layout_iter_free>;
using UniqueHbFont = UniqueHandle<hb_font_t, hb_font_destroy>;

// A GObject (a PangoLayout, a PangoContext...), released by its last reference.
template <class T>
using UniqueGObject = UniqueHandle<T, g_object_unref>;
// Memory GLib gave out to be freed with g_free.
template <class T>
using UniqueGMemory = UniqueHandle<T, g_free>;
