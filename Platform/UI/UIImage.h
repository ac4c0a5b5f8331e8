#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIColor.h"

class CGContext;

// An immutable picture: a bitmap (decoded PNG or JPEG, or drawn) or a system
// symbol drawn from vector outlines at whatever size it is shown. Held by
// std::shared_ptr; the variants made by `withRenderingMode` and
// `withTintColor` share the pixels.
class UIImage {
 public:
  // How a view draws the image: `alwaysTemplate` draws its shape (alpha) in
  // the view's tint colour; `automatic` draws symbols as templates and
  // bitmaps as they are.
  enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

  // Premultiplied 32-bit ARGB pixels, one per word, rows top to bottom.
  struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Every pixel's alpha is full: nothing beneath shows through it. Found
    // when the image is made (decoded, drawn, or given its pixels).
    bool opaque = false;
  };
  // A pixel read back as 8-bit components (not premultiplied).
  struct RGBA {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA&) const = default;
  };
  // Draws a symbol's outline filled in the current fill colour, into a
  // rectangle of the symbol's size at the origin.
  using SymbolDrawer = std::function<void(CGContext&, CGSize)>;

  // An asset of the app's asset catalogue (AssetCatalog), or none.
  static std::shared_ptr<UIImage> named(const std::string& name);
  // A system symbol ("chevron.forward", "xmark"...), or none for a name the
  // symbol set does not hold.
  static std::shared_ptr<UIImage> systemNamed(const std::string& name);
  // A decoded PNG or JPEG, or none when the bytes are neither.
  static std::shared_ptr<UIImage> fromData(const Data& data, CGFloat scale = 1);
  static std::shared_ptr<UIImage> fromFile(const std::string& path, CGFloat scale = 1);
  static std::shared_ptr<UIImage> fromBitmap(Bitmap bitmap, CGFloat scale = 1);
  // Adds a symbol to the system symbol set (or replaces one).
  static void registerSymbol(const std::string& name, CGSize size, SymbolDrawer drawer);

  // The size in points (pixels divided by the scale for bitmaps).
  CGSize size() const;
  CGFloat scale() const { return scale_; }
  RenderingMode renderingMode() const { return renderingMode_; }
  bool isSymbolImage() const { return symbol_ != nullptr; }
  const std::string& symbolName() const;
  // The asset or symbol name the image was looked up by ("" for others).
  const std::string& name() const { return name_; }
  // The colour `withTintColor` baked in, if any.
  const std::optional<UIColor>& tintColor() const { return tint_; }
  // True when the image is drawn in a view's tint colour.
  bool drawsAsTemplate() const;
  // True when the image, drawn as it is (not as a template, nor tinted),
  // covers every pixel it is drawn over opaquely: a bitmap of opaque pixels
  // (a colour's image, a photo).
  bool isOpaque() const;

  std::shared_ptr<UIImage> withRenderingMode(RenderingMode mode) const;
  // The image drawn in one colour (its shape filled with it), as an original.
  std::shared_ptr<UIImage> withTintColor(const UIColor& color) const;

  // The pixel at (x, y) of the bitmap; symbols are drawn at their size first.
  RGBA pixel(int x, int y) const;
  // The bitmap of the image (symbols and tinted images drawn at scale 1 in
  // their own colours, black for symbols without a tint).
  std::shared_ptr<const Bitmap> bitmap() const;
  // PNG bytes, or none when encoding fails.
  std::optional<Data> pngData() const;

  // Draws the image stretched over `rect` of the context; a template is
  // filled with `templateColor`.
  // An image drawn where the context's user space is device space scaled
  // and moved is drawn once into device pixels and painted from them again
  // while it is drawn at the same size, colour and place within a pixel
  // (the 64 drawn last kept at most, within 8 MB but for the last one made).
  void draw(CGContext& context, const CGRect& rect, const UIColor& templateColor,
            CGFloat alpha = 1) const;
  // How many of those device drawings were made so far, and the bytes that
  // the ones kept take.
  static std::size_t deviceDrawingsMade();
  static std::size_t deviceDrawingBytesKept();

  struct Symbol;

  UIImage(std::shared_ptr<const Bitmap> bitmap, CGFloat scale);
  UIImage(std::shared_ptr<const Symbol> symbol);

 private:
  std::shared_ptr<const Bitmap> bitmap_;
  std::shared_ptr<const Symbol> symbol_;
  CGFloat scale_ = 1;
  RenderingMode renderingMode_ = RenderingMode::automatic;
  std::optional<UIColor> tint_;
  std::string name_;
};
