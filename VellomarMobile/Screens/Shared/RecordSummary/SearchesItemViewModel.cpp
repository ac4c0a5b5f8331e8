/*
 * Turns a search record into the model of a result card and back into the records other screens
 * take. The factory at the end settles the kind, the constructor copies the fields and composes
 * the card texts from them, and configuration picks the table cell that matches. From then on the
 * conversions and computed names read the current fields, while a tap on the card goes through
 * tapCardAction to the action the page has set.
 */
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemTableViewCell.h"

using VellomarAPI::SearchRecordType;

// The fields are copied in the initializer list, so the body can already call fullName and
// companyContact, which read them. `record` is not kept and need not outlive the call.
SearchesItemViewModel::SearchesItemViewModel(ItemDependencies dependencies,
                                             SearchRecordType entityType,
                                             const SearchRecord& record, bool isSearchAll,
                                             SearchesCardAction cardAction)
    : DetailPageItemAvatarViewModel(std::move(dependencies)),
      cardAction(std::move(cardAction)),
      entityType(entityType),
      entityId(record.entityId),
      givenName(record.givenName),
      familyName(record.familyName),
      salutation(record.salutation),
      jobTitle(record.jobTitle),
      companyName(record.companyName),
      email(record.email),
      mobile(record.mobile),
      phone(record.phone),
      city(record.city),
      state(record.state),
      country(record.country),
      avatarUrl(record.avatarUrl),
      resumeUrl(record.resumeUrl),
      isStatusActive(record.isStatusActive),
      status(record.status),
      applicationCount(record.applicationCount),
      newApplicationCount(record.newApplicationCount),
      estimatedFee(record.estimatedFee),
      currencyCode(record.currencyCode) {
  // `this->` is needed because the parameter hides the published member of the same name; the same
  // goes for entityType and cardAction, whose bare names mean the parameters here.
  this->isSearchAll = isSearchAll;
  const std::string name = fullName();
  switch (entityType) {
    case SearchRecordType::company:
      cardInitials = std::nullopt;
      cardTitle = companyName;
      // A company leads with the person and a job with the company, because each card's title
      // already shows the other part: the company name here, the job title below.
      cardSubtitle = Formattable::joinNonEmpty({name, jobTitle}, " \u2022 ");
      break;
    case SearchRecordType::job:
      cardInitials = std::nullopt;
      cardTitle = jobTitle;
      cardSubtitle = companyContact();
      break;
    case SearchRecordType::candidate:
    case SearchRecordType::contact:
      cardInitials = Formattable::initials(*this);
      cardTitle = name;
      cardSubtitle = Formattable::employment(*this);
      break;
  }
  // The place is composed alike for the four kinds, so it stands after the switch.
  cardDetail = Formattable::cityStateCountry(*this);
}

AvatarConfiguration SearchesItemViewModel::avatarConfiguration() const {
  return {.url = avatarUrl};
}

// The cell type has to agree with entityType, since the card inside takes its look and its button
// rules from its own kind. Candidate breaks out to the final return, which also catches a value
// outside the enumerators.
TableViewCellConfiguration SearchesItemViewModel::configuration() const {
  switch (entityType) {
    case SearchRecordType::contact:
      return TableViewCellConfiguration::of<SearchesContactTableViewCell>();
    case SearchRecordType::company:
      return TableViewCellConfiguration::of<SearchesCompanyTableViewCell>();
    case SearchRecordType::job:
      return TableViewCellConfiguration::of<SearchesJobTableViewCell>();
    case SearchRecordType::candidate:
      break;
  }
  return TableViewCellConfiguration::of<SearchesCandidateTableViewCell>();
}

void SearchesItemViewModel::tapCardAction(CardMenuActionIndex index) {
  if (!cardAction) return;
  // The action may replace itself; it runs as it was when tapped.
  auto action = cardAction;
  // The action receives a shared pointer to this card, so it can keep the card beyond the call.
  // This requires the card to be owned by a shared_ptr already.
  action(index, std::static_pointer_cast<SearchesItemViewModel>(shared_from_this()));
}

// The kind is part of the text because the number alone does not tell records of different kinds
// apart: candidate 42 and company 42 give "candidate-42" and "company-42".
std::string SearchesItemViewModel::id() const {
  const char* kind = "candidate";
  switch (entityType) {
    case SearchRecordType::candidate:
      break;
    case SearchRecordType::contact:
      kind = "contact";
      break;
    case SearchRecordType::company:
      kind = "company";
      break;
    case SearchRecordType::job:
      kind = "job";
      break;
  }
  return std::string(kind) + "-" + std::to_string(entityId);
}

CardMenuActions SearchesItemViewModel::searchMenuActions() const {
  return {{CardMenuActionIndex::first, {}},
          {CardMenuActionIndex::second, {}},
          {CardMenuActionIndex::third, {CardMenuAction::createTask}}};
}

std::string SearchesItemViewModel::fullName() const {
  return Formattable::fullName(*this);
}

// A count of zero or less leaves the status bare, with no parentheses.
std::string SearchesItemViewModel::jobStatus() const {
  if (applicationCount <= 0) return status;
  return status + " (" + std::to_string(applicationCount) + ")";
}

std::string SearchesItemViewModel::companyContact() const {
  return Formattable::joinNonEmpty({companyName, fullName()}, " \u2022 ");
}

// The phone number is used only when there is no mobile number. smsNumber has no such fallback, so
// a record with just a phone number can be called but has an empty text number.
std::string SearchesItemViewModel::contactNumber() const {
  return mobile.empty() ? phone : mobile;
}

// A job is turned down before its numbers are looked at, even when its record carries a phone or
// an email. For the other kinds one of the two is enough.
bool SearchesItemViewModel::isContactAvailable() const {
  if (entityType == SearchRecordType::job) return false;
  return !contactNumber().empty() || !email.empty();
}

std::string SearchesItemViewModel::selectorName() const {
  switch (entityType) {
    case SearchRecordType::company:
      return companyName;
    case SearchRecordType::job:
      return jobTitle;
    case SearchRecordType::candidate:
    case SearchRecordType::contact:
      break;
  }
  return fullName();
}

// Goes through candidate() for each kind of card, as the key fields are the same for all of them;
// only the kind has to be corrected afterwards.
SearchRecord SearchesItemViewModel::all() const {
  // The fields every record key has (the key's kind is put right below),
  // then what only a search hit carries.
  SearchRecord record = candidate().searchItem();
  record.entityType = entityType;
  record.newApplicationCount = newApplicationCount;
  record.applicationCount = applicationCount;
  record.estimatedFee = estimatedFee;
  record.currencyCode = currencyCode;
  return record;
}

// The shared source of the four key conversions: a field left out here would be missing from all
// of them and from all(). The id and the status are not included, and the callers pass them
// separately. Designated initializers must follow the order in which SearchRecordKeyFields
// declares its members.
SearchRecordKeyFields SearchesItemViewModel::keyFields() const {
  return {.firstName = givenName,
          .lastName = familyName,
          .salutation = salutation,
          .jobTitle = jobTitle,
          .companyName = companyName,
          .email = email,
          .mobile = mobile,
          .phone = phone,
          .avatarUrl = avatarUrl,
          .resumeUrl = resumeUrl,
          .city = city,
          .state = state,
          .country = country};
}

SearchCandidate SearchesItemViewModel::candidate() const {
  return SearchCandidate::make(entityId, cardStatus(), keyFields());
}

SearchContact SearchesItemViewModel::contact() const {
  return SearchContact::make(entityId, cardStatus(), keyFields());
}

SearchCompany SearchesItemViewModel::company() const {
  return SearchCompany::make(entityId, cardStatus(), keyFields());
}

SearchJob SearchesItemViewModel::job() const {
  return SearchJob::make(entityId, cardStatus(), keyFields());
}

// The task records use other names for the same fields: jobTitle becomes the role and companyName
// the employer.
TaskCandidate SearchesItemViewModel::taskCandidate() const {
  return {.id = entityId,
          .salutation = salutation,
          .firstName = givenName,
          .lastName = familyName,
          .avatarUrl = avatarUrl,
          .role = jobTitle,
          .city = city,
          .state = state,
          .country = country,
          .candidateStatus = cardStatus(),
          .employerName = companyName};
}

TaskContact SearchesItemViewModel::taskContact() const {
  return {.id = entityId,
          .salutation = salutation,
          .firstName = givenName,
          .lastName = familyName,
          .avatarUrl = avatarUrl,
          .role = jobTitle,
          .companyName = companyName,
          .city = city,
          .state = state,
          .country = country,
          .contactStatus = cardStatus()};
}

TaskCompany SearchesItemViewModel::taskCompany() const {
  return {.id = entityId,
          .name = companyName,
          .avatarUrl = avatarUrl,
          .city = city,
          .state = state,
          .country = country,
          .companyStatus = cardStatus()};
}

// On a job the person's fields describe the contact and avatarUrl the company's picture, so they
// go to the contact and company members.
TaskJob SearchesItemViewModel::taskJob() const {
  return {.id = entityId,
          .title = jobTitle,
          .contactSalutation = salutation,
          .contactFirstName = givenName,
          .contactLastName = familyName,
          .companyName = companyName,
          .companyAvatarUrl = avatarUrl,
          .city = city,
          .state = state,
          .country = country,
          .jobStatus = cardStatus()};
}

ContactMethodItem SearchesItemViewModel::getContactMethodItem(
    const UUID& screenId, ContactOption callPreferences, ContactOption emailPreferences) const {
  // The name is the person's, also for a company or a job, where the card's title shows something
  // else.
  return {.name = fullName(),
          .smsNumber = smsNumber(),
          .contactNumber = contactNumber(),
          .contactEmail = email,
          .callPreferences = callPreferences,
          .emailPreferences = emailPreferences,
          .screenId = screenId};
}

// Returns null when the record's kind is not recognised, so callers have to check the result
// before using it.
std::shared_ptr<SearchesItemViewModel> searchesItemViewModel(
    SearchesItemViewModel::ItemDependencies dependencies, const SearchRecord& record,
    bool isSearchAll, SearchesCardAction cardAction) {
  const auto kind = record.recordType();
  if (!kind) return nullptr;
  return std::make_shared<SearchesItemViewModel>(std::move(dependencies), *kind, record,
                                                 isSearchAll, std::move(cardAction));
}
