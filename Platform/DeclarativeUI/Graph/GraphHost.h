#pragma once

class UIView;

namespace declarative {

// What the graph needs of the view that hosts it.
class GraphHost {
 public:
  virtual ~GraphHost() = default;
  // The view the root's views go into.
  virtual UIView& hostView() = 0;
  // The root's ideal size may have changed.
  virtual void graphIdealSizeMayHaveChanged() = 0;
};

}  // namespace declarative
