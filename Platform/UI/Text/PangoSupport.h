#pragma once

#include <pango/pangocairo.h>

#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/UIFont.h"

// Pango plumbing shared by fonts, text layout and drawing. Layout happens in
// points at 72 dots per inch with hinting off, so measurements do not depend
// on the scale text is later drawn at.
namespace PangoSupport {

// Starts making the calling thread's font map on a worker of the global
// queue, which then waits for fontconfig's start while the calling thread
// goes on; its first text waits for what is left, or takes the step itself
// when the worker has not started.
void prepareFontMap();
// The calling thread's context for measuring.
PangoContext* measuringContext();
// A new description of the font.
UniquePangoFontDescription fontDescription(const UIFont& font);
// True when fontconfig knows the family.
bool hasFamily(const std::string& family);

}  // namespace PangoSupport
