#include "VellomarMobile/Models/Candidates/Education.h"

#include "VellomarMobile/Foundation/Formatting.h"

std::string Education::dateOfIssue() const {
  if (!completionDate) return {};
  return Formatting::format(*completionDate, *Formatting::shortDateTimeDateOnlyFormatter());
}
