#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIImage.h"

// A PDF document read with poppler. Opening and drawing take time: do both
// on a background queue. A document may be moved between threads but used
// by one at a time.
class PDFDocument {
 public:
  ~PDFDocument();
  PDFDocument(const PDFDocument&) = delete;
  PDFDocument& operator=(const PDFDocument&) = delete;

  // The document of the bytes, or null, with the reason in `error`, when
  // they are no PDF (or one that needs a password), or when the PDF reader
  // (poppler, loaded on first use) cannot be loaded (the loader's reason).
  static std::shared_ptr<PDFDocument> fromData(const Data& data, std::string* error = nullptr);
  // Whether the bytes start like a PDF.
  static bool looksLikePDF(const Data& data);

  int pageCount() const { return static_cast<int>(pageSizes_.size()); }
  // A page's size in points (1/72 inch), read when the document opened.
  CGSize pageSize(int index) const;
  const std::vector<CGSize>& pageSizes() const { return pageSizes_; }

  // The page drawn on white at `scale` pixels per point, or whole at a
  // smaller scale when the page would be too many pixels at that one (more
  // than 32,767 either way or 16 megapixels in all); an empty bitmap for an
  // index out of range or a page without a size.
  UIImage::Bitmap render(int index, CGFloat scale) const;

 private:
  struct Handle;
  explicit PDFDocument(std::unique_ptr<Handle> handle);

  std::unique_ptr<Handle> handle_;
  std::vector<CGSize> pageSizes_;
};
