/*
 * Finds a sample by its name and has it register its delegates. A table pairs most names with a
 * registration function, while two further families, the secondary screens and the selector
 * sheets, bring their own name lists and look names up themselves. names() joins the three sources
 * and registerClasses() searches them in the same order: table, secondary screens, selector
 * sheets. The usage text is a fixed string beside them.
 */
#include "VellomarMobile/Samples/Samples.h"

#include <functional>
#include <utility>

#include "VellomarMobile/Samples/CalendarSample.h"
#include "VellomarMobile/Samples/DetailCellsSample.h"
#include "VellomarMobile/Samples/DocumentsSample.h"
#include "VellomarMobile/Samples/HomeMenusSample.h"
#include "VellomarMobile/Samples/InterviewsSample.h"
#include "VellomarMobile/Samples/JobSecondaryScreensSample.h"
#include "VellomarMobile/Samples/PagedScreenSample.h"
#include "VellomarMobile/Samples/SearchesSample.h"
#include "VellomarMobile/Samples/SecondaryScreensSample.h"
#include "VellomarMobile/Samples/SelectorSample.h"
#include "VellomarMobile/Samples/SelectorSheetsSample.h"
#include "VellomarMobile/Samples/SettingsSample.h"
#include "VellomarMobile/Samples/TaskEntrySample.h"
#include "VellomarMobile/Samples/WindowTestSample.h"

namespace Samples {
namespace {

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// order of the entries is the order in which names() lists them. An entry added here is picked up
// by names() and registerClasses() with no other change.
const std::vector<std::pair<std::string, std::function<std::string()>>>& samples() {
  static const std::vector<std::pair<std::string, std::function<std::string()>>> all{
      {"window-test", WindowTestSample::registerClasses},
      {"selector", SelectorSample::registerClasses},
      {"paged-screen", PagedScreenSample::registerClasses},
      {"settings", SettingsSample::registerClasses},
      {"interviews", InterviewsSample::registerClasses},
      {"calendar", CalendarSample::registerClasses},
      {"documents", DocumentsSample::registerClasses},
      {"task-entry", TaskEntrySample::registerClasses},
      {"action-menu", HomeMenusSample::registerActionMenuClasses},
      {"popup-menu", HomeMenusSample::registerPopupMenuClasses},
      {"detail-cards", DetailCellsSample::registerCardsClasses},
      {"detail-rows", DetailCellsSample::registerRowsClasses},
      {"searches", SearchesSample::registerClasses},
      {"searches-empty", SearchesSample::registerEmptyStatesClasses},
      {"job-secondary-screens", JobSecondaryScreensSample::registerClasses},
  };
  return all;
}

}  // namespace

// The lambda runs once, on the first call, and later calls return the same list. The table's names
// come first, then the two families', each in its own order.
const std::vector<std::string>& names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> names;
    for (const auto& [name, registerClasses] : samples()) names.push_back(name);
    for (const auto& name : SecondaryScreensSample::names()) names.push_back(name);
    for (const auto& name : SelectorSheetsSample::names()) names.push_back(name);
    return names;
  }();
  return all;
}

// Nothing here is derived from names(), so a new table entry leaves this text as it is. Each line
// of the literal carries its own line break, the last one included.
std::string usage() {
  return "--sample NAME names the sample: window-test (the platform's screen for\n"
         "desktop input), selector (every kind of selector sheet), paged-screen (three\n"
         "sample lists), settings (a signed-in sample user's), interviews (a day of\n"
         "sample interviews and the task pickers), calendar (the calendar card and the\n"
         "date and time sheets), task-entry (the task editor and the task detail on\n"
         "sample tasks), documents (a record's Documents tab of every kind of file\n"
         "and the add-document form), searches (the Searches tab with sample recent\n"
         "records of every kind) or searches-empty (a search page's two empty states).\n"
         "The home screen's menus that no screen shows have samples too: action-menu\n"
         "(the create-new action menu) and popup-menu (the popup menu over some content).\n"
         "The cards and rows of the record screens: detail-cards (every card of a\n"
         "Details tab, filled, empty and with long texts) and detail-rows (the rows of\n"
         "the secondary record screens). The secondary screens of a record, over a\n"
         "sample candidate: secondary-screens (a stand-in record screen that opens\n"
         "each), or one of them open: detail-summary, detail-email,\n"
         "detail-custom-fields, detail-folder or detail-photo; over a sample job:\n"
         "job-secondary-screens (a stand-in job screen that opens its candidate matches,\n"
         "compliance and other contacts).\n"
         "selector-sheet-1 to selector-sheet-10 show the selector sheet's design-time\n"
         "gallery one sheet at a time (7: the date sheet with its calendar).\n";
}

// Runs the registration of the sample asked for and no other. The match is exact and the first one
// wins. "searches" is found in the table; "detail-email" is not, and the secondary screens answer
// it; "selector-sheet-7" falls through both to the last call. A name that nobody knows also ends
// there, and that call's answer is returned unchanged.
std::string registerClasses(const std::string& name) {
  for (const auto& [sample, registerSample] : samples()) {
    if (sample == name) return registerSample();
  }
  // An empty answer means the name is not one of the secondary screens, so the search goes on.
  if (auto secondary = SecondaryScreensSample::registerClasses(name); !secondary.empty()) {
    return secondary;
  }
  return SelectorSheetsSample::registerClasses(name);
}

}  // namespace Samples
