#include "VellomarMobile/Controls/Icons/PhotosIcon.h"

#include "VellomarMobile/Controls/Icons/IconPath.h"

UIBezierPath PhotosIconShape::path(const CGRect& rect) const {
  UIBezierPath path;
  appendIconPath(
      path,
      {
          IconPathStep::move(0.08944, 0.71398),
          IconPathStep::curve({0.21983, 0.82248}, {0.10201, 0.80208}, {0.14547, 0.83854}),
          IconPathStep::line(0.22701, 0.82118),
          IconPathStep::line(0.22701, 0.84071),
          IconPathStep::curve({0.3398, 0.97526}, {0.22701, 0.93012}, {0.26437, 0.97526}),
          IconPathStep::line(0.86351, 0.97526),
          IconPathStep::curve({0.97629, 0.84071}, {0.93858, 0.97526}, {0.97629, 0.93012}),
          IconPathStep::line(0.97629, 0.40148),
          IconPathStep::curve({0.86351, 0.26693}, {0.97629, 0.31207}, {0.93858, 0.26693}),
          IconPathStep::line(0.78556, 0.26693),
          IconPathStep::line(0.76437, 0.12413),
          IconPathStep::curve({0.63398, 0.01519}, {0.75144, 0.03646}, {0.70798, -0.00087}),
          IconPathStep::line(0.11818, 0.12543),
          IconPathStep::curve({0.02658, 0.28125}, {0.04382, 0.14106}, {0.01401, 0.19271}),
          IconPathStep::line(0.08944, 0.71398),
          IconPathStep::close(),
          IconPathStep::move(0.14583, 0.69792),
          IconPathStep::line(0.08405, 0.27257),
          IconPathStep::curve({0.12931, 0.19358}, {0.07759, 0.22873}, {0.09375, 0.20139}),
          IconPathStep::line(0.64332, 0.0842),
          IconPathStep::curve({0.70798, 0.13976}, {0.67816, 0.07682}, {0.70151, 0.09549}),
          IconPathStep::line(0.72665, 0.26693),
          IconPathStep::line(0.3398, 0.26693),
          IconPathStep::curve({0.22701, 0.40148}, {0.26437, 0.26693}, {0.22701, 0.31163}),
          IconPathStep::line(0.22701, 0.75),
          IconPathStep::line(0.21085, 0.75347),
          IconPathStep::curve({0.14583, 0.69792}, {0.17565, 0.76128}, {0.15266, 0.74219}),
          IconPathStep::close(),
          IconPathStep::move(0.28484, 0.40538),
          IconPathStep::curve({0.34052, 0.33681}, {0.28484, 0.36024}, {0.3046, 0.33681}),
          IconPathStep::line(0.86279, 0.33681),
          IconPathStep::curve({0.91846, 0.40538}, {0.89835, 0.33681}, {0.91846, 0.36024}),
          IconPathStep::line(0.91846, 0.75043),
          IconPathStep::line(0.78843, 0.602),
          IconPathStep::curve({0.73527, 0.57595}, {0.77299, 0.58463}, {0.75431, 0.57595}),
          IconPathStep::curve({0.68175, 0.60156}, {0.71552, 0.57595}, {0.69828, 0.5842}),
          IconPathStep::line(0.52263, 0.77257),
          IconPathStep::line(0.45869, 0.70313),
          IconPathStep::curve({0.41056, 0.67838}, {0.44361, 0.68707}, {0.42744, 0.67838}),
          IconPathStep::curve({0.3653, 0.70269}, {0.39511, 0.67838}, {0.38003, 0.68663}),
          IconPathStep::line(0.28484, 0.78689),
          IconPathStep::line(0.28484, 0.40538),
          IconPathStep::close(),
          IconPathStep::move(0.46444, 0.61285),
          IconPathStep::curve({0.54777, 0.51128}, {0.51042, 0.61285}, {0.54777, 0.56727}),
          IconPathStep::curve({0.46444, 0.41016}, {0.54777, 0.45616}, {0.51042, 0.41016}),
          IconPathStep::curve({0.38075, 0.51128}, {0.41846, 0.41016}, {0.38075, 0.45616}),
          IconPathStep::curve({0.46444, 0.61285}, {0.38075, 0.56727}, {0.41846, 0.61285}),
          IconPathStep::close(),
      },
      rect.size);
  return path;
}

AnyView PhotosIcon::body() const {
  return ShapeView(PhotosIconShape());
}
