#pragma once

#include <string>

// The two samples of the home screen's menus that no screen of the app
// shows, each in place of the app and out of its flow:
//
// - `vellomar-samples --sample action-menu`: the create-new action menu at the top
//   of the screen, at the size that fits, over the last command tapped.
// - `vellomar-samples --sample popup-menu`: a screen of text with a "Show menu"
//   button under the popup menu, which opens shown: a "Create New" title bar
//   over three rows (Task, Upload Document, Use Camera); a row closes it.
//
// What happens is told on standard output, one line each after the
// sample's name and ": ": "at X Y TEXT" (where a text of the window is
// drawn, whole window points) followed by "settled" once the window's texts
// have stood still for three polls a tenth of a second apart and differ
// from the last told; "chose NAME" (a command of the action menu, such as
// "contact", or a row of the popup: "task", "upload", "camera"); "shown" and
// "hidden" (the popup's flag, on each change).
namespace HomeMenusSample {

// Register the sample's application and scene delegates and answer the
// application delegate's class name.
std::string registerActionMenuClasses();
std::string registerPopupMenuClasses();

}  // namespace HomeMenusSample
