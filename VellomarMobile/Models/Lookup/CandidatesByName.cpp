/*
 * Flattens a looked-up candidate into a TaskCandidate; the place goes through city(), state() and
 * country(), which cover a missing address.
 */
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"

TaskCandidate CandidateItem::taskCandidate() const {
  return {.id = id,
          .salutation = salutation,
          .firstName = firstName,
          .lastName = lastName,
          .avatarUrl = avatarUrl,
          .role = role,
          .city = city(),
          .state = state(),
          .country = country(),
          .candidateStatus = candidateStatus,
          .employerName = employerName};
}
