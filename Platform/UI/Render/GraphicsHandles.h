#pragma once

#include <pango/pangocairo.h>

#include "Platform/Foundation/UniqueHandle.h"
#include "Platform/UI/Render/CairoHandles.h"

// The owners of the Pango, HarfBuzz and GLib handles that text uses (and
// Cairo's, CairoHandles.h).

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
