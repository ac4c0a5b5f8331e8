#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Reactive/Published.h"
#include "Platform/Services/MonitoringAgent.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The custom events the app reports.
enum class AnalyticsEventName {
  loginServerFailure,
  loginServerUnreachable,
  loginTimeout,
  loginUnauthorized,
  loginInvalidRequest,
  loginInvalidResponse,
  loginServerError,
  loginResponseUnparseable,
  loginUnknown,
  loginOther,
  loginSuccess,
  search,
};

// How a user signed in.
enum class AnalyticsLoginMethod { password, tokenRefresh };

// The search page a search ran on.
enum class AnalyticsSearchMethod { all, candidates, contacts, companies, jobs };

// Each enumeration's text ("login_server_failure", "tokenRefresh",
// "companies"), and the case of a text (none for any other text).
std::string rawValue(AnalyticsEventName name);
std::string rawValue(AnalyticsLoginMethod method);
std::string rawValue(AnalyticsSearchMethod method);
std::optional<AnalyticsEventName> analyticsEventName(std::string_view rawValue);
std::optional<AnalyticsLoginMethod> analyticsLoginMethod(std::string_view rawValue);
std::optional<AnalyticsSearchMethod> analyticsSearchMethod(std::string_view rawValue);

// How a sign-in or token refresh failed, case by case as the service call's
// error tells it: the status (or byte count) and the text each case carries.
struct LoginFailure {
  using Case = NetworkError::Case;
  Case kind = Case::unknown;
  // The status; the byte count for invalidResponse.
  std::int64_t code = 0;
  // The description; the redirect's target; the underlying error's
  // description for other.
  std::string text;
};

// Turns sign-in outcomes and searches into custom events of the monitoring
// agent, and records errors with it. Every event carries "debug" = true,
// and "testUser" = true while a test user is signed in. Descriptions never
// carry an Authorization header.
class AnalyticsController : public ObservableObject {
 public:
  // `isTestUser` tells, at each report, whether the signed-in user (if any)
  // is a test user.
  explicit AnalyticsController(std::function<bool()> isTestUser,
                               std::shared_ptr<MonitoringAgent> agent = NewRelic::agent());

  AnalyticsController(const AnalyticsController&) = delete;
  AnalyticsController& operator=(const AnalyticsController&) = delete;

  virtual void report(AnalyticsEventName event,
                      const std::optional<MonitoringAttributes>& params = std::nullopt);
  virtual void recordError(const std::exception& error);

  // The event of a failed sign-in (nothing for an ignored, cancelled one),
  // with "code", "desc" (its first 100 characters) or "location".
  void reportLoginFailure(const LoginFailure& failure);
  void reportLoginSuccess(AnalyticsLoginMethod method);
  void reportSearch(AnalyticsSearchMethod method);

 private:
  std::function<bool()> isTestUser_;
  std::shared_ptr<MonitoringAgent> agent_;
};
