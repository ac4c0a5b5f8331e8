#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/OrganizationRole.h"
#include "VellomarMobile/Models/Shared/AvatarConfiguration.h"
#include "VellomarMobile/Models/User/UserDashboard.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"

// The organisation role is coded as its wire value, "AGENCY" or "CORPORATE".
template <>
struct Coding<VellomarAPI::OrganizationRole> : WireValueCoding<VellomarAPI::OrganizationRole> {};

// What the service's user profile must offer to be read as a `User`. The
// user selection set of the current-user query offers it as it is (its
// `organizationType` and `isMetric` are not read).
template <class Source>
concept UserProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.mentionName() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.email() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.employerName() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.culture() } -> std::convertible_to<std::string>;
  { source.currencyCode() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.countryCode() } -> std::convertible_to<std::string>;
  { source.timeZone() } -> std::convertible_to<std::string>;
  { source.organizationRole() } -> std::convertible_to<GraphQLEnum<VellomarAPI::OrganizationRole>>;
  { source.isAdmin() } -> std::convertible_to<bool>;
  { source.isTestUser() } -> std::convertible_to<bool>;
  { source.dashboard() } -> UserDashboardProtocol;
};

// The signed-in user's own profile as the service reports it, with the
// user's dashboard figures. Every text is kept as received, possibly empty.
//
// Two users are equal when their ids are; nothing else counts. A person to
// `Formattable` (full name and initials of the first and last name), a place
// (city, state, country), and a job holder with neither title nor company.
//
// Coded with one key per field, in field order, all required; the
// organisation role as its wire value, the dashboard in its own form.
struct User {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  // The name under which others mention the user in notes.
  std::string mentionName{};
  std::string mobile{};
  std::string phone{};
  std::string email{};
  std::string avatarUrl{};
  std::string employerName{};
  // The user's position, as the service words it.
  std::string role{};
  // Regional settings ("en-GB", "GBP", "Europe/London"); the currency is
  // the default one of the salaries that records show.
  std::string culture{};
  std::string currencyCode{};
  std::string city{};
  std::string state{};
  std::string country{};
  std::string countryCode{};
  std::string timeZone{};
  // Whether the organisation recruits for clients or for itself; the app
  // words some texts for corporate users.
  VellomarAPI::OrganizationRole organizationRole = VellomarAPI::OrganizationRole::agency;
  bool isAdmin = false;
  // A test account: the monitoring events say so.
  bool isTestUser = false;
  UserDashboard dashboard{};

  // A role that this app does not know yet (the service added it later) is
  // read as `agency`, so the user still signs in, with the standard texts.
  template <UserProtocol Source>
  static User from(const Source& source) {
    using VellomarAPI::OrganizationRole;
    GraphQLEnum<OrganizationRole> role = source.organizationRole();
    return {.id = source.id(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .mentionName = source.mentionName(),
            .mobile = source.mobile(),
            .phone = source.phone(),
            .email = source.email(),
            .avatarUrl = source.avatarUrl(),
            .employerName = source.employerName(),
            .role = source.role(),
            .culture = source.culture(),
            .currencyCode = source.currencyCode(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country(),
            .countryCode = source.countryCode(),
            .timeZone = source.timeZone(),
            .organizationRole =
                fromRawValue<OrganizationRole>(role.rawValue()).value_or(OrganizationRole::agency),
            .isAdmin = source.isAdmin(),
            .isTestUser = source.isTestUser(),
            .dashboard = UserDashboard::from(source.dashboard())};
  }

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  std::string jobTitle() const { return {}; }
  std::string companyName() const { return {}; }

  // The user's picture and initials, with no style of its own.
  AvatarConfiguration avatarConfiguration() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &User::id},
                      CodingKey{"firstName", &User::firstName},
                      CodingKey{"lastName", &User::lastName},
                      CodingKey{"mentionName", &User::mentionName},
                      CodingKey{"mobile", &User::mobile},
                      CodingKey{"phone", &User::phone},
                      CodingKey{"email", &User::email},
                      CodingKey{"avatarUrl", &User::avatarUrl},
                      CodingKey{"employerName", &User::employerName},
                      CodingKey{"role", &User::role},
                      CodingKey{"culture", &User::culture},
                      CodingKey{"currencyCode", &User::currencyCode},
                      CodingKey{"city", &User::city},
                      CodingKey{"state", &User::state},
                      CodingKey{"country", &User::country},
                      CodingKey{"countryCode", &User::countryCode},
                      CodingKey{"timeZone", &User::timeZone},
                      CodingKey{"organizationRole", &User::organizationRole},
                      CodingKey{"isAdmin", &User::isAdmin},
                      CodingKey{"isTestUser", &User::isTestUser},
                      CodingKey{"dashboard", &User::dashboard}};
  }

  friend bool operator==(const User& a, const User& b) { return a.id == b.id; }
};
