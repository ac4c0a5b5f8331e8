#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"

// What the service's dashboard figures must offer to be read as records. The
// dashboard selection set of the current-user query offers them as it is.
template <class Source>
concept DashboardRevenueProtocol = requires(const Source& source) {
  { source.amount() } -> std::convertible_to<double>;
};

template <class Source>
concept DashboardQuantityProtocol = requires(const Source& source) {
  { source.quantity() } -> std::convertible_to<std::int64_t>;
};

template <class Source>
concept UserDashboardProtocol = requires(const Source& source) {
  { source.revenueByDateRange() } -> DashboardRevenueProtocol;
  { source.interviewsByDateRange() } -> DashboardQuantityProtocol;
  { source.openJobs() } -> DashboardQuantityProtocol;
  { source.placementsByDateRange() } -> DashboardQuantityProtocol;
  { source.pendingRequisitions() } -> DashboardQuantityProtocol;
};

// A money amount of the dashboard, with no currency of its own. Coded as
// {"amount"}.
struct DashboardRevenue {
  double amount = 0;

  template <DashboardRevenueProtocol Source>
  static DashboardRevenue from(const Source& source) {
    return {source.amount()};
  }

  static auto codingKeys() { return std::tuple{CodingKey{"amount", &DashboardRevenue::amount}}; }
};

// A count of the dashboard. Coded as {"quantity"}, an integer.
struct DashboardQuantity {
  std::int64_t quantity = 0;

  template <DashboardQuantityProtocol Source>
  static DashboardQuantity from(const Source& source) {
    return {source.quantity()};
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"quantity", &DashboardQuantity::quantity}};
  }
};

// The signed-in user's dashboard figures, for the date ranges that the
// current-user query asks about: the revenue of the month, the day's
// interviews, the open jobs, the month's placements and the pending
// requisitions. The figures are kept as the service sends them, negative or
// huge ones too.
//
// Coded as {"revenueByDateRange", "interviewsByDateRange", "openJobs",
// "placementsByDateRange", "pendingRequisitions"}, all required.
struct UserDashboard {
  DashboardRevenue revenueByDateRange{};
  DashboardQuantity interviewsByDateRange{};
  DashboardQuantity openJobs{};
  DashboardQuantity placementsByDateRange{};
  DashboardQuantity pendingRequisitions{};

  template <UserDashboardProtocol Source>
  static UserDashboard from(const Source& source) {
    return {DashboardRevenue::from(source.revenueByDateRange()),
            DashboardQuantity::from(source.interviewsByDateRange()),
            DashboardQuantity::from(source.openJobs()),
            DashboardQuantity::from(source.placementsByDateRange()),
            DashboardQuantity::from(source.pendingRequisitions())};
  }

  // Every figure zero: what the dashboard shows without a signed-in user.
  static UserDashboard empty() { return {}; }

  // The design-time sample dashboard, read on first use from the sample
  // resource "PreviewUserDashboard"; none when it is missing or unreadable.
  // Assigning to it replaces the sample for the rest of the process.
  static std::optional<UserDashboard>& preview();

  static auto codingKeys() {
    return std::tuple{CodingKey{"revenueByDateRange", &UserDashboard::revenueByDateRange},
                      CodingKey{"interviewsByDateRange", &UserDashboard::interviewsByDateRange},
                      CodingKey{"openJobs", &UserDashboard::openJobs},
                      CodingKey{"placementsByDateRange", &UserDashboard::placementsByDateRange},
                      CodingKey{"pendingRequisitions", &UserDashboard::pendingRequisitions}};
  }
};

// One dashboard as a stored answer holds it: {"data": {"dashboard": {...}}}.
struct UserDashboardsData {
  UserDashboard dashboard{};

  static auto codingKeys() {
    return std::tuple{CodingKey{"dashboard", &UserDashboardsData::dashboard}};
  }
};

struct UserDashboards {
  UserDashboardsData data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &UserDashboards::data}}; }
};
