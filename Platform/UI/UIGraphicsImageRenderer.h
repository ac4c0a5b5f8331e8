#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/Data.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/CGGeometry.h"

class UIImage;

struct UIGraphicsImageRendererFormat {
  // Pixels per point.
  CGFloat scale = 1;
  // An opaque image starts white instead of transparent.
  bool opaque = false;
};

// What a renderer's drawing block draws with: the context, already scaled to
// points, and the bounds of the image.
class UIGraphicsImageRendererContext {
 public:
  UIGraphicsImageRendererContext(CGContext& context, CGRect bounds)
      : context_(context), bounds_(bounds) {}
  CGContext& cgContext() const { return context_; }
  const CGRect& bounds() const { return bounds_; }
  // Fills or outlines a rectangle in the context's current colours.
  void fill(const CGRect& rect) const { context_.fill(rect); }
  void stroke(const CGRect& rect) const { context_.stroke(rect); }

 private:
  CGContext& context_;
  CGRect bounds_;
};

// Makes images by drawing: `image(actions)` runs the block on a fresh bitmap
// of `size` points (the block's context is the current drawing context while
// it runs) and returns the result.
class UIGraphicsImageRenderer {
 public:
  using Actions = std::function<void(UIGraphicsImageRendererContext&)>;

  explicit UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format = {});

  std::shared_ptr<UIImage> image(const Actions& actions) const;
  std::optional<Data> pngData(const Actions& actions) const;

  CGSize size() const { return size_; }
  const UIGraphicsImageRendererFormat& format() const { return format_; }

 private:
  CGSize size_;
  UIGraphicsImageRendererFormat format_;
};
