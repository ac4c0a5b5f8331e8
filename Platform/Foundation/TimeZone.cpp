#include "Platform/Foundation/TimeZone.h"

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>

#include <cstdio>
#include <cstdlib>

#include "Platform/Foundation/ICUSupport.h"

namespace {

bool isUnknown(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  zone.getID(id);
  return id == icu::UnicodeString(u"Etc/Unknown");
}

}  // namespace

TimeZone::TimeZone(std::string identifier, std::shared_ptr<const icu::TimeZone> zone)
    : identifier_(std::move(identifier)), zone_(std::move(zone)) {}

TimeZone TimeZone::current() {
  static const TimeZone device = [] {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    if (!zone || isUnknown(*zone)) return gmt();
    icu::UnicodeString id;
    zone->getID(id);
    return TimeZone(fromICU(id), std::shared_ptr<const icu::TimeZone>(std::move(zone)));
  }();
  return device;
}

TimeZone TimeZone::gmt() {
  static const TimeZone zone(
      "GMT", std::shared_ptr<const icu::TimeZone>(icu::TimeZone::getGMT()->clone()));
  return zone;
}

std::optional<TimeZone> TimeZone::fromIdentifier(std::string_view identifier) {
  if (identifier.empty()) return std::nullopt;
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toICU(identifier)));
  if (!zone || isUnknown(*zone)) return std::nullopt;
  icu::UnicodeString id;
  zone->getID(id);
  return TimeZone(fromICU(id), std::shared_ptr<const icu::TimeZone>(std::move(zone)));
}

std::optional<TimeZone> TimeZone::fromSecondsFromGMT(int seconds) {
  if (std::abs(seconds) > 18 * 3600) return std::nullopt;
  if (seconds == 0) return gmt();
  int minutes = std::abs(seconds) / 60;
  char name[16];
  std::snprintf(name, sizeof name, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  auto zone = std::make_shared<icu::SimpleTimeZone>(seconds * 1000, toICU(name));
  return TimeZone(name, std::move(zone));
}

std::vector<std::string> TimeZone::knownTimeZoneIdentifiers() {
  std::vector<std::string> identifiers;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createTimeZoneIDEnumeration(
      UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
  if (U_FAILURE(status) || !ids) return identifiers;
  while (const char* id = ids->next(nullptr, status)) {
    if (U_FAILURE(status)) break;
    identifiers.emplace_back(id);
  }
  return identifiers;
}

int TimeZone::secondsFromGMT(Date date) const {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone_->getOffset(toUDate(date), false, raw, dst, status);
  return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

bool TimeZone::isDaylightSavingTime(Date date) const {
  return daylightSavingTimeOffset(date) != 0;
}

TimeInterval TimeZone::daylightSavingTimeOffset(Date date) const {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone_->getOffset(toUDate(date), false, raw, dst, status);
  return U_SUCCESS(status) ? dst / 1000.0 : 0;
}

std::optional<Date> TimeZone::nextDaylightSavingTimeTransition(Date after) const {
  const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(zone_.get());
  if (basic == nullptr) return std::nullopt;
  icu::TimeZoneTransition transition;
  if (!basic->getNextTransition(toUDate(after), false, transition)) return std::nullopt;
  return fromUDate(transition.getTime());
}

std::string TimeZone::abbreviation(Date date) const {
  icu::UnicodeString name;
  zone_->getDisplayName(isDaylightSavingTime(date), icu::TimeZone::SHORT, icu::Locale::getEnglish(),
                        name);
  return fromICU(name);
}
