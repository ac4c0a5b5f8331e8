#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/InterviewTypeEnum.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"
#include "VellomarMobile/Models/Interviews/InterviewParts.h"
#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"
#include "VellomarMobile/Models/Shared/Status.h"

// What the candidate of an interview offers in the interviews query.
template <class Source>
concept InterviewCandidateProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  requires StatusProtocol<typename decltype(source.candidateStatus())::value_type>;
};

// What an interview offers in the interviews query: its type in the client's
// enum wrapper, its dates as the service's date-time texts, and its parts.
template <class Source>
concept InterviewItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  {
    source.interviewTypeEnum()
    } -> std::convertible_to<GraphQLEnum<VellomarAPI::InterviewTypeEnum>>;
  { source.jobTitle() } -> std::convertible_to<std::string>;
  { source.location() } -> std::convertible_to<std::string>;
  { source.candidate() } -> InterviewCandidateProtocol;
  requires InterviewCompanyProtocol<typename decltype(source.company())::value_type>;
  requires InterviewJobProtocol<typename decltype(source.job())::value_type>;
  { source.startAt() } -> std::convertible_to<std::string>;
  { source.endAt() } -> std::convertible_to<std::string>;
  requires InterviewerProtocol<std::ranges::range_value_t<decltype(source.interviewers())>>;
};

// What a page of interviews offers. The page of the interviews query offers
// it as it is.
template <class Source>
concept InterviewsByDateRangeProtocol =
    PageNumbersProtocol<Source> && InterviewItemProtocol<PageItemOf<Source>>;

// The candidate of an interview. A person and a place to `Formattable`.
struct InterviewCandidate {
  std::int64_t id = 0;
  std::string salutation{};
  std::string firstName{};
  std::string lastName{};
  std::string role{};
  std::string avatarUrl{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::string employerName{};
  std::optional<Status> candidateStatus{};

  template <InterviewCandidateProtocol Source>
  static InterviewCandidate from(const Source& source) {
    return {.id = source.id(),
            .salutation = source.salutation(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .role = source.role(),
            .avatarUrl = source.avatarUrl(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .employerName = source.employerName(),
            .candidateStatus = Status::from(source.candidateStatus())};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
};

// One interview of the signed-in user's day.
struct InterviewItem {
  std::int64_t id = 0;
  VellomarAPI::InterviewTypeEnum interviewType = VellomarAPI::InterviewTypeEnum::internal;
  std::string jobTitle{};
  std::string location{};
  InterviewCandidate candidate{};
  std::optional<InterviewCompany> company{};
  std::optional<InterviewJob> job{};
  Date startAt{};
  Date endAt{};
  // In the service's order; may be empty.
  std::vector<Interviewer> interviewers{};

  // A type the app does not know yet is read as `internal`. Throws
  // DecodingError when a date text is not a date-time (see `serviceDate`).
  template <InterviewItemProtocol Source>
  static InterviewItem from(const Source& source) {
    InterviewItem interview{
        .id = source.id(),
        .interviewType = toSchemaEnum<VellomarAPI::InterviewTypeEnum>(source.interviewTypeEnum()),
        .jobTitle = source.jobTitle(),
        .location = source.location(),
        .candidate = InterviewCandidate::from(source.candidate()),
        .company = InterviewCompany::from(source.company()),
        .job = InterviewJob::from(source.job()),
        .startAt = serviceDate(source.startAt()),
        .endAt = serviceDate(source.endAt())};
    for (const auto& interviewer : source.interviewers()) {
      interview.interviewers.push_back(Interviewer::from(interviewer));
    }
    return interview;
  }

  // The row the day's interview list shows while it loads: sample texts,
  // a sample company, no job, no interviewers, starting and ending now.
  static InterviewItem placeholder(std::int64_t id);
};

// The localised name of an interview type ("interviewtype-internal").
std::string formattedType(VellomarAPI::InterviewTypeEnum type);

// One page of the interviews of a date range, in the service's order, with
// the paging numbers as the service gave them.
struct InterviewsByDateRange {
  std::vector<InterviewItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  // Throws DecodingError when an interview's date text is not a date-time:
  // the page is refused whole.
  template <InterviewsByDateRangeProtocol Source>
  static InterviewsByDateRange from(const Source& source) {
    return pageFrom<InterviewsByDateRange>(source);
  }
};
