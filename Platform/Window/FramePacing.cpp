#include "Platform/Window/FramePacing.h"

#include <algorithm>

FramePacing::FramePacing(double refreshRate) : refresh_(1.0 / refreshRate) {}

void FramePacing::looked(DispatchTime at, bool drew) {
  lastLook_ = at;
  if (drew) lastDrawn_ = at;
  changedSinceLook_ = false;
}

DispatchTime FramePacing::nextDue() const {
  const SchedulerStride sinceLook =
      changedSinceLook_ ? SchedulerStride::fromNanoseconds(refresh_.magnitude / 4) : refresh_;
  return std::max(lastDrawn_ + refresh_, lastLook_ + sinceLook);
}
