/*
 * Translates sign-in outcomes and searches into named events for the monitoring agent. Constant
 * tables pair each enumeration case with its text and serve both directions, through textOf and
 * caseOf. The specific report methods choose an event and its attributes and pass them to report,
 * which adds the common attributes and sends the event. Errors take a separate path through
 * recordError, with their type name and cleaned message.
 */
#include "VellomarMobile/Controllers/AnalyticsController.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Controllers/LogRedaction.h"

namespace {

// A new event case needs a row here: without one rawValue returns empty text, and the event would
// be recorded under an empty name.
constexpr std::array eventNames = {
    std::pair{AnalyticsEventName::loginServerFailure, "login_server_failure"},
    std::pair{AnalyticsEventName::loginServerUnreachable, "login_server_unreachable"},
    std::pair{AnalyticsEventName::loginTimeout, "login_request_timeout"},
    std::pair{AnalyticsEventName::loginUnauthorized, "login_unauthorized"},
    std::pair{AnalyticsEventName::loginInvalidRequest, "login_invalid_request"},
    std::pair{AnalyticsEventName::loginInvalidResponse, "login_invalid_response"},
    std::pair{AnalyticsEventName::loginServerError, "login_server_error"},
    std::pair{AnalyticsEventName::loginResponseUnparseable, "login_unparseable_response"},
    std::pair{AnalyticsEventName::loginUnknown, "login_unknown_error"},
    std::pair{AnalyticsEventName::loginOther, "login_other"},
    std::pair{AnalyticsEventName::loginSuccess, "login_success"},
    std::pair{AnalyticsEventName::search, "search"},
};

constexpr std::array loginMethods = {
    std::pair{AnalyticsLoginMethod::password, "password"},
    std::pair{AnalyticsLoginMethod::tokenRefresh, "tokenRefresh"},
};

constexpr std::array searchMethods = {
    std::pair{AnalyticsSearchMethod::all, "all"},
    std::pair{AnalyticsSearchMethod::candidates, "candidates"},
    std::pair{AnalyticsSearchMethod::contacts, "contacts"},
    std::pair{AnalyticsSearchMethod::companies, "companies"},
    std::pair{AnalyticsSearchMethod::jobs, "jobs"},
};

template <class Table, class Case>
std::string textOf(const Table& table, Case value) {
  // A linear scan is enough for these short tables; the first matching row wins.
  for (const auto& [candidate, text] : table) {
    if (candidate == value) return text;
  }
  return {};
}

// Case comes first because it cannot be deduced from the arguments: callers name it and leave
// Table to deduction.
template <class Case, class Table>
std::optional<Case> caseOf(const Table& table, std::string_view text) {
  for (const auto& [candidate, name] : table) {
    // Compares the characters exactly, so "Password" does not match "password".
    if (name == text) return candidate;
  }
  return std::nullopt;
}

// At most the first 100 characters of a description, its Authorization
// header taken out first.
std::string shortDescription(std::string_view text) {
  // Cutting first could split a header so that the removal no longer recognizes it. The limit
  // applies to what remains: a text of 120 characters that loses 30 with its header passes whole
  // at 90.
  return prefixCharacters(removingAuthorizationHeaders(text), 100);
}

std::string typeName(const std::exception& error) {
  // typeid on a reference to a polymorphic type gives the dynamic type, so a NoSessionError is
  // named as such and not as std::exception.
  const char* mangled = typeid(error).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails.
  std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is freed here, after the string has
  // copied it; free accepts null.
  std::free(demangled);
  return name;
}

}  // namespace

std::string rawValue(AnalyticsEventName name) {
  return textOf(eventNames, name);
}
std::string rawValue(AnalyticsLoginMethod method) {
  return textOf(loginMethods, method);
}
std::string rawValue(AnalyticsSearchMethod method) {
  return textOf(searchMethods, method);
}

std::optional<AnalyticsEventName> analyticsEventName(std::string_view text) {
  return caseOf<AnalyticsEventName>(eventNames, text);
}
std::optional<AnalyticsLoginMethod> analyticsLoginMethod(std::string_view text) {
  return caseOf<AnalyticsLoginMethod>(loginMethods, text);
}
std::optional<AnalyticsSearchMethod> analyticsSearchMethod(std::string_view text) {
  return caseOf<AnalyticsSearchMethod>(searchMethods, text);
}

AnalyticsController::AnalyticsController(std::function<bool()> isTestUser,
                                         std::shared_ptr<MonitoringAgent> agent)
    : isTestUser_(std::move(isTestUser)), agent_(std::move(agent)) {}

void AnalyticsController::report(AnalyticsEventName event,
                                 const std::optional<MonitoringAttributes>& params) {
  MonitoringAttributes attributes = params.value_or(MonitoringAttributes{});
  // The attribute is left out, not set to false, for other users. An empty isTestUser_ counts as
  // no test user.
  if (isTestUser_ && isTestUser_()) attributes["testUser"] = true;
  // Set after the caller's attributes are copied, so it replaces a "debug" value passed in params.
  attributes["debug"] = true;
  agent_->recordCustomEvent(rawValue(event), attributes);
}

void AnalyticsController::recordError(const std::exception& error) {
  // Unlike an event's description, the message is not shortened. The code is always 0, as a
  // std::exception carries none.
  agent_->recordError({typeName(error), 0, removingAuthorizationHeaders(error.what())});
}

void AnalyticsController::reportLoginFailure(const LoginFailure& failure) {
  using Case = LoginFailure::Case;
  auto withDescription = [&](AnalyticsEventName event) {
    report(event,
           MonitoringAttributes{{"code", failure.code}, {"desc", shortDescription(failure.text)}});
  };
  // There is no default label, so a compiler that warns about unhandled enumeration cases can
  // point out a newly added one.
  switch (failure.kind) {
    case Case::badRequest:
      return withDescription(AnalyticsEventName::loginServerFailure);
    case Case::addressUnreachable:
      return withDescription(AnalyticsEventName::loginServerUnreachable);
    case Case::redirect:
      // Shares its event name with addressUnreachable and badNetwork; the attributes tell them
      // apart: "location" here, "desc" for an unreachable address, and neither for a bad network.
      return report(AnalyticsEventName::loginServerUnreachable,
                    MonitoringAttributes{{"code", failure.code}, {"location", failure.text}});
    case Case::unauthorized:
      return withDescription(AnalyticsEventName::loginUnauthorized);
    case Case::serverError:
      return withDescription(AnalyticsEventName::loginServerError);
    case Case::invalidRequest:
      return withDescription(AnalyticsEventName::loginInvalidRequest);
    case Case::invalidResponse:
      // The code is a byte count here, not a status, and no description is sent.
      return report(AnalyticsEventName::loginInvalidResponse,
                    MonitoringAttributes{{"code", failure.code}});
    case Case::unparseable:
      return withDescription(AnalyticsEventName::loginResponseUnparseable);
    case Case::unknown:
      return withDescription(AnalyticsEventName::loginUnknown);
    case Case::other:
      // Only the description is sent, without a code. An invalid image below uses the same event
      // with neither.
      return report(AnalyticsEventName::loginOther,
                    MonitoringAttributes{{"desc", shortDescription(failure.text)}});
    case Case::ignored:
      return;
    case Case::badNetwork:
      return report(AnalyticsEventName::loginServerUnreachable);
    case Case::timeout:
      return report(AnalyticsEventName::loginTimeout);
    case Case::invalidImage:
      return report(AnalyticsEventName::loginOther);
  }
}

void AnalyticsController::reportLoginSuccess(AnalyticsLoginMethod method) {
  report(AnalyticsEventName::loginSuccess, MonitoringAttributes{{"method", rawValue(method)}});
}

void AnalyticsController::reportSearch(AnalyticsSearchMethod method) {
  // All search pages share one event, and "method" says which page it was.
  report(AnalyticsEventName::search, MonitoringAttributes{{"method", rawValue(method)}});
}
