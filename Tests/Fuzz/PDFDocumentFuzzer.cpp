// Opens any bytes as the web view opens a PDF file and draws its first pages
// at the scale the web view draws them, checking each bitmap's shape. Run
// with a cap on the input's length (scripts/fuzz.sh).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Platform/Foundation/Data.h"
#include "Platform/WebKit/PDFDocument.h"
#include "Tests/Fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Data bytes(data, size);
  (void)PDFDocument::looksLikePDF(bytes);
  const auto document = PDFDocument::fromData(bytes);
  if (!document) return 0;
  // A page 374 points wide on a phone's screen at scale 3.
  const int pages = std::min(document->pageCount(), 3);
  for (int index = 0; index < pages; ++index) {
    const CGSize size = document->pageSize(index);
    const CGFloat scale = size.width > 0 ? 374 / size.width * 3 : 1;
    const UIImage::Bitmap bitmap = document->render(index, scale);
    fuzzsupport::check(bitmap.width >= 0 && bitmap.height >= 0, "a page's bitmap has no shape");
    fuzzsupport::check(bitmap.width <= 32767 && bitmap.height <= 32767,
                       "a page's bitmap is larger than cairo draws");
    fuzzsupport::check(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) *
                                                   static_cast<std::size_t>(bitmap.height),
                       "a page's bitmap holds another number of pixels than its shape");
  }
  (void)document->render(-1, 1);
  (void)document->render(document->pageCount(), 1);
  return 0;
}
