#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controllers/Overlays/Dependencies.h"
#include "VellomarMobile/Models/Shared/ActionSheetOption.h"

// The app-wide presenter of the action sheet that asks which app to call or
// write with, or how to contact a record. A view model asks with `show`; the
// root view controller presents the sheet and reports a choice (`choose`) or
// a cancel. The choice is published in `actionSheetChoice` to every listening
// view model; its item carries the asking screen's id, and only that screen
// acts on it. Opening the chosen app is the listener's work.
//
// One sheet at a time: a request while one is shown is dropped. Made once by
// the composition root, which owns it (kept weakly). Used on the main thread.
class ActionSheetController : public ObservableObject {
 public:
  // `apis` gives the signed-in user's support centres; both are kept weakly.
  explicit ActionSheetController(const std::shared_ptr<HasToastController>& dependencies,
                                 const std::shared_ptr<HasAPIController>& apis = nullptr);

  ActionSheetController(const ActionSheetController&) = delete;
  ActionSheetController& operator=(const ActionSheetController&) = delete;

  // The sheet shown now; none while no sheet is shown.
  Published<std::optional<ActionSheetOption>> actionSheetType{this, std::nullopt};
  // The last choice; none after a cancel. A new sheet leaves it as it is.
  Published<std::optional<ActionSheetChoice>> actionSheetChoice{this, std::nullopt};

  // The support offices of the signed-in user, in their order; none while
  // no user is signed in. Read each time a sheet is presented.
  std::vector<SupportCenter> supportCenters() const;

  // Shows the sheet unless one is shown.
  void show(const ActionSheetOption& option);
  // The user picked an entry: publishes the choice, then withdraws the sheet.
  void choose(const ActionSheetChoice& choice);
  // The user cancelled: publishes no choice, then withdraws the sheet.
  void cancel();
  // The fail toast that no app of the kind is set up on the device; the
  // sheet is not touched.
  void showNoService(NoServiceOption option);

 private:
  std::weak_ptr<HasToastController> dependencies_;
  std::weak_ptr<HasAPIController> apis_;
};
