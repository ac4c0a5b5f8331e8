/*
 * Replays a table of outline steps onto a path, scaling each point to the wanted size.
 */
#include "VellomarMobile/Controls/Icons/IconPath.h"

void appendIconPath(UIBezierPath& path, std::initializer_list<IconPathStep> steps, CGSize size) {
  // Each axis scales on its own: in a 24 by 16 frame, (0.5, 0.25) becomes (12, 4).
  auto at = [size](CGPoint fraction) {
    return CGPoint{fraction.x * size.width, fraction.y * size.height};
  };
  for (const IconPathStep& step : steps) {
    switch (step.kind) {
      case IconPathStep::Kind::move:
        path.move(at(step.point));
        break;
      case IconPathStep::Kind::line:
        path.addLine(at(step.point));
        break;
      case IconPathStep::Kind::curve:
        path.addCurve(at(step.point), at(step.control1), at(step.control2));
        break;
      case IconPathStep::Kind::close:
        path.close();
        break;
    }
  }
}
