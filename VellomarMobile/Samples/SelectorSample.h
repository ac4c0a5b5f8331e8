#pragma once

#include <string>

// The sample `vellomar-samples --sample selector` shows in place of the app: the
// app's root view controller over a screen of buttons, each opening one kind
// of selector sheet through the app's selector presenter (task filter,
// priority, reminder, create-new menu, call and mail apps, card actions,
// document types), on a design-time composition root whose device can open
// every call and mail app (nothing is handed over). It stays out of the
// app's own flow.
//
// What happens is told on standard output, one line each after
// "selector-test: ": "button X Y TEXT" (where a text of the screen is drawn,
// whole window points, once laid out), "at X Y TEXT" (likewise a text of a
// sheet, once it has come to rest), "shown TITLE" and "hidden" (the sheet of
// the root view controller),
// "settled" (after the texts of a sheet at rest), "chose CHOICE" (a choice
// the presenter published, such as "taskPriority HIGH").
namespace SelectorSample {

// Registers the sample's application and scene delegates and answers the
// application delegate's class name.
std::string registerClasses();

}  // namespace SelectorSample
