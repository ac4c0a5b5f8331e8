#pragma once

#include <memory>
#include <vector>

class UIControl;
class UIView;

// The controls of a list row held disabled while the row stands for a
// record not loaded yet: they are drawn as placeholders and have nothing to
// act on. Holding disables every enabled control in a view's tree and keeps
// them; releasing enables those again, and only those (a control its
// binding left disabled stays so). A row is released before it is bound
// again, so that its binding sets its controls as its record wants; then
// it is held again if it is still a placeholder.
class HeldControls {
 public:
  // Disables the enabled controls under `view` (itself included) and keeps
  // them, with any held before.
  void hold(UIView& view);
  // Enables every held control that still exists, and lets go of them.
  void release();

 private:
  std::vector<std::weak_ptr<UIControl>> held_;
};
