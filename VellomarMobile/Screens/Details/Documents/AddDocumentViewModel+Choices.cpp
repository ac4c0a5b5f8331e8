/*
 * Looks up the attachment categories by record type and turns a date into text. Both member
 * functions work from their arguments and read none of the model's fields, so the constructor can
 * do the lookup early and the form can format a date without going through its model.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Foundation/Formatting.h"

// What the add-document form offers: the signed-in user's document types
// for the record's kind and the expiry date's text.

namespace {

std::vector<AttachmentCategory> categoriesFor(const CurrentUser& user,
                                              VellomarAPI::SearchRecordType type) {
  switch (type) {
    case VellomarAPI::SearchRecordType::candidate:
      return user.candidateAttachmentCategories;
    case VellomarAPI::SearchRecordType::contact:
      return user.contactAttachmentCategories;
    case VellomarAPI::SearchRecordType::company:
      return user.companyAttachmentCategories;
    case VellomarAPI::SearchRecordType::job:
      return user.jobAttachmentCategories;
  }
  // The switch has no default, so a compiler's switch warning can point out a new record type; a
  // value without a case gets an empty list.
  return {};
}

}  // namespace

std::vector<AttachmentCategory> AddDocumentViewModel::attachmentCategoriesOf(
    HasAPIController& apis, VellomarAPI::SearchRecordType type) {
  if (const auto api = apis.apiController()) {
    if (const auto user = api->currentUser.get()) return categoriesFor(*user, type);
  }
  // With no controller or nobody signed in the list is empty, and the selector is then given no
  // types to offer.
  return {};
}

std::string AddDocumentViewModel::expiryDateText(const std::optional<Date>& date) {
  return date ? Formatting::shortDateTimeDateOnlyFormatter()->string(*date) : "";
}
