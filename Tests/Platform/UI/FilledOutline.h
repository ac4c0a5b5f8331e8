#pragma once

#include <memory>

#include "Platform/UI/CGContext.h"
#include "Platform/UI/UIBezierPath.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Platform/UI/UIImage.h"

// A white image of `size` points at `scale` with `outline` filled whole in
// `color`: what a filled shape or background drawn in parts must look like.
inline std::shared_ptr<UIImage> outlineFilledOnWhite(CGSize size, CGFloat scale,
                                                     const UIColor& color,
                                                     const UIBezierPath& outline) {
  UIGraphicsImageRendererFormat format;
  format.scale = scale;
  return UIGraphicsImageRenderer(size, format).image([&](auto& renderer) {
    CGContext& context = renderer.cgContext();
    context.setFillColor(UIColor::white());
    context.fill({{0, 0}, size});
    context.setFillColor(color);
    context.beginPath();
    context.addPath(outline);
    context.fillPath();
  });
}
