/*
 * Holds at most one sheet request and the last answer in two published properties. show() fills
 * the request, and choose() or cancel() sets the answer and then empties the request, which lets
 * the next show() through. The toast and API controllers are reached through weak pointers locked
 * on each call.
 */
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Foundation/Translatable.h"

ActionSheetController::ActionSheetController(
    const std::shared_ptr<HasToastController>& dependencies,
    const std::shared_ptr<HasAPIController>& apis)
    : dependencies_(dependencies), apis_(apis) {}

std::vector<SupportCenter> ActionSheetController::supportCenters() const {
  auto apis = apis_.lock();
  // Also the way out when no API source was given to the constructor.
  if (!apis) return {};
  const auto& user = apis->apiController()->currentUser.get();
  return user ? user->supportCenters : std::vector<SupportCenter>{};
}

void ActionSheetController::show(const ActionSheetOption& option) {
  if (actionSheetType.get()) return;
  actionSheetType = option;
}

void ActionSheetController::choose(const ActionSheetChoice& choice) {
  // Set before the sheet is withdrawn, so whoever reacts to the withdrawal already finds the new
  // choice.
  actionSheetChoice = choice;
  actionSheetType = std::nullopt;
}

void ActionSheetController::cancel() {
  actionSheetChoice = std::nullopt;
  actionSheetType = std::nullopt;
}

void ActionSheetController::showNoService(NoServiceOption option) {
  auto dependencies = dependencies_.lock();
  if (!dependencies) return;
  // Says which kind of app is missing; "None" is the name of the empty choice.
  const char* key = option == NoServiceOption::email ? "settingsview-email-no-service"
                                                     : "settingsview-call-no-service";
  dependencies->toastController()->showToast(ToastType::fail, Translatable::localized(key));
}
