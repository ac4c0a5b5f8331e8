/*
 * Runs a drawing block on a bitmap through cairo and makes a UIImage of the pixels; pngData
 * encodes an image made the same way.
 */
#include "Platform/UI/UIGraphicsImageRenderer.h"

#include <cairo.h>

#include <cmath>

#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/UIImage.h"

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : size_(size), format_(format) {
  if (format_.scale <= 0) format_.scale = 1;
}

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(const Actions& actions) const {
  UIImage::Bitmap bitmap;
  // Rounded up so that a partial pixel is kept: 10.2 points at scale 2 are 20.4, so 21 pixels. An
  // empty size still gives one pixel.
  bitmap.width = std::max(1, static_cast<int>(std::ceil(size_.width * format_.scale)));
  bitmap.height = std::max(1, static_cast<int>(std::ceil(size_.height * format_.scale)));
  // Cairo draws straight into the image's own pixels (transparent to start
  // with), whose rows are as wide as cairo's ARGB32 rows.
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  {
    const UniqueCairoSurface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4));
    UniqueCairo cr(cairo_create(surface.get()));
    if (format_.opaque) {
      cairo_set_source_rgb(cr.get(), 1, 1, 1);
      cairo_paint(cr.get());
    }
    cairo_scale(cr.get(), format_.scale, format_.scale);
    CGContext context(cr.get());
    // `context` goes on being used after this, so it must hold its own reference to the cairo
    // context.
    cr.reset();
    UIGraphicsImageRendererContext rendererContext(context, {{0, 0}, size_});
    // The destructor pops the context even when the block throws.
    struct CurrentContext {
      explicit CurrentContext(CGContext& c) { UIGraphicsPushContext(c); }
      ~CurrentContext() { UIGraphicsPopContext(); }
    } current(context);
    if (actions) actions(rendererContext);
    cairo_surface_flush(surface.get());
  }
  // Moved only once the surface, which points into these pixels, has gone out of scope.
  return UIImage::fromBitmap(std::move(bitmap), format_.scale);
}

std::optional<Data> UIGraphicsImageRenderer::pngData(const Actions& actions) const {
  return image(actions)->pngData();
}
