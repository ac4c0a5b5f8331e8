/*
 * Checks at compile time that the interviews query's page fits the concept
 * `InterviewsByDateRange::from` asks for, so a mismatch stops the build here. It also builds a
 * sample interview directly, without going through `from`, and turns an interview type into
 * display text through a localisation key. The functions share no state.
 */
#include "VellomarMobile/Models/Interviews/InterviewItem.h"

#include "VellomarAPI/Sources/Operations/Queries/UserInterviewsByDateRangeQuery.graphql.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The interviews query's page is read as it is.
static_assert(InterviewsByDateRangeProtocol<
              VellomarAPI::UserInterviewsByDateRangeQuery::Data::UserInterviewsByDateRange>);

// Only the interview's own id comes from the caller: placeholders 7 and 8 both hold candidate,
// company and contact 1. Fields left out keep their defaults, and the named ones must follow the
// struct's declaration order.
InterviewItem InterviewItem::placeholder(std::int64_t id) {
  // Read once so that start and end are the same instant.
  const Date now = Date::now();
  return {.id = id,
          .interviewType = VellomarAPI::InterviewTypeEnum::internal,
          .jobTitle = "job type",
          .location = "Surry Hills",
          .candidate = {.id = 1,
                        .salutation = "Mr",
                        .firstName = "first name",
                        .lastName = "last name",
                        .role = "Senior Journalist",
                        .avatarUrl = "avatar url",
                        .city = "Sydney",
                        .state = "NSW",
                        .country = "Australia",
                        .employerName = "Harbour Media",
                        .candidateStatus = Status{"status name", true}},
          .company = InterviewCompany{.id = 1,
                                      .name = "company name",
                                      .city = "Surry Hills",
                                      .state = "NSW",
                                      .country = "New Zealand",
                                      .avatarUrl = "avatar url",
                                      .primaryContact = CompanyContact{.id = 1,
                                                                       .firstName = "FirstName",
                                                                       .lastName = "LastName",
                                                                       .role = "Developer"}},
          .startAt = now,
          .endAt = now};
}

std::string formattedType(VellomarAPI::InterviewTypeEnum type) {
  switch (type) {
    case VellomarAPI::InterviewTypeEnum::internal:
      return Translatable::localized("interviewtype-internal");
    case VellomarAPI::InterviewTypeEnum::external:
      return Translatable::localized("interviewtype-external");
  }
  // Reached by a value that matches neither case; gives an empty text.
  return {};
}
