#pragma once

#include <concepts>
#include <optional>

#include "VellomarMobile/Models/Tasks/TaskApplication.h"
#include "VellomarMobile/Models/Tasks/TaskCandidate.h"
#include "VellomarMobile/Models/Tasks/TaskCompany.h"
#include "VellomarMobile/Models/Tasks/TaskContact.h"
#include "VellomarMobile/Models/Tasks/TaskJob.h"
#include "VellomarMobile/Models/Tasks/TaskOpportunity.h"
#include "VellomarMobile/Models/Tasks/TaskPlacement.h"

namespace VellomarAPI {
class UserTaskPrimaryRecordInput;
}

// What a task's primary record offers in a service result: one optional
// member per kind. The primary-record selection sets of the tasks query and
// of the update-task answer offer it as they are.
template <class Source>
concept TaskPrimaryRecordProtocol = requires(const Source& source) {
  requires TaskCandidateProtocol<typename decltype(source.candidate())::value_type>;
  requires TaskContactProtocol<typename decltype(source.contact())::value_type>;
  requires TaskCompanyProtocol<typename decltype(source.company())::value_type>;
  requires TaskJobProtocol<typename decltype(source.job())::value_type>;
  requires TaskApplicationProtocol<typename decltype(source.application())::value_type>;
  requires TaskPlacementProtocol<typename decltype(source.placement())::value_type>;
  requires TaskOpportunityProtocol<typename decltype(source.opportunity())::value_type>;
};

// The record a task is primarily about. Each kind has a member of its own and
// none is preferred: several may be set, or none, and every member is kept
// and sent as it is; screens choose what to show. Equal when every member is.
struct TaskPrimaryRecord {
  std::optional<TaskCandidate> candidate{};
  std::optional<TaskContact> contact{};
  std::optional<TaskCompany> company{};
  std::optional<TaskJob> job{};
  std::optional<TaskApplication> application{};
  std::optional<TaskPlacement> placement{};
  std::optional<TaskOpportunity> opportunity{};

  // None for no source; a source with no member set still gives a record.
  template <TaskPrimaryRecordProtocol Source>
  static std::optional<TaskPrimaryRecord> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return TaskPrimaryRecord{.candidate = TaskCandidate::from(source->candidate()),
                             .contact = TaskContact::from(source->contact()),
                             .company = TaskCompany::from(source->company()),
                             .job = TaskJob::from(source->job()),
                             .application = TaskApplication::from(source->application()),
                             .placement = TaskPlacement::from(source->placement()),
                             .opportunity = TaskOpportunity::from(source->opportunity())};
  }

  bool isCompany() const { return company.has_value(); }
  bool isJob() const { return job.has_value(); }

  // The primary-record input of the task mutations: the id of every member
  // that is set; a member that is not set is left out, never sent as null.
  VellomarAPI::UserTaskPrimaryRecordInput dataInput() const;

  friend bool operator==(const TaskPrimaryRecord&, const TaskPrimaryRecord&) = default;
};
