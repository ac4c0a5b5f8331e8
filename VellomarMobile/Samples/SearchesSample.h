#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample screens of the Searches tab, shown by `vellomar-samples` in
// place of the app over the design-time root, which answers the quick
// searches from its sample records and reaches no service.
//
// `--sample searches`: the tab in its navigation controller with sample
// recent records of every kind, so that every page lists cards; a typed
// term searches the sample records.
// `--sample searches-empty`: the two empty states of a page, the one
// without recent records over the one of a search for "Zoë Weiß" that
// found nothing.
//
// Both tell, once the window's content has come to rest after a change,
// "at X Y TEXT" for every visible text (window points), then "settled".
namespace SearchesSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);
std::shared_ptr<UIViewController> makeEmptyStatesViewController(Report report);

// Register the samples' application and scene delegates and answer the
// application delegate's name.
std::string registerClasses();
std::string registerEmptyStatesClasses();

}  // namespace SearchesSample
