#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"

class APIController;
class DetailPagesViewModel;
class HasAPIController;
class HasRecentRecordsController;
struct CurrentUser;

// What a Details tab asks of the facade and of the recently viewed records,
// through the root's protocols: its source is the one that reads the two
// controllers whole, so that the tabs do not.
namespace RecordDetailHomeServices {

// The facade.
APIController& apiController(HasAPIController& root);
// The user signed in to the facade now, if any.
std::optional<CurrentUser> signedInUser(HasAPIController& root);

// Puts the loaded record first among the recently viewed ones.
void storeRecentRecord(
    HasRecentRecordsController& root,
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key);

// Gives the record screen (`parent`, when it is one) its new header card
// from the loaded record's key.
void updateRecordScreenHeader(
    const std::shared_ptr<DetailPagesViewModel>& parent,
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key);

}  // namespace RecordDetailHomeServices
