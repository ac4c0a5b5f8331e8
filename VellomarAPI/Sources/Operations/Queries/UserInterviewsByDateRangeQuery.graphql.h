#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Operations/Selections/StatusSelection.h"
#include "VellomarAPI/Sources/Schema/Enums/InterviewTypeEnum.h"

namespace VellomarAPI {

// One page of the interviews between two instants, each with its job,
// candidate, company (with the company's primary contact) and interviewers.
class UserInterviewsByDateRangeQuery : public GraphQLQuery {
 public:
  static constexpr std::string_view operationName = "UserInterviewsByDateRange";
  static const std::string& operationDocument();

  struct Data : SelectionSet {
    struct UserInterviewsByDateRange : SelectionSet {
      struct Item : SelectionSet {
        struct Job : SelectionSet {
          using JobStatus = StatusSelection<Objects::JobStatus, Job>;
          VELLOMAR_SELECTIONS(Objects::InterviewJob,
                              (Long, id),
                              (std::string, title),
                              (std::optional<JobStatus>, jobStatus))
        };
        struct Candidate : SelectionSet {
          using CandidateStatus = StatusSelection<Objects::CandidateStatus, Candidate>;
          VELLOMAR_SELECTIONS(Objects::InterviewCandidate,
                              (Long, id),
                              (std::string, salutation),
                              (std::string, firstName),
                              (std::string, lastName),
                              (std::string, employerName),
                              (std::string, avatarUrl),
                              (std::string, role),
                              (std::string, city),
                              (std::string, state),
                              (std::string, country),
                              (std::optional<CandidateStatus>, candidateStatus))
        };
        struct Company : SelectionSet {
          struct PrimaryContact : SelectionSet {
            struct ContactStatus : SelectionSet {
              VELLOMAR_SELECTIONS(Objects::ContactStatus,
                                  (Long, id),
                                  (std::string, name),
                                  (bool, isActive),
                                  (bool, isDefault))
            };
            struct Social : SelectionSet {
              VELLOMAR_SELECTIONS(Objects::Social,
                                  (std::string, facebookUrl),
                                  (std::string, linkedInUrl),
                                  (std::string, twitterUrl))
            };
            VELLOMAR_SELECTIONS(Objects::CompanyContact,
                                (Long, id),
                                (std::string, salutation),
                                (std::string, firstName),
                                (std::string, lastName),
                                (std::string, avatarUrl),
                                (std::string, role),
                                (std::string, mobile),
                                (std::string, phone),
                                (std::string, email),
                                (std::optional<ContactStatus>, contactStatus),
                                (std::optional<Social>, social))
          };
          VELLOMAR_SELECTIONS(Objects::InterviewCompany,
                              (Long, id),
                              (std::string, name),
                              (std::string, street),
                              (std::string, postalCode),
                              (std::string, countryCode),
                              (std::string, city),
                              (std::string, state),
                              (std::string, country),
                              (std::string, avatarUrl),
                              (std::optional<PrimaryContact>, primaryContact))
        };
        struct Interviewer : SelectionSet {
          struct Contact : SelectionSet {
            // The document names `lines` a second time, after `street`; the
            // response holds it once.
            struct Address : SelectionSet {
              VELLOMAR_SELECTIONS(Objects::Address,
                                  (std::string, id),
                                  (std::string, name),
                                  (std::vector<std::string>, lines),
                                  (std::string, state),
                                  (std::string, country),
                                  (std::string, countryCode),
                                  (std::string, city),
                                  (std::string, postalCode),
                                  (std::string, street),
                                  (lines),
                                  (std::string, phone),
                                  (std::string, fax),
                                  (std::string, url))
            };
            using ContactStatus = StatusSelection<Objects::ContactStatus, Contact>;
            VELLOMAR_SELECTIONS(Objects::InterviewContact,
                                (Long, id),
                                (std::string, salutation),
                                (std::string, firstName),
                                (std::string, lastName),
                                (std::string, role),
                                (std::string, companyName),
                                (std::optional<Address>, address),
                                (std::string, avatarUrl),
                                (std::optional<ContactStatus>, contactStatus))
          };
          VELLOMAR_SELECTIONS(Objects::Interviewer,
                              (std::optional<Long>, userId),
                              (std::optional<Long>, contactId),
                              (std::string, salutation),
                              (std::string, firstName),
                              (std::string, lastName),
                              (std::string, avatarUrl),
                              (std::string, role),
                              (std::optional<Contact>, contact))
        };
        VELLOMAR_SELECTIONS(Objects::Interview,
                            (Long, id),
                            (GraphQLEnum<InterviewTypeEnum>, interviewTypeEnum),
                            (std::string, jobTitle),
                            (std::string, location),
                            (std::optional<Job>, job),
                            (Candidate, candidate),
                            (std::optional<Company>, company),
                            (DateTime, startAt),
                            (DateTime, endAt),
                            (std::vector<Interviewer>, interviewers))
      };
      VELLOMAR_SELECTIONS(Objects::InterviewList,
                          (std::vector<Item>, items),
                          (int, offset),
                          (int, limit),
                          (int, total))
    };
    VELLOMAR_ROOT_SELECTIONS(Objects::Query,
                             (UserInterviewsByDateRange,
                              userInterviewsByDateRange,
                              {"start", "start"},
                              {"end", "end"},
                              {"offset", "offset"},
                              {"limit", "limit"}))
  };

  VELLOMAR_VARIABLES(UserInterviewsByDateRangeQuery,
                     (DateTime, start, "DateTime!"),
                     (DateTime, end, "DateTime!"),
                     (int, offset, "Int!"),
                     (int, limit, "Int!"))
};

}  // namespace VellomarAPI

VELLOMAR_OPERATION_SCHEMA_EXTERN(UserInterviewsByDateRangeQuery)
