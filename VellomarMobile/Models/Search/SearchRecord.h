#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"

// A record kind is coded as its wire value ("COMPANY"); any other text, the
// wire value in lower case included, fails with dataCorrupted.
template <>
struct Coding<VellomarAPI::SearchRecordType> : WireValueCoding<VellomarAPI::SearchRecordType> {};

// The kind of a search record as the service named it: a known kind is
// coded like the kind itself; an unknown one is written as the service's
// text and never read back (a stored record must have a kind the app knows).
template <>
struct Coding<GraphQLEnum<VellomarAPI::SearchRecordType>> {
  static void encode(Encoder& encoder, const GraphQLEnum<VellomarAPI::SearchRecordType>& value);
  static GraphQLEnum<VellomarAPI::SearchRecordType> decode(const Decoder& decoder);
};

// What one quick-search hit must offer to become a `SearchRecord`. The item
// selection sets of the five quick-search queries offer it as they are.
template <class Source>
concept SearchRecordDataProtocol = requires(const Source& source) {
  { source.entityType() } -> std::convertible_to<GraphQLEnum<VellomarAPI::SearchRecordType>>;
  { source.entityId() } -> std::convertible_to<std::int64_t>;
  { source.givenName() } -> std::convertible_to<std::string>;
  { source.familyName() } -> std::convertible_to<std::string>;
  { source.salutation() } -> std::convertible_to<std::string>;
  { source.companyName() } -> std::convertible_to<std::string>;
  { source.jobTitle() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.status() } -> std::convertible_to<std::string>;
  { source.isStatusActive() } -> std::convertible_to<bool>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.resumeUrl() } -> std::convertible_to<std::string>;
  { source.newApplicationCount() } -> std::convertible_to<std::int64_t>;
  { source.applicationCount() } -> std::convertible_to<std::int64_t>;
  { source.estimatedFee() } -> std::convertible_to<double>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
};

// The flat summary of one candidate, contact, company or job: one hit of a
// quick search, or one entry of the list of recently viewed records of all
// kinds. Values the record does not have are empty texts, 0 or false.
//
// The kind is kept as the service named it: a kind this app does not know
// yet keeps its text, so the hit still has its place in the page. Records
// are told apart by kind and id; there is no equality.
//
// Coded as one object with the 21 field names as keys, all required, the
// kind as its wire value ("CANDIDATE"). A kind that is not one of the four
// known wire values does not decode.
struct SearchRecord {
  GraphQLEnum<VellomarAPI::SearchRecordType> entityType = VellomarAPI::SearchRecordType::candidate;
  std::int64_t entityId = 0;
  std::string givenName{};
  std::string familyName{};
  std::string salutation{};
  std::string companyName{};
  std::string jobTitle{};
  std::string email{};
  std::string mobile{};
  std::string phone{};
  std::string city{};
  std::string state{};
  std::string country{};
  bool isStatusActive = false;
  std::string status{};
  std::string avatarUrl{};
  std::string resumeUrl{};
  // A job's applications: the new ones and all of them.
  std::int64_t newApplicationCount = 0;
  std::int64_t applicationCount = 0;
  double estimatedFee = 0;
  // The currency of the fee.
  std::string currencyCode{};

  // Every member copied as the hit gives it; nothing is trimmed or replaced.
  template <SearchRecordDataProtocol Source>
  static SearchRecord from(const Source& source) {
    SearchRecord record;
    record.entityType = source.entityType();
    record.entityId = source.entityId();
    record.givenName = source.givenName();
    record.familyName = source.familyName();
    record.salutation = source.salutation();
    record.companyName = source.companyName();
    record.jobTitle = source.jobTitle();
    record.email = source.email();
    record.mobile = source.mobile();
    record.phone = source.phone();
    record.city = source.city();
    record.state = source.state();
    record.country = source.country();
    record.status = source.status();
    record.isStatusActive = source.isStatusActive();
    record.avatarUrl = source.avatarUrl();
    record.resumeUrl = source.resumeUrl();
    record.newApplicationCount = source.newApplicationCount();
    record.applicationCount = source.applicationCount();
    record.estimatedFee = source.estimatedFee();
    record.currencyCode = source.currencyCode();
    return record;
  }

  // The known kind; none for a kind the service added later.
  std::optional<VellomarAPI::SearchRecordType> recordType() const { return entityType.value(); }

  static auto codingKeys() {
    return std::tuple{CodingKey{"entityType", &SearchRecord::entityType},
                      CodingKey{"entityId", &SearchRecord::entityId},
                      CodingKey{"givenName", &SearchRecord::givenName},
                      CodingKey{"familyName", &SearchRecord::familyName},
                      CodingKey{"salutation", &SearchRecord::salutation},
                      CodingKey{"companyName", &SearchRecord::companyName},
                      CodingKey{"jobTitle", &SearchRecord::jobTitle},
                      CodingKey{"email", &SearchRecord::email},
                      CodingKey{"mobile", &SearchRecord::mobile},
                      CodingKey{"phone", &SearchRecord::phone},
                      CodingKey{"city", &SearchRecord::city},
                      CodingKey{"state", &SearchRecord::state},
                      CodingKey{"country", &SearchRecord::country},
                      CodingKey{"isStatusActive", &SearchRecord::isStatusActive},
                      CodingKey{"status", &SearchRecord::status},
                      CodingKey{"avatarUrl", &SearchRecord::avatarUrl},
                      CodingKey{"resumeUrl", &SearchRecord::resumeUrl},
                      CodingKey{"newApplicationCount", &SearchRecord::newApplicationCount},
                      CodingKey{"applicationCount", &SearchRecord::applicationCount},
                      CodingKey{"estimatedFee", &SearchRecord::estimatedFee},
                      CodingKey{"currencyCode", &SearchRecord::currencyCode}};
  }
};
