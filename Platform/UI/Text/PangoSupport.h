#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/UIFont.h"

// Pango plumbing shared by fonts, text layout and drawing. Layout happens in
// points at 72 dots per inch with hinting off, so measurements do not depend
// on the scale text is later drawn at.
namespace PangoSupport {

// Starts making the calling thread's font map on a worker of the global
// queue (fontconfig's start with it) while the calling thread goes on; its
// first text waits for what is left, or takes the step itself when the
// worker has not started.
void prepareFontMap();
// The font configuration the app's text is laid out in (a new reference):
// the system's fonts through fontconfig's caches, with the rules the app's
// text needs, in place of the desktop's whole configuration; none when it
// finds no face of the system family. The font maps use it unless the
// environment names a configuration of its own (FONTCONFIG_FILE or
// FONTCONFIG_PATH).
FcConfig* appFontConfiguration();
// The calling thread's context for measuring.
PangoContext* measuringContext();
// The same in which a layout that does not find its direction from its
// text (`pango_layout_set_auto_dir` off) runs `baseDirection`, left to
// right or right to left. Each is made once and never changed.
PangoContext* measuringContext(PangoDirection baseDirection);
// A new description of the font.
UniquePangoFontDescription fontDescription(const UIFont& font);
// True when fontconfig knows the family.
bool hasFamily(const std::string& family);

}  // namespace PangoSupport
