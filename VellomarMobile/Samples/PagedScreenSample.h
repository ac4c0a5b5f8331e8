#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample screen `vellomar-samples --sample paged-screen` shows in place of the
// app: a paged screen in a navigation controller, with a record's header
// card over a tab bar of three list pages ("Tasks", "Interviews",
// "Documents"), each a list of sample rows loaded ten at a time a moment
// after they are asked for (skeleton rows meanwhile), with pull to refresh,
// a title bar, a floating command bar, and a detail screen pushed for a
// tapped row. It stays out of the app's own flow and reaches no service.
// What happens is told through `report`, one line each: "page N" (the
// current page), "loaded N COUNT", "refreshing N", "refreshed N",
// "scrolled N OFFSET" (the page's offset from its rest, whole points),
// "showing TITLE" (a pushed or uncovered screen), and where the tabs and
// the list are ("at tabN X Y", "at list X Y", window points, after each
// layout that moved them).
namespace PagedScreenSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);

// Registers the sample's application and scene delegates and answers the
// application delegate's name.
std::string registerClasses();

}  // namespace PagedScreenSample
