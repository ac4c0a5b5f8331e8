#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Schema/Enums/UserTaskPriority.h"

namespace VellomarAPI {

// One task by its id: a smaller selection than a task of the tasks-by-date-
// range query, without activity or statuses. The app builds its tasks from
// that query and from the update mutation, and does not send this one.
class UserTaskQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "UserTask";
  static const std::string& operationDocument();

  // The kinds of linked record: a primary-record member and an attached record
  // of one kind select alike, except the contact. `Owner` is the selection set
  // that selects the record.
  template <class Owner>
  struct CompanySelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskCompany,
                        (Long, id),
                        (std::string, name),
                        (std::string, avatarUrl),
                        (std::string, city),
                        (std::string, country),
                        (std::string, state))
  };
  template <class Owner>
  struct JobSelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskJob,
                        (Long, id),
                        (std::string, title),
                        (std::string, state),
                        (std::string, country),
                        (std::string, city),
                        (Long, companyId),
                        (std::string, companyName),
                        (std::string, companyAvatarUrl))
  };
  template <class Owner>
  struct CandidateSelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskCandidate,
                        (Long, id),
                        (std::string, firstName),
                        (std::string, lastName),
                        (std::string, avatarUrl),
                        (std::string, role),
                        (std::string, city),
                        (std::string, country),
                        (std::string, state))
  };
  template <class Owner>
  struct ApplicationSelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskApplication,
                        (Long, id),
                        (std::string, title),
                        (std::string, firstName),
                        (std::string, lastName),
                        (Long, candidateId),
                        (Long, companyId),
                        (std::string, companyName),
                        (std::string, companyAvatarUrl))
  };
  template <class Owner>
  struct OpportunitySelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskOpportunity, (Long, id), (std::string, name))
  };
  template <class Owner>
  struct PlacementSelection : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::UserTaskPlacement,
                        (Long, id),
                        (std::string, title),
                        (Long, companyId),
                        (std::string, companyName),
                        (std::string, companyAvatarUrl))
  };

  struct Data : SelectionSet {
    struct UserTask : SelectionSet {
      struct PrimaryRecord : SelectionSet {
        using Company = CompanySelection<PrimaryRecord>;
        using Job = JobSelection<PrimaryRecord>;
        using Candidate = CandidateSelection<PrimaryRecord>;
        using Application = ApplicationSelection<PrimaryRecord>;
        struct Contact : SelectionSet {
          VELLOMAR_SELECTIONS(Objects::UserTaskContact,
                              (Long, id),
                              (std::string, firstName),
                              (std::string, lastName),
                              (std::string, role),
                              (std::string, avatarUrl),
                              (std::string, city),
                              (std::string, state),
                              (std::string, country),
                              (std::string, companyName))
        };
        using Opportunity = OpportunitySelection<PrimaryRecord>;
        using Placement = PlacementSelection<PrimaryRecord>;
        VELLOMAR_SELECTIONS(Objects::UserTaskPrimaryRecord,
                            (std::optional<Company>, company),
                            (std::optional<Job>, job),
                            (std::optional<Candidate>, candidate),
                            (std::optional<Application>, application),
                            (std::optional<Contact>, contact),
                            (std::optional<Opportunity>, opportunity),
                            (std::optional<Placement>, placement))
      };
      using Company = CompanySelection<UserTask>;
      using Job = JobSelection<UserTask>;
      using Candidate = CandidateSelection<UserTask>;
      using Application = ApplicationSelection<UserTask>;
      struct Contact : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::UserTaskContact,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, role),
                            (std::string, avatarUrl),
                            (std::string, city),
                            (std::string, state),
                            (std::string, country),
                            (Long, companyId),
                            (std::string, companyName),
                            (std::string, companyAvatarUrl))
      };
      using Opportunity = OpportunitySelection<UserTask>;
      using Placement = PlacementSelection<UserTask>;
      struct Assignee : SelectionSet {
        VELLOMAR_SELECTIONS(Objects::UserTaskAssignee,
                            (Long, id),
                            (std::string, firstName),
                            (std::string, lastName),
                            (std::string, avatarUrl))
      };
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
                          (std::vector<Assignee>, assignees),
                          (int, reminderMinutes),
                          (UpdatedBy, updatedBy))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query, (UserTask, userTask, {"id", "id"}))
  };

  VELLOMAR_VARIABLES(UserTaskQuery, (Long, id, "Long!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UserTaskQuery)
