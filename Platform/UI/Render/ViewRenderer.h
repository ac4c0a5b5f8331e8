#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/CGGeometry.h"

class CGContext;
class UIImage;
class UIView;

// Draws view trees: each view's shadow, background (with its corner radius),
// own content (`UIView::draw`), subviews (clipped when it masks to bounds)
// and border, at its alpha and transform. Hidden views and views with no
// alpha are skipped. Geometry, alpha and background colour are the
// presentation values (UIView::presentationCenter...): mid-animation the
// view is drawn where its animations have got to.
namespace ViewRenderer {

// Lays the view's tree out, then draws the view's bounds into an image of
// `scale` pixels per point (0: the main screen's scale).
std::shared_ptr<UIImage> image(UIView& view, CGFloat scale = 0);
std::optional<Data> pngData(UIView& view, CGFloat scale = 0);
// Writes the PNG to a file; false (with the reason in `error`) on failure.
bool writePNG(UIView& view, const std::string& path, CGFloat scale = 0,
              std::string* error = nullptr);

// Draws the view and its subviews into the context, whose user space is the
// view's bounds coordinate space (nothing is laid out first).
void drawHierarchy(const UIView& view, CGContext& context);

// How many blurred shadows were made so far. A shadow of a shape drawn
// lately (the cards of a list, frame after frame) is drawn again from the
// one made for it.
std::size_t shadowMasksMade();
// The bytes that the shadows kept for drawing again take (16 MB at most,
// but for the last one made).
std::size_t shadowMaskBytesKept();
// How many pixels those blurs covered: shadows are blurred at a reduced
// size, a few pixels of the blur for each of the shadow's.
std::size_t shadowPixelsBlurred();

}  // namespace ViewRenderer
