#pragma once

#include <memory>

#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/DeclarativeUI/Shape.h"

namespace declarative {

// The descriptions of a colour as a view and of a shape view.
std::shared_ptr<const ViewDescription> describeColor(const UIColor& color);
std::shared_ptr<const ViewDescription> describeShape(std::shared_ptr<const Shape> shape,
                                                     const ShapeStyle& style);

}  // namespace declarative
