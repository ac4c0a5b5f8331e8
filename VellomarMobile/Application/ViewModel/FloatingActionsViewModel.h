#pragma once

// What the floating actions view (the dimmed background and the container
// of a screen's floating action menu) drives.
class FloatingActionsViewModel {
 public:
  virtual ~FloatingActionsViewModel() = default;
  // The round add button: expands or collapses the menu.
  virtual void floatingActionButtonTapped() = 0;
  // A tap on the dimmed background of the expanded menu: collapses it.
  virtual void hideFloatingActionView() = 0;
};
