#include "VellomarMobile/Models/Interviews/InterviewParts.h"

#include "VellomarMobile/Configuration/Formattable.h"

std::string InterviewCompany::contactFullName() const {
  return Formattable::fullName(*this);
}
