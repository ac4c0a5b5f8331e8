/*
 * Builds sample interview values in memory, with no service behind them. A test usually asks
 * page() for one slice of a day; it calls interview() once per row, and the resulting model is
 * handed to a fake answer. interviewer() stands apart: its people reach an interview only when a
 * test passes them in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Interviews/InterviewItem.h"

// Sample interviews for the interview tests.
namespace interviewstesting {

// The two kinds of person differ in which link they carry: with a contact, userId is empty and
// contact is filled in; without one, userId is 10 and contact stays unset. contactId is 20 either
// way, the same id as the contact built below.
inline Interviewer interviewer(const std::string& first, const std::string& last,
                               const std::string& role, bool withContact) {
  Interviewer person{.userId = withContact ? std::nullopt : std::optional<std::int64_t>(10),
                     .contactId = 20,
                     .firstName = first,
                     .lastName = last,
                     .role = role,
                     .avatarUrl = ""};
  if (withContact) {
    person.contact = InterviewContact{.id = 20,
                                      .firstName = first,
                                      .lastName = last,
                                      .companyName = "Bay Clinic",
                                      .address = Address{.city = "York", .country = "UK"},
                                      .contactStatus = Status{"Active", true}};
  }
  return person;
}

// Ann Lee's interview for a nurse's job, held at `location`.
inline InterviewItem interview(std::int64_t id, const std::string& location, bool withCompany,
                               std::vector<Interviewer> interviewers = {}) {
  // Only the ids and the location vary between interviews: id 3 gets candidate 503, while the job
  // stays 77 and the hour from 09:00 to 10:00 UTC is shared.
  InterviewItem item{
      .id = id,
      .interviewType = VellomarAPI::InterviewTypeEnum::external,
      .jobTitle = "Registered Nurse",
      .location = location,
      .candidate = {.id = 500 + id,
                    .salutation = "Ms",
                    .firstName = "Ann",
                    .lastName = "Lee",
                    .role = "Staff Nurse",
                    .city = "Leeds",
                    .state = "West Yorkshire",
                    .country = "England",
                    .employerName = "City Hospital",
                    .candidateStatus = Status{"Available", true}},
      .job = InterviewJob{.id = 77, .title = "Registered Nurse", .jobStatus = Status{"Open", true}},
      .startAt = Date::fromTimeIntervalSince1970(1765962000),  // 17 December 2025, 09:00 UTC
      .endAt = Date::fromTimeIntervalSince1970(1765965600),
      .interviewers = std::move(interviewers)};
  if (withCompany) {
    item.company = InterviewCompany{
        .id = 30, .name = "Bay Clinic", .city = "York", .state = "", .country = "UK"};
  }
  return item;
}

// One page of `total` interviews from `offset`, at most `limit`.
inline InterviewsByDateRange page(std::int64_t offset, std::int64_t limit, std::int64_t total) {
  InterviewsByDateRange result{.offset = offset, .limit = limit, .total = total};
  // Ids count from 1, so offset 20 with limit 10 and total 25 gives ids 21 to 25. An offset at or
  // past the total gives no items but still reports the total.
  for (std::int64_t id = offset; id < std::min(offset + limit, total); ++id) {
    result.items.push_back(interview(id + 1, "Room " + std::to_string(id + 1), true));
  }
  return result;
}

}  // namespace interviewstesting
