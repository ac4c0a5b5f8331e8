#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample screen `vellomar-samples --sample window-test` shows in place of the
// app: a navigation controller over a screen of platform views that take
// every kind of desktop input (a button, two text fields, a scrolling list
// of 40 rows, a button that pushes a second screen). It stays out of the
// app's own flow. What the user does is told through `report`, one line each:
// "tapped N", "text TEXT", "scrolled Y" (the list's offset, whole points),
// "showing TITLE" (the navigation controller's top screen after a push or
// pop).
namespace WindowTestSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);

// Registers the sample's application and scene delegates (which show the
// sample in the key window and report to standard output, "window-test: "
// before each line) and answers the application delegate's class name.
std::string registerClasses();

}  // namespace WindowTestSample
