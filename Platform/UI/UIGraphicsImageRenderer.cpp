#include "Platform/UI/UIGraphicsImageRenderer.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/UIImage.h"

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : size_(size), format_(format) {
  if (format_.scale <= 0) format_.scale = 1;
}

std::shared_ptr<UIImage> UIGraphicsImageRenderer::image(const Actions& actions) const {
  const int width = std::max(1, static_cast<int>(std::ceil(size_.width * format_.scale)));
  const int height = std::max(1, static_cast<int>(std::ceil(size_.height * format_.scale)));
  const UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    UniqueCairo cr(cairo_create(surface.get()));
    if (format_.opaque) {
      cairo_set_source_rgb(cr.get(), 1, 1, 1);
      cairo_paint(cr.get());
    }
    cairo_scale(cr.get(), format_.scale, format_.scale);
    CGContext context(cr.get());
    cr.reset();
    UIGraphicsImageRendererContext rendererContext(context, {{0, 0}, size_});
    struct CurrentContext {
      explicit CurrentContext(CGContext& c) { UIGraphicsPushContext(c); }
      ~CurrentContext() { UIGraphicsPopContext(); }
    } current(context);
    if (actions) actions(rendererContext);
  }
  cairo_surface_flush(surface.get());
  UIImage::Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < height; ++y) {
    std::memcpy(&bitmap.pixels[static_cast<std::size_t>(y) * width], data + y * stride,
                static_cast<std::size_t>(width) * 4);
  }
  return UIImage::fromBitmap(std::move(bitmap), format_.scale);
}

std::optional<Data> UIGraphicsImageRenderer::pngData(const Actions& actions) const {
  return image(actions)->pngData();
}
