#include "Platform/WebKit/PDFDocument.h"

#include <cairo.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Foundation/SharedLibrary.h"
#include "Platform/Foundation/UniqueHandle.h"
#include "Platform/UI/Render/CairoHandles.h"
#include "Platform/UI/Text/TextLock.h"

namespace {

// poppler, loaded when the first document is read: the program does not
// name it to the dynamic loader, so a start that shows no PDF maps none of
// it nor the many libraries it needs (NSS, colour management, image codecs).
struct Poppler {
  std::shared_ptr<SharedLibrary> library;
  decltype(poppler_document_new_from_bytes)* documentNewFromBytes = nullptr;
  decltype(poppler_document_get_n_pages)* documentPageCount = nullptr;
  decltype(poppler_document_get_page)* documentPage = nullptr;
  decltype(poppler_page_get_size)* pageSize = nullptr;
  decltype(poppler_page_render)* pageRender = nullptr;
};

// Debian 12's poppler-glib, whose headers the source is built against. Their file names are
// given in cmake/LoadedWhenUsed.cmake, where the cold start's peers read them.
constexpr const char* kPopplerLibrary = VELLOMAR_POPPLER_LIBRARY;

// Null, with the loader's reason in `error`, when poppler cannot be loaded:
// no bytes make a document then.
const Poppler* poppler(std::string* error = nullptr) {
  static const auto* const loaded = [] {
    auto* made = new std::pair<std::unique_ptr<Poppler>, std::string>();
    auto functions = std::make_unique<Poppler>();
    std::string& reason = made->second;
    functions->library = SharedLibrary::open(kPopplerLibrary, &reason);
    const SharedLibrary* library = functions->library.get();
    Poppler& f = *functions;
    if (!library ||
        !library->bind(f.documentNewFromBytes, "poppler_document_new_from_bytes", &reason) ||
        !library->bind(f.documentPageCount, "poppler_document_get_n_pages", &reason) ||
        !library->bind(f.documentPage, "poppler_document_get_page", &reason) ||
        !library->bind(f.pageSize, "poppler_page_get_size", &reason) ||
        !library->bind(f.pageRender, "poppler_page_render", &reason)) {
      return made;
    }
    made->first = std::move(functions);
    return made;
  }();
  if (!loaded->first && error) *error = "the PDF reader cannot be loaded: " + loaded->second;
  return loaded->first.get();
}

using UniqueGBytes = UniqueHandle<GBytes, g_bytes_unref>;
using UniqueGError = UniqueHandle<GError, g_error_free>;
using UniquePopplerDocument = UniqueHandle<PopplerDocument, g_object_unref>;
using UniquePopplerPage = UniqueHandle<PopplerPage, g_object_unref>;

}  // namespace

struct PDFDocument::Handle {
  UniqueGBytes bytes;
  // Reads `bytes`, so it goes first.
  UniquePopplerDocument document;
};

PDFDocument::PDFDocument(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {
  // A document exists only once poppler is loaded.
  const Poppler& functions = *poppler();
  const int count = functions.documentPageCount(handle_->document.get());
  pageSizes_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int index = 0; index < count; ++index) {
    const UniquePopplerPage page(functions.documentPage(handle_->document.get(), index));
    double width = 0, height = 0;
    if (page) functions.pageSize(page.get(), &width, &height);
    pageSizes_.push_back({width, height});
  }
}

PDFDocument::~PDFDocument() {
  // poppler's fonts for the document end with it.
  const TextLock textLock;
  handle_.reset();
}

bool PDFDocument::looksLikePDF(const Data& data) {
  constexpr char magic[] = "%PDF-";
  const std::size_t length = sizeof(magic) - 1;
  // The header may follow a few bytes of garbage; readers look at the first kilobyte.
  const std::size_t limit = std::min<std::size_t>(data.count(), 1024);
  if (limit < length) return false;
  for (std::size_t at = 0; at + length <= limit; ++at) {
    if (std::memcmp(data.data() + at, magic, length) == 0) return true;
  }
  return false;
}

std::shared_ptr<PDFDocument> PDFDocument::fromData(const Data& data, std::string* error) {
  if (!looksLikePDF(data)) {
    if (error) *error = "the bytes are no PDF";
    return nullptr;
  }
  const Poppler* functions = poppler(error);
  if (!functions) return nullptr;
  auto handle = std::make_unique<Handle>();
  handle->bytes.reset(g_bytes_new(data.data(), data.count()));
  GError* failure = nullptr;
  handle->document.reset(functions->documentNewFromBytes(handle->bytes.get(), nullptr, &failure));
  const UniqueGError refusal(failure);
  if (!handle->document) {
    if (error) *error = failure && failure->message ? failure->message : "the PDF cannot be read";
    return nullptr;
  }
  return std::shared_ptr<PDFDocument>(new PDFDocument(std::move(handle)));
}

CGSize PDFDocument::pageSize(int index) const {
  if (index < 0 || index >= pageCount()) return {};
  return pageSizes_[static_cast<std::size_t>(index)];
}

namespace {

// Cairo draws into no image wider or taller than this many pixels.
constexpr double kMaxSide = 32767;
// A page drawn at more pixels than this is drawn smaller: a page's bitmap
// stays a few tens of megabytes however its page is shaped.
constexpr double kMaxPixels = 16.0 * 1024 * 1024;

// The scale at most `scale` at which a page of `size` points fits both
// limits; zero when the page has no drawable size.
double fittingScale(CGSize size, double scale) {
  const double width = size.width, height = size.height;
  if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scale)) return 0;
  if (width <= 0 || height <= 0 || scale <= 0) return 0;
  double fitted = std::min({scale, kMaxSide / width, kMaxSide / height});
  fitted = std::min(fitted, std::sqrt(kMaxPixels / (width * height)));
  return fitted;
}

// Whole pixels for a length, not rounded up for a product's last bit.
int pixels(double points, double scale) {
  return static_cast<int>(std::clamp(std::ceil(points * scale - 1e-6), 1.0, kMaxSide));
}

// The rows of a page drawn at a time: poppler draws the page's text
// through Cairo's scaled fonts and glyph cache, under the text lock, which
// the main thread's labels wait for; a band of a page of text at 3x takes
// 2-4 ms, the whole page 10-30 (each band reads the page's content again:
// five bands cost the page about what one does).
constexpr int kBandRows = 512;

// The document's page drawn at `scale` on white into a new image of
// `width` by `height` pixels; null when Cairo or poppler cannot make it.
UniqueCairoSurface drawPage(PopplerDocument* document, int index, double scale, int width,
                            int height) {
  UniqueCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  const Poppler& functions = *poppler();
  const UniquePopplerPage page(functions.documentPage(document, index));
  if (!page) return nullptr;
  UniqueCairo cairo(cairo_create(surface.get()));
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_paint(cairo.get());
  for (int top = 0; top < height; top += kBandRows) {
    const TextLock textLock;
    cairo_save(cairo.get());
    cairo_rectangle(cairo.get(), 0, top, width, std::min(kBandRows, height - top));
    cairo_clip(cairo.get());
    cairo_scale(cairo.get(), scale, scale);
    functions.pageRender(page.get(), cairo.get());
    cairo_restore(cairo.get());
  }
  {
    const TextLock textLock;
    cairo.reset();
  }
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace

UIImage::Bitmap PDFDocument::render(int index, CGFloat scale) const {
  UIImage::Bitmap bitmap;
  if (index < 0 || index >= pageCount()) return bitmap;
  const CGSize size = pageSize(index);
  // A page too large to draw at the scale asked for is drawn whole at the
  // largest scale that fits; its bitmap is then smaller than asked.
  const double drawn = fittingScale(size, scale);
  if (drawn <= 0) return bitmap;
  const int width = pixels(size.width, drawn);
  const int height = pixels(size.height, drawn);
  const UniqueCairoSurface surface = drawPage(handle_->document.get(), index, drawn, width, height);
  if (!surface) return bitmap;
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  if (!rows) return bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    std::memcpy(
        bitmap.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
        rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
        static_cast<std::size_t>(width) * sizeof(std::uint32_t));
  }
  return bitmap;
}
