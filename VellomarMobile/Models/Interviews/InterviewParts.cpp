/*
 * Delegates to `Formattable`, whose header `InterviewParts.h` does not include directly.
 */
#include "VellomarMobile/Models/Interviews/InterviewParts.h"

#include "VellomarMobile/Foundation/Formattable.h"

std::string InterviewCompany::contactFullName() const {
  return Formattable::fullName(*this);
}
