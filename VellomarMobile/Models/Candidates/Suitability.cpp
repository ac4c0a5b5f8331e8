#include "VellomarMobile/Models/Candidates/Suitability.h"

#include "Platform/Foundation/Coding.h"
#include "VellomarMobile/Foundation/Formatting.h"

std::string CandidatePreference::createdBy() const {
  return createdByUserName + " on " +
         Formatting::format(createdAt, *Formatting::shortDateTimeDateOnlyFormatter());
}

void throwUnknownSuitability() {
  throw DecodingError::dataCorrupted({}, "Unknown suitability: expected a SuitabilityEnum.");
}
