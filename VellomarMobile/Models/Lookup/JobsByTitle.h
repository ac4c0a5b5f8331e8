#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Lookup/CompanyContact.h"
#include "VellomarMobile/Models/Lookup/ContactCompany.h"
#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Shared/Status.h"
#include "VellomarMobile/Models/Tasks/TaskJob.h"

// What a job found by title offers in the lookup result (its description is
// not read). The item selection set of the job lookup offers it as it is.
template <class Source>
concept JobItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.title() } -> std::convertible_to<std::string>;
  requires ContactCompanyProtocol<typename decltype(source.company())::value_type>;
  requires CompanyContactProtocol<typename decltype(source.contact())::value_type>;
  requires StatusProtocol<typename decltype(source.jobStatus())::value_type>;
};

// A job found by title, with its company and contact person, as the task
// record picker lists it.
struct JobItem {
  std::int64_t id = 0;
  std::string title{};
  std::optional<ContactCompany> company{};
  std::optional<CompanyContact> contact{};
  std::optional<Status> jobStatus{};

  template <JobItemProtocol Source>
  static JobItem from(const Source& source) {
    return {.id = source.id(),
            .title = source.title(),
            .company = ContactCompany::from(source.company()),
            .contact = CompanyContact::from(source.contact()),
            .jobStatus = Status::from(source.jobStatus())};
  }

  // The job as a task links it: the contact person's names, the company's
  // name and picture, and the place of the company's address, each an empty
  // text where the contact, the company or its address is missing.
  TaskJob taskJob() const;
};

// What a page of the job lookup offers. The page selection set of the job
// lookup offers it as it is.
template <class Source>
concept JobsByTitleProtocol = PageNumbersProtocol<Source> && JobItemProtocol<PageItemOf<Source>>;

// One page of jobs found by title, in the service's order, with the paging
// numbers as the service gave them.
struct JobsByTitle {
  std::vector<JobItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  template <JobsByTitleProtocol Source>
  static JobsByTitle from(const Source& source) {
    return pageFrom<JobsByTitle>(source);
  }
};
