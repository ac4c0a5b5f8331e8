#include "VellomarMobile/Models/Shared/DocumentAttachment.h"

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/TimeTools.h"
#include "VellomarMobile/Foundation/Translatable.h"

std::string DocumentAttachment::expiresAtValue() const {
  if (!expiresAt) return {};
  return Formatting::format(*expiresAt, *Formatting::shortDateTimeDateOnlyFormatter());
}

std::string DocumentAttachment::createdAtValue() const {
  return Formatting::format(createdAt, *Formatting::shortDateTimeDateOnlyFormatter());
}

bool DocumentAttachment::checkIsExpired(const Calendar& calendar, Date now) const {
  // The shared day judgement counts a missing date as expired, which would
  // mark every document that never expires.
  if (!expiresAt) return false;
  return TimeTools::isExpired(expiresAt, now, calendar);
}

std::string DocumentFilter::filterTitle() const {
  return uppercased(Translatable::localized("documentsview-filter-title"));
}
