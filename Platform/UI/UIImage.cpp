#include "Platform/UI/UIImage.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/AssetCatalog.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/Render/GraphicsHandles.h"
#include "Platform/UI/Render/PNGWriter.h"
#include "Platform/UI/Render/RecentlyUsed.h"
#include "Platform/UI/Render/SystemSymbols.h"

namespace {

struct ReadCursor {
  const std::uint8_t* bytes;
  std::size_t size;
  std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length) {
  auto* cursor = static_cast<ReadCursor*>(closure);
  if (cursor->size - cursor->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, cursor->bytes + cursor->offset, length);
  cursor->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

void findOpacity(UIImage::Bitmap& bitmap) {
  bitmap.opaque = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                              [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

std::shared_ptr<UIImage::Bitmap> bitmapFromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  auto bitmap = std::make_shared<UIImage::Bitmap>();
  bitmap->width = cairo_image_surface_get_width(surface);
  bitmap->height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height);
  for (int y = 0; y < bitmap->height; ++y) {
    std::memcpy(&bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width], data + y * stride,
                static_cast<std::size_t>(bitmap->width) * 4);
  }
  findOpacity(*bitmap);
  return bitmap;
}

std::shared_ptr<UIImage::Bitmap> decodePNG(const std::uint8_t* bytes, std::size_t size) {
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 8 || std::memcmp(bytes, signature, 8) != 0) return nullptr;
  ReadCursor cursor{bytes, size};
  UniqueCairoSurface surface(cairo_image_surface_create_from_png_stream(readChunk, &cursor));
  std::shared_ptr<UIImage::Bitmap> bitmap;
  if (cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS) {
    // Cairo decodes into ARGB32 or RGB24; draw into ARGB32 to have one format.
    const int w = cairo_image_surface_get_width(surface.get()),
              h = cairo_image_surface_get_height(surface.get());
    UniqueCairoSurface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    {
      UniqueCairo cr(cairo_create(argb.get()));
      cairo_set_source_surface(cr.get(), surface.get(), 0, 0);
      cairo_paint(cr.get());
    }
    bitmap = bitmapFromSurface(argb.get());
  }
  return bitmap;
}

struct JPEGError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1);
}

void jpegSilence(j_common_ptr) {}

// Decodes into `out`; false when the bytes are not a JPEG it can read. Kept
// free of objects with destructors, since errors leave it by longjmp.
bool decodeJPEGInto(const std::uint8_t* bytes, std::size_t size, UIImage::Bitmap* out) {
  jpeg_decompress_struct info;
  JPEGError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegErrorExit;
  error.manager.output_message = jpegSilence;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  out->width = static_cast<int>(info.output_width);
  out->height = static_cast<int>(info.output_height);
  out->pixels.resize(static_cast<std::size_t>(out->width) * out->height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(
        &out->pixels[static_cast<std::size_t>(info.output_scanline) * out->width]);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  for (std::uint32_t& p : out->pixels) p |= 0xFF000000u;
  out->opaque = true;
  return true;
}

std::shared_ptr<UIImage::Bitmap> decodeJPEG(const std::uint8_t* bytes, std::size_t size) {
  if (size < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return nullptr;
  auto bitmap = std::make_shared<UIImage::Bitmap>();
  if (!decodeJPEGInto(bytes, size, bitmap.get())) return nullptr;
  return bitmap;
}

UniqueCairoSurface surfaceFor(const UIImage::Bitmap& bitmap) {
  return UniqueCairoSurface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data())),
      CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

}  // namespace

UIImage::UIImage(std::shared_ptr<const Bitmap> bitmap, CGFloat scale)
    : bitmap_(std::move(bitmap)), scale_(scale > 0 ? scale : 1) {}

UIImage::UIImage(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
  name_ = symbol_->name;
}

std::shared_ptr<UIImage> UIImage::named(const std::string& name) {
  return AssetCatalog::shared().image(name);
}

std::shared_ptr<UIImage> UIImage::systemNamed(const std::string& name) {
  auto symbol = SystemSymbols::find(name);
  if (!symbol) return nullptr;
  return std::make_shared<UIImage>(std::move(symbol));
}

void UIImage::registerSymbol(const std::string& name, CGSize size, SymbolDrawer drawer) {
  SystemSymbols::add(name, size, std::move(drawer));
}

std::shared_ptr<UIImage> UIImage::fromData(const Data& data, CGFloat scale) {
  std::shared_ptr<Bitmap> bitmap = decodePNG(data.data(), data.count());
  if (!bitmap) bitmap = decodeJPEG(data.data(), data.count());
  if (!bitmap || bitmap->width == 0 || bitmap->height == 0) return nullptr;
  return std::make_shared<UIImage>(std::move(bitmap), scale);
}

std::shared_ptr<UIImage> UIImage::fromFile(const std::string& path, CGFloat scale) {
  const std::optional<Data> bytes = FileManager::readData(path);
  if (!bytes) return nullptr;
  auto image = fromData(*bytes, scale);
  if (image) {
    const std::string filename = path.substr(path.find_last_of('/') + 1);
    image->name_ = filename.substr(0, filename.find_last_of('.'));
  }
  return image;
}

std::shared_ptr<UIImage> UIImage::fromBitmap(Bitmap bitmap, CGFloat scale) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
    return nullptr;
  }
  findOpacity(bitmap);
  return std::make_shared<UIImage>(std::make_shared<const Bitmap>(std::move(bitmap)), scale);
}

CGSize UIImage::size() const {
  if (symbol_) return symbol_->size;
  return {bitmap_->width / scale_, bitmap_->height / scale_};
}

const std::string& UIImage::symbolName() const {
  static const std::string none;
  return symbol_ ? symbol_->name : none;
}

bool UIImage::drawsAsTemplate() const {
  if (tint_) return false;
  if (renderingMode_ == RenderingMode::alwaysTemplate) return true;
  return renderingMode_ == RenderingMode::automatic && symbol_ != nullptr;
}

bool UIImage::isOpaque() const {
  return bitmap_ && bitmap_->opaque && !tint_ && !drawsAsTemplate();
}

std::shared_ptr<UIImage> UIImage::withRenderingMode(RenderingMode mode) const {
  auto copy = std::make_shared<UIImage>(*this);
  copy->renderingMode_ = mode;
  return copy;
}

std::shared_ptr<UIImage> UIImage::withTintColor(const UIColor& color) const {
  auto copy = std::make_shared<UIImage>(*this);
  copy->tint_ = color;
  copy->renderingMode_ = RenderingMode::alwaysOriginal;
  return copy;
}

namespace {

// Draws the symbol's outline over `rect`, filled with `fill`.
void drawSymbol(CGContext& context, const UIImage::Symbol& symbol, const CGRect& rect,
                const UIColor& fill) {
  context.saveGState();
  context.translateBy(rect.origin.x, rect.origin.y);
  context.scaleBy(rect.size.width / symbol.size.width, rect.size.height / symbol.size.height);
  context.setAlpha(1);
  context.setFillColor(fill);
  symbol.draw(context, symbol.size);
  context.restoreGState();
}

// Paints the bitmap stretched over `rect` (and its edge pixels repeated
// beyond), or, with a fill, `fill` through the bitmap's alpha.
void paintBitmap(cairo_t* cr, const UIImage::Bitmap& bitmap, const CGRect& rect,
                 const std::optional<UIColor>& fill, CGFloat alpha) {
  // Not held by a recording (FrameRasterizer::hold): it is over the
  // bitmap's pixels, and ends here, before a recording is handed over.
  const UniqueCairoSurface surface = surfaceFor(bitmap);
  const UniqueCairoPattern pattern(cairo_pattern_create_for_surface(surface.get()));
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, bitmap.width / rect.size.width,
                          bitmap.height / rect.size.height);
  cairo_matrix_translate(&matrix, -rect.origin.x, -rect.origin.y);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
  if (fill) {
    CGContext::setSourceColor(cr, *fill, alpha);
    cairo_mask(cr, pattern.get());
  } else {
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, alpha);
  }
}

// Images drawn at a device size and place within a pixel (a bitmap scaled
// through cairo's good filter, a symbol's outline filled), so that a row
// showing an icon again paints it from its pixels. Kept for the most
// recently drawn, within a count and a budget of bytes, and only while
// their images live; an image drawn larger than a quarter of the budget is drawn straight
// into its target each time.
class DeviceImages {
 public:
  static DeviceImages& shared() {
    // Per thread: drawing off the main thread (a snapshot) shares nothing.
    thread_local DeviceImages images;
    return images;
  }

  // What a kept drawing was made from: the image's pixels or outline, the
  // colour they were filled with and, for bitmaps, the alpha painted at
  // (a symbol's is applied when its drawing is painted), all in device
  // pixels: the size and where the drawing starts within its first pixel.
  struct Key {
    const void* source = nullptr;
    std::optional<UIColor> fill;
    CGFloat alpha = 1;
    double scaleX = 1, scaleY = 1;
    double width = 0, height = 0;
    double offsetX = 0, offsetY = 0;
    bool operator==(const Key&) const = default;
  };

  // The device pixels of the drawing of `key`, whose device box is
  // `width` x `height`; `draw` draws it into a context whose device space
  // is that box's when none is kept.
  template <class Draw>
  cairo_surface_t* surface(const Key& key, const std::weak_ptr<const void>& source, int width,
                           int height, Draw draw) {
    if (const Entry* kept = entries_.find(
            [&](const Entry& entry) { return entry.key == key && !entry.source.expired(); })) {
      return kept->surface.get();
    }
    // Drawings of images that are gone can match nothing again.
    entries_.removeIf([](const Entry& entry) { return entry.source.expired(); });
    UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
      CGContext context(UniqueCairo(cairo_create(surface.get())).get());
      draw(context);
    }
    cairo_surface_flush(surface.get());
    ++made_;
    return entries_.add(Entry{key, source, std::move(surface)}).surface.get();
  }

  // Whether a drawing of `width` x `height` device pixels is kept at all.
  static bool keeps(double width, double height) {
    return width * height * 4 <= static_cast<double>(kByteBudget) / 4;
  }

  std::size_t made() const { return made_; }
  std::size_t bytes() const { return entries_.bytes(); }

 private:
  static constexpr std::size_t kByteBudget = std::size_t{8} << 20;
  // A few screens of a list's rows and the icons they share. A long list's
  // pictures scroll away for good: 256 drawings kept a CRM-sized search's
  // avatars long after (6.5 MB at 2x, most of what its heap grew by).
  static constexpr std::size_t kMostDrawings = 64;
  struct Entry {
    Key key;
    // The image's pixels or symbol: a drawing of one that is gone matches
    // no image, though another may come to lie at its address.
    std::weak_ptr<const void> source;
    UniqueCairoSurface surface;

    std::size_t bytes() const {
      return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
             static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
    }
  };

  RecentlyUsed<Entry> entries_{kMostDrawings, kByteBudget};
  std::size_t made_ = 0;
};

}  // namespace

std::size_t UIImage::deviceDrawingsMade() {
  return DeviceImages::shared().made();
}

std::size_t UIImage::deviceDrawingBytesKept() {
  return DeviceImages::shared().bytes();
}

void UIImage::draw(CGContext& context, const CGRect& rect, const UIColor& templateColor,
                   CGFloat alpha) const {
  const CGSize natural = size();
  if (rect.isEmpty() || natural.width <= 0 || natural.height <= 0) return;
  cairo_t* cr = context.cairo();
  const std::optional<UIColor> fill = tint_               ? tint_
                                      : drawsAsTemplate() ? std::optional(templateColor)
                                                          : std::nullopt;
  cairo_save(cr);
  cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_clip(cr);
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  const double left = ctm.xx * rect.minX() + ctm.x0, top = ctm.yy * rect.minY() + ctm.y0;
  const double width = ctm.xx * rect.width(), height = ctm.yy * rect.height();
  if (ctm.xy == 0 && ctm.yx == 0 && ctm.xx > 0 && ctm.yy > 0 &&
      DeviceImages::keeps(width, height)) {
    // Drawn once into device pixels where it lies within its first pixel,
    // then painted from them at whole pixels: the pixels of drawing it
    // here, but for a bitmap's filter sampling it a fraction of a source
    // pixel apart (a unit of a channel at most).
    const double boxLeft = std::floor(left), boxTop = std::floor(top);
    const DeviceImages::Key key{
        symbol_ ? static_cast<const void*>(symbol_.get()) : static_cast<const void*>(bitmap_.get()),
        symbol_ ? std::optional(fill.value_or(UIColor::black())) : fill,
        symbol_ ? 1 : alpha,
        ctm.xx,
        ctm.yy,
        width,
        height,
        left - boxLeft,
        top - boxTop};
    const std::weak_ptr<const void> source =
        symbol_ ? std::shared_ptr<const void>(symbol_) : std::shared_ptr<const void>(bitmap_);
    cairo_surface_t* pixels = DeviceImages::shared().surface(
        key, source, static_cast<int>(std::ceil(left + width) - boxLeft),
        static_cast<int>(std::ceil(top + height) - boxTop), [&](CGContext& offscreen) {
          cairo_matrix_t toBox = ctm;
          toBox.x0 -= boxLeft;
          toBox.y0 -= boxTop;
          cairo_set_matrix(offscreen.cairo(), &toBox);
          if (symbol_) {
            // As a group drawn here would be: within the rectangle.
            offscreen.clip(rect);
            drawSymbol(offscreen, *symbol_, rect, *key.fill);
          } else {
            paintBitmap(offscreen.cairo(), *bitmap_, rect, fill, alpha);
          }
        });
    cairo_identity_matrix(cr);
    FrameRasterizer::hold(cr, pixels);
    cairo_set_source_surface(cr, pixels, boxLeft, boxTop);
    if (symbol_) {
      cairo_paint_with_alpha(cr, alpha);
    } else {
      cairo_paint(cr);
    }
  } else if (symbol_) {
    cairo_push_group(cr);
    drawSymbol(context, *symbol_, rect, fill.value_or(UIColor::black()));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    paintBitmap(cr, *bitmap_, rect, fill, alpha);
  }
  cairo_restore(cr);
}

std::shared_ptr<const UIImage::Bitmap> UIImage::bitmap() const {
  if (bitmap_ && !tint_) return bitmap_;
  const CGSize natural = size();
  const int w = std::max(1, static_cast<int>(std::ceil(natural.width * scale_)));
  const int h = std::max(1, static_cast<int>(std::ceil(natural.height * scale_)));
  const UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  {
    CGContext context(UniqueCairo(cairo_create(surface.get())).get());
    draw(context, {0, 0, static_cast<CGFloat>(w), static_cast<CGFloat>(h)}, UIColor::black());
  }
  return bitmapFromSurface(surface.get());
}

UIImage::RGBA UIImage::pixel(int x, int y) const {
  const auto b = bitmap();
  if (x < 0 || y < 0 || x >= b->width || y >= b->height) return {};
  const std::uint32_t p = b->pixels[static_cast<std::size_t>(y) * b->width + x];
  const unsigned a = p >> 24;
  auto channel = [a](unsigned premultiplied) {
    return static_cast<std::uint8_t>(a == 0 ? 0
                                            : std::min(255u, (premultiplied * 255 + a / 2) / a));
  };
  return {channel((p >> 16) & 0xFF), channel((p >> 8) & 0xFF), channel(p & 0xFF),
          static_cast<std::uint8_t>(a)};
}

std::optional<Data> UIImage::pngData() const {
  return PNGWriter::encode(*bitmap());
}
