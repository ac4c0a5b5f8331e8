#pragma once

#include <functional>
#include <string>

// A button of the selector sheet's title bar and what it does when tapped.
struct SelectorTitleButtonType {
  enum class Kind { cancel, done, apply };

  Kind kind = Kind::cancel;
  std::function<void()> callback;

  // The localised text of "general-cancel", "general-done" or
  // "general-apply".
  std::string title() const;
};
