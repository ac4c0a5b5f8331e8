#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample screen `vellomar-samples --sample documents` shows in place of the
// app: a candidate's Documents tab with one document of every file kind
// (PDF, Word, images, a spreadsheet, text), expired, expiring today, valid
// and without an expiry, and an Add Document button that opens the
// add-document menu, the file picker over the user's folders and the
// add-document form. A tapped document opens in the document viewer: the
// sample's PDF (three pages), image and text are files it writes to the
// app's temporary folder. It reaches no service.
//
// What happens is told through `report`, one line each: "documents N"
// once the tab has its rows, "viewing NAME" when a document opens,
// "finished NAME" once the viewer has drawn it, "form NAME STATE" when the
// add-document form has checked a picked file (STATE: valid, too-large,
// wrong-type or both), "type NAME" when a document type was chosen and
// "form closed" when the form is gone; and, once the window's content has
// come to rest after a change, "at X Y TEXT" for every visible text
// (window points), then "settled".
namespace DocumentsSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);

// Registers the sample's application and scene delegates and answers the
// application delegate's name.
std::string registerClasses();

}  // namespace DocumentsSample
