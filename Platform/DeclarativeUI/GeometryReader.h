#pragma once

#include <functional>
#include <memory>

#include "Platform/DeclarativeUI/AnyView.h"

namespace declarative {
class ViewNode;
}

// What a geometry reader's content learns of the space it was given.
class GeometryProxy {
 public:
  GeometryProxy(CGSize size, EdgeInsets safeAreaInsets,
                std::weak_ptr<const declarative::ViewNode> node)
      : size_(size), safeAreaInsets_(safeAreaInsets), node_(std::move(node)) {}

  CGSize size() const { return size_; }
  // The unsafe band beyond each edge of the reader that touches one.
  EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
  // The reader's frame in a coordinate space (as laid out now).
  CGRect frame(const CoordinateSpace& space) const;

 private:
  CGSize size_;
  EdgeInsets safeAreaInsets_;
  std::weak_ptr<const declarative::ViewNode> node_;
};

// Takes all the space offered and builds its content from it, at the top
// leading corner. The content is built again at every layout.
AnyView GeometryReader(std::function<AnyView(const GeometryProxy&)> content);
