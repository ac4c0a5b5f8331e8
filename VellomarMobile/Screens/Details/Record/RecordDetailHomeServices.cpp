/*
 * Stateless forwarding: each function asks the root, or the given parent, for the object that does
 * the work and passes the call on.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeServices.h"

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

namespace RecordDetailHomeServices {

APIController& apiController(HasAPIController& root) {
  // Dereferenced without a check, so the root must already hold a facade.
  return *root.apiController();
}

std::optional<CurrentUser> signedInUser(HasAPIController& root) {
  return root.apiController()->currentUser.get();
}

void storeRecentRecord(
    HasRecentRecordsController& root,
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key) {
  root.recentRecordsController()->storeRecentRecord(key);
}

void updateRecordScreenHeader(
    const std::shared_ptr<DetailPagesViewModel>& parent,
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key) {
  // The cast gives null for an empty parent or another type of screen, and the key is then
  // ignored.
  if (const auto screen = std::dynamic_pointer_cast<RecordDetailViewModel>(parent)) {
    screen->updateHeaderCardView(key);
  }
}

}  // namespace RecordDetailHomeServices
