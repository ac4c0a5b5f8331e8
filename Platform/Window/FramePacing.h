#pragma once

#include "Platform/Dispatch/DispatchTime.h"

// When the window host looks for a frame to draw (lays the window out and
// finds what changed on screen): a frame drawn at most once a refresh, and
// while work never lets up, still one every other refresh. A look that finds
// nothing new to draw does not hold the next frame back: a change that
// comes after it (input, a turn's work) is drawn as soon as a refresh has
// passed since the last frame drawn, not a refresh after the look. Looks
// that follow changes come a quarter of a refresh apart at most, and with
// no change, a refresh apart, so a screen that shows no change does not
// keep the loop busy.
class FramePacing {
 public:
  explicit FramePacing(double refreshRate);

  // Something that may change the screen happened since the last look.
  void changed() { changedSinceLook_ = true; }
  // A look at `at`; `drew` whether it drew a frame.
  void looked(DispatchTime at, bool drew);

  // Whether a look is due at `now`, and from when it is.
  bool due(DispatchTime now) const { return now >= nextDue(); }
  DispatchTime nextDue() const;
  // Whether work that never lets up has gone two refreshes without a look.
  bool overdue(DispatchTime now) const { return now >= lastLook_ + refresh_ * 2; }

 private:
  SchedulerStride refresh_;
  DispatchTime lastDrawn_;
  DispatchTime lastLook_;
  bool changedSinceLook_ = false;
};
