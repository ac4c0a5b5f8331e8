#pragma once

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The outline of the photos icon: a tilted photograph behind an upright
// picture frame whose picture shows a sun over two hills, as one path of
// four closed subpaths (the frame and the back photograph's border, the two
// holes inside them, and the sun).
class PhotosIconShape : public Shape {
 public:
  UIBezierPath path(const CGRect& rect) const override;
};

// The photos icon of the create-new menus, in the foreground colour its
// container sets, stretched to the frame it is offered.
class PhotosIcon : public View {
 public:
  AnyView body() const override;
};
