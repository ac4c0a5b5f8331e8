/*
 * Forwards each call to a StateController factory and returns the result as the protocol type, so
 * only this source, not its callers, depends on the concrete root's declaration.
 */
#include "VellomarMobile/Application/Shell/PreviewRoots.h"

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/DataAPI.h"

PreviewRoot makePreviewRoot() {
  return StateController::preview();
}

PreviewRoot makePreviewRoot(const std::function<std::optional<CurrentUser>()>& user,
                            const std::function<std::optional<DataAPI>()>& authorization) {
  return StateController::preview(user, authorization);
}

PreviewRoot makeSignedInPreviewRoot() {
  return StateController::signedInPreview();
}
