#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"

// The whole task as the tasks-by-date-range query lists it and as the
// update mutation returns it: the two select it field for field alike, and the
// task record reads either. Each template takes the selection set that selects
// it as `Owner`, so that every place has types of its own.

namespace VellomarAPI {

template <class Owner>
struct UserTaskCompanySelection : SelectionSet {
  using CompanyStatus = StatusSelection<Objects::CompanyStatus, UserTaskCompanySelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskCompany,
                      (Long, id),
                      (std::string, name),
                      (std::string, avatarUrl),
                      (std::string, city),
                      (std::string, country),
                      (std::string, state),
                      (std::optional<CompanyStatus>, companyStatus))
};

template <class Owner>
struct UserTaskJobSelection : SelectionSet {
  using JobStatus = StatusSelection<Objects::JobStatus, UserTaskJobSelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskJob,
                      (Long, id),
                      (std::string, title),
                      (std::string, contactSalutation),
                      (std::string, contactFirstName),
                      (std::string, contactLastName),
                      (std::optional<JobStatus>, jobStatus),
                      (Long, companyId),
                      (std::string, companyName),
                      (std::string, companyAvatarUrl),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country))
};

template <class Owner>
struct UserTaskCandidateSelection : SelectionSet {
  using CandidateStatus = StatusSelection<Objects::CandidateStatus, UserTaskCandidateSelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskCandidate,
                      (Long, id),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (std::string, role),
                      (std::string, employerName),
                      (std::string, city),
                      (std::string, country),
                      (std::string, state),
                      (std::optional<CandidateStatus>, candidateStatus))
};

template <class Owner>
struct UserTaskApplicationSelection : SelectionSet {
  // An application's status has a name only.
  struct JobApplicationStatus : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::JobApplicationStatus, (std::string, name))
  };
  VELLOMAR_SELECTIONS(Objects::UserTaskApplication,
                      (Long, id),
                      (std::string, title),
                      (std::optional<JobApplicationStatus>, jobApplicationStatus),
                      (Long, candidateId),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (Long, companyId),
                      (std::string, companyName),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country),
                      (std::string, companyAvatarUrl))
};

// The contact that is a task's primary record.
template <class Owner>
struct UserTaskPrimaryContactSelection : SelectionSet {
  using ContactStatus = StatusSelection<Objects::ContactStatus, UserTaskPrimaryContactSelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskContact,
                      (Long, id),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (std::string, role),
                      (std::optional<ContactStatus>, contactStatus),
                      (std::string, companyName),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country))
};

// A contact attached to a task: the primary contact's fields and the company's
// id and avatar.
template <class Owner>
struct UserTaskContactSelection : SelectionSet {
  using ContactStatus = StatusSelection<Objects::ContactStatus, UserTaskContactSelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskContact,
                      (Long, id),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (std::string, role),
                      (std::optional<ContactStatus>, contactStatus),
                      (Long, companyId),
                      (std::string, companyName),
                      (std::string, companyAvatarUrl),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country))
};

template <class Owner>
struct UserTaskOpportunitySelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::UserTaskOpportunity, (Long, id), (std::string, name))
};

template <class Owner>
struct UserTaskPlacementSelection : SelectionSet {
  using PlacementStatus = StatusSelection<Objects::PlacementStatus, UserTaskPlacementSelection>;
  VELLOMAR_SELECTIONS(Objects::UserTaskPlacement,
                      (Long, id),
                      (std::string, title),
                      (std::optional<PlacementStatus>, placementStatus),
                      (Long, candidateId),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (Long, companyId),
                      (std::string, companyName),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country),
                      (std::string, companyAvatarUrl))
};

template <class Owner>
struct UserTaskSelection : SelectionSet {
  struct Assignee : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskAssignee,
                        (Long, id),
                        (std::string, firstName),
                        (std::string, lastName),
                        (std::string, avatarUrl))
  };

  // The record the task is primarily about: at most one of each kind.
  struct PrimaryRecord : SelectionSet {
    using Company = UserTaskCompanySelection<PrimaryRecord>;
    using Job = UserTaskJobSelection<PrimaryRecord>;
    using Candidate = UserTaskCandidateSelection<PrimaryRecord>;
    using Application = UserTaskApplicationSelection<PrimaryRecord>;
    using Contact = UserTaskPrimaryContactSelection<PrimaryRecord>;
    using Opportunity = UserTaskOpportunitySelection<PrimaryRecord>;
    using Placement = UserTaskPlacementSelection<PrimaryRecord>;
    VELLOMAR_SELECTIONS(Objects::UserTaskPrimaryRecord,
                        (std::optional<Company>, company),
                        (std::optional<Job>, job),
                        (std::optional<Candidate>, candidate),
                        (std::optional<Application>, application),
                        (std::optional<Contact>, contact),
                        (std::optional<Opportunity>, opportunity),
                        (std::optional<Placement>, placement))
  };

  // The records attached to the task, any number of each kind.
  using Company = UserTaskCompanySelection<UserTaskSelection>;
  using Job = UserTaskJobSelection<UserTaskSelection>;
  using Candidate = UserTaskCandidateSelection<UserTaskSelection>;
  using Application = UserTaskApplicationSelection<UserTaskSelection>;
  using Contact = UserTaskContactSelection<UserTaskSelection>;
  using Opportunity = UserTaskOpportunitySelection<UserTaskSelection>;
  using Placement = UserTaskPlacementSelection<UserTaskSelection>;

  struct Activity : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskActivity, (std::string, name), (std::string, activityType))
  };

  // Who changed the task last, and when.
  struct UpdatedBy : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UpdatedBy,
                        (Long, userId),
                        (std::string, fullName),
                        (DateTime, updatedAt))
  };

  VELLOMAR_SELECTIONS(Objects::UserTask,
                      (Long, id),
                      (std::string, title),
                      (std::optional<DateTime>, startAt),
                      (std::optional<DateTime>, endAt),
                      (bool, isAllDay),
                      (std::vector<Assignee>, assignees),
                      (bool, isCompleted),
                      (std::optional<DateTime>, completedAt),
                      (std::optional<GraphQLEnum<UserTaskPriority>>, priority),
                      (std::optional<PrimaryRecord>, primaryRecord),
                      (std::optional<std::vector<Company>>, companies),
                      (std::optional<std::vector<Job>>, jobs),
                      (std::optional<std::vector<Candidate>>, candidates),
                      (std::optional<std::vector<Application>>, applications),
                      (std::optional<std::vector<Contact>>, contacts),
                      (std::optional<std::vector<Opportunity>>, opportunities),
                      (std::optional<std::vector<Placement>>, placements),
                      (int, reminderMinutes),
                      (std::optional<Activity>, activity),
                      (UpdatedBy, updatedBy))
};

}  // namespace VellomarAPI
