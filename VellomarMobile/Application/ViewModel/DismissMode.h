#pragma once

// How a child screen went away, as its presenting view model hears it.
// (`autoMode` is the platform's `auto`, a C++ keyword.)
enum class DismissMode {
  // No dismissal; what a list page uses for a fresh selection.
  none,
  // The navigation already took the child's screen away; the receiver only
  // updates its state and does not close the child again.
  autoMode,
  // The child closed itself (its back button, or the end of its work).
  manual,
  // The user swiped back to the previous screen.
  swipedBack,
};
