#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeServices.h"

#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"

namespace RecordDetailHomeServices {

APIController& apiController(HasAPIController& root) {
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

}  // namespace RecordDetailHomeServices
