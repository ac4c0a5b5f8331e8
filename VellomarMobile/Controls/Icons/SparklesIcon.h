#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A busy indicator drawn in code: three four-pointed sparkles in three
// greys (large lower right, middle left, small upper right) that fade out
// and back in, one after another, for as long as the icon is shown. The
// sparkles stretch with the frame they are given; the PIN pad shows the
// icon at 24 by 24 points.
class SparklesIcon : public View {
 public:
  SparklesIcon();

  AnyView body() const override;

  // Seconds of one fade (one direction), and the unit of the start delays:
  // the large sparkle starts fading after one cycle, the middle one half a
  // cycle later and the small one a whole cycle after the large one.
  CGFloat cycleTime = 0.6;

  // The sparkles' outlines; each point is a fraction of the rectangle's
  // width and height, measured from its top-left corner.
  class Sparkle1 : public Shape {
   public:
    UIBezierPath path(const CGRect& rect) const override;
  };
  class Sparkle2 : public Shape {
   public:
    UIBezierPath path(const CGRect& rect) const override;
  };
  class Sparkle3 : public Shape {
   public:
    UIBezierPath path(const CGRect& rect) const override;
  };

  // The fading that runs while the icon is shown; it stops when the icon
  // disappears.
  class Pulse;

 private:
  void startPulse() const;

  Color color1_;
  Color color2_;
  Color color3_;
  State<double> opacity1_{this, 1.0};
  State<double> opacity2_{this, 1.0};
  State<double> opacity3_{this, 1.0};
  State<std::shared_ptr<Pulse>> pulse_;
};
