/*
 * Stores links to the record a task centres on, in a dictionary with one key per record kind. Each
 * member holds just the id of a record, wrapped so that it can also be absent, and the accessors
 * read and write the keys that the long constructor fills. The whole object travels as the
 * primaryRecord field of a new or changed task.
 */
#pragma once

#include <utility>

#include "Platform/GraphQL/GraphQLInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedApplicationInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCandidateInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedCompanyInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedContactInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedJobInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedOpportunityInput.h"
#include "VellomarAPI/Sources/Schema/InputObjects/UserTaskAttachedPlacementInput.h"

namespace VellomarAPI {

// The record a task is primarily about: one three-state member per record
// kind. Nothing limits how many are set.
class UserTaskPrimaryRecordInput : public InputObject {
 public:
  // The keys of a ready-made dictionary must be the singular names used below, such as
  // "candidate"; the lists in UserTaskInputFields use plurals such as "candidates".
  explicit UserTaskPrimaryRecordInput(InputDict data) : InputObject(std::move(data)) {}
  // Asks for all seven members, so the caller states the unused ones as absent. A task about
  // candidate 7 passes a UserTaskAttachedCandidateInput with id 7 first and six absent values
  // after it.
  UserTaskPrimaryRecordInput(GraphQLNullable<UserTaskAttachedCandidateInput> candidate,
                             GraphQLNullable<UserTaskAttachedContactInput> contact,
                             GraphQLNullable<UserTaskAttachedCompanyInput> company,
                             GraphQLNullable<UserTaskAttachedJobInput> job,
                             GraphQLNullable<UserTaskAttachedApplicationInput> application,
                             GraphQLNullable<UserTaskAttachedPlacementInput> placement,
                             GraphQLNullable<UserTaskAttachedOpportunityInput> opportunity)
      : InputObject(InputDict{{"candidate", candidate},
                              {"contact", contact},
                              {"company", company},
                              {"job", job},
                              {"application", application},
                              {"placement", placement},
                              {"opportunity", opportunity}}) {}

  GraphQLNullable<UserTaskAttachedCandidateInput> candidate() const {
    return dict.get<GraphQLNullable<UserTaskAttachedCandidateInput>>("candidate");
  }
  // Touches its own key and no other. To move a task from a candidate to a job, make the candidate
  // absent here as well as calling setJob, or both remain set.
  void setCandidate(const GraphQLNullable<UserTaskAttachedCandidateInput>& value) {
    dict.set("candidate", value);
  }
  GraphQLNullable<UserTaskAttachedContactInput> contact() const {
    return dict.get<GraphQLNullable<UserTaskAttachedContactInput>>("contact");
  }
  void setContact(const GraphQLNullable<UserTaskAttachedContactInput>& value) {
    dict.set("contact", value);
  }
  GraphQLNullable<UserTaskAttachedCompanyInput> company() const {
    return dict.get<GraphQLNullable<UserTaskAttachedCompanyInput>>("company");
  }
  void setCompany(const GraphQLNullable<UserTaskAttachedCompanyInput>& value) {
    dict.set("company", value);
  }
  // The kinds have the same {id} shape but are separate C++ types, so what tells a job from a
  // company in the data is the key it is stored under.
  GraphQLNullable<UserTaskAttachedJobInput> job() const {
    return dict.get<GraphQLNullable<UserTaskAttachedJobInput>>("job");
  }
  void setJob(const GraphQLNullable<UserTaskAttachedJobInput>& value) { dict.set("job", value); }
  GraphQLNullable<UserTaskAttachedApplicationInput> application() const {
    return dict.get<GraphQLNullable<UserTaskAttachedApplicationInput>>("application");
  }
  void setApplication(const GraphQLNullable<UserTaskAttachedApplicationInput>& value) {
    dict.set("application", value);
  }
  GraphQLNullable<UserTaskAttachedPlacementInput> placement() const {
    return dict.get<GraphQLNullable<UserTaskAttachedPlacementInput>>("placement");
  }
  void setPlacement(const GraphQLNullable<UserTaskAttachedPlacementInput>& value) {
    dict.set("placement", value);
  }
  GraphQLNullable<UserTaskAttachedOpportunityInput> opportunity() const {
    return dict.get<GraphQLNullable<UserTaskAttachedOpportunityInput>>("opportunity");
  }
  void setOpportunity(const GraphQLNullable<UserTaskAttachedOpportunityInput>& value) {
    dict.set("opportunity", value);
  }
};

}  // namespace VellomarAPI
