/*
 * Answers what a career update has to show and words its dates and tags, with absent values giving
 * empty texts.
 */
#include "VellomarMobile/Models/Candidates/CareerUpdate.h"

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/Formatting.h"

namespace {

std::string careerUpdateShortDate(const std::optional<Date>& date) {
  if (!date) return {};
  return Formatting::format(*date, *Formatting::shortDateTimeDateOnlyFormatter());
}

}  // namespace

bool CareerUpdate::isHaveData() const {
  // An empty list counts like an absent one, so empty skillTags and courses alone give false;
  // dates count by presence.
  return (skillTags && !skillTags->empty()) || !videoUrl.empty() || !seekingStatus.empty() ||
         lastInvitedAt || seekingUpdatedAt || (courses && !courses->empty());
}

std::string CareerUpdate::lastInvited() const {
  return careerUpdateShortDate(lastInvitedAt);
}

std::string CareerUpdate::lastUpdated() const {
  return careerUpdateShortDate(seekingUpdatedAt);
}

std::string CareerUpdate::keywords() const {
  if (!skillTags) return {};
  return joined(*skillTags, ", ");
}
