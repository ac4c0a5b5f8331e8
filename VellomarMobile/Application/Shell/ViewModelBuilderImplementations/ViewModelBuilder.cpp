/*
 * Tells whether the current user's organisation role is agency, read afresh on every call; false
 * without a user.
 */
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"

bool StateController::isAgency() {
  const auto& user = apiController()->currentUser.get();
  return user.has_value() && user->user.organizationRole == VellomarAPI::OrganizationRole::agency;
}
