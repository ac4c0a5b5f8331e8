#include "VellomarMobile/Models/Candidates/Suitability.h"

#include "VellomarMobile/Foundation/Formatting.h"

std::string CandidatePreference::createdBy() const {
  return createdByUserName + " on " +
         Formatting::format(createdAt, *Formatting::shortDateTimeDateOnlyFormatter());
}
