/*
 * Drives AnalyticsController against an in-memory monitoring agent and compares what the agent
 * holds afterwards with the exact events and errors expected. The controller is handed a callback
 * that tells whether the user is a test user, and a shared agent; the test keeps its own pointer
 * to that agent so that it can read events() and errors() back. Login failures run through one
 * parameterized test over a table of cases. Shortening of descriptions, removal of authorization
 * headers, the debug and test-user marks and the text forms of the enums are checked one by one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "VellomarMobile/Controllers/AnalyticsController.h"

namespace {

using Case = LoginFailure::Case;
using Event = InMemoryMonitoringAgent::Event;

// One row of the table. The attributes leave out the debug mark because the test body adds it, so
// a row with {} still expects an event with one attribute.
struct FailureCase {
  LoginFailure failure;
  std::optional<std::string> event;  // none: nothing reported
  MonitoringAttributes attributes;   // besides "debug"
  // GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it a
  // failing row would be shown as raw bytes.
  friend void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.event.value_or("(nothing)");
  }
};

class AnalyticsLoginFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(AnalyticsLoginFailure, ReportsTheEventOfEachKindOfFailure) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  AnalyticsController analytics([] { return false; }, agent);
  analytics.reportLoginFailure(GetParam().failure);
  // A row without an event must leave the agent empty. Returning here also keeps the dereference
  // of the optional below from being reached with no value.
  if (!GetParam().event) {
    EXPECT_TRUE(agent->events().empty());
    return;
  }
  // For the badRequest row this gives code 400, desc "Bad" and debug true.
  MonitoringAttributes expected = GetParam().attributes;
  expected["debug"] = true;
  // The whole list is compared, so a second event or a surplus attribute fails as well. The extra
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(agent->events(), (std::vector<Event>{{*GetParam().event, expected}}));
}

// The case decides where the number and the text go: the text of redirect lands under "location"
// instead of "desc", invalidResponse with an empty text sends only its code, and other sends only
// its text. Several cases share one event: addressUnreachable, redirect and badNetwork all give
// login_server_unreachable, and invalidImage is reported as login_other.
INSTANTIATE_TEST_SUITE_P(
    Failures, AnalyticsLoginFailure,
    testing::Values(FailureCase{{Case::badRequest, 400, "Bad"},
                                "login_server_failure",
                                {{"code", std::int64_t{400}}, {"desc", std::string("Bad")}}},
                    FailureCase{{Case::addressUnreachable, 404, "Gone"},
                                "login_server_unreachable",
                                {{"code", std::int64_t{404}}, {"desc", std::string("Gone")}}},
                    FailureCase{{Case::redirect, 302, "https://elsewhere.example.com/login"},
                                "login_server_unreachable",
                                {{"code", std::int64_t{302}},
                                 {"location", std::string("https://elsewhere.example.com/login")}}},
                    FailureCase{{Case::unauthorized, 401, "No"},
                                "login_unauthorized",
                                {{"code", std::int64_t{401}}, {"desc", std::string("No")}}},
                    FailureCase{{Case::serverError, 500, "Oops"},
                                "login_server_error",
                                {{"code", std::int64_t{500}}, {"desc", std::string("Oops")}}},
                    FailureCase{{Case::invalidRequest, 422, "Bad form"},
                                "login_invalid_request",
                                {{"code", std::int64_t{422}}, {"desc", std::string("Bad form")}}},
                    FailureCase{{Case::invalidResponse, 17, ""},
                                "login_invalid_response",
                                {{"code", std::int64_t{17}}}},
                    FailureCase{{Case::unparseable, 200, "Not JSON"},
                                "login_unparseable_response",
                                {{"code", std::int64_t{200}}, {"desc", std::string("Not JSON")}}},
                    FailureCase{{Case::unknown, 418, "Teapot"},
                                "login_unknown_error",
                                {{"code", std::int64_t{418}}, {"desc", std::string("Teapot")}}},
                    FailureCase{{Case::other, 0, "The network connection was lost."},
                                "login_other",
                                {{"desc", std::string("The network connection was lost.")}}},
                    FailureCase{{Case::ignored, 0, ""}, std::nullopt, {}},
                    FailureCase{{Case::badNetwork, 0, ""}, "login_server_unreachable", {}},
                    FailureCase{{Case::timeout, 0, ""}, "login_request_timeout", {}},
                    FailureCase{{Case::invalidImage, 0, ""}, "login_other", {}}));

// Throws when there is no "desc" or when it isn't a string, so a missing description fails the
// test instead of passing as an empty one.
std::string descOf(const Event& event) {
  return std::get<std::string>(event.attributes.at("desc"));
}

TEST(AnalyticsController,
     KeepsAtMostTheFirstHundredCharactersOfADescriptionWithoutItsAuthorization) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  AnalyticsController analytics(nullptr, agent);
  std::string longText(250, 'x');
  // This is 120 visible characters in 240 code points and 360 bytes. Keeping 100 visible
  // characters leaves 300 bytes, while a cut after 100 bytes or 100 code points would leave 100 or
  // 150, so the size tells the ways of counting apart.
  std::string accented;
  for (int i = 0; i < 120; ++i) accented += "e\xCC\x81";  // "é" as a letter and a combining accent
  analytics.reportLoginFailure({Case::serverError, 500, longText});
  analytics.reportLoginFailure({Case::serverError, 500, std::string(40, 'y')});
  analytics.reportLoginFailure({Case::other, 0, accented});
  // The header goes together with one line break, so the lines around it end up joined by a single
  // one.
  analytics.reportLoginFailure(
      {Case::unauthorized, 401, "Unauthorized\nAuthorization: Bearer secret-token\nAccept: */*"});

  auto events = agent->events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(descOf(events[0]), std::string(100, 'x'));
  EXPECT_EQ(descOf(events[1]), std::string(40, 'y'));
  EXPECT_EQ(descOf(events[2]).size(), 300u);  // 100 characters of 3 bytes each
  EXPECT_EQ(descOf(events[3]), "Unauthorized\nAccept: */*");
}

TEST(AnalyticsController, MarksEveryEventAsDebugAndTestUsersAsSuch) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  bool testUser = false;
  // The flag is captured by reference and changed between reports, so the controller has to ask
  // the callback anew for the later events. While it is false the attribute is left out, not sent
  // as false.
  AnalyticsController analytics([&] { return testUser; }, agent);
  analytics.reportLoginSuccess(AnalyticsLoginMethod::password);
  testUser = true;
  analytics.reportSearch(AnalyticsSearchMethod::contacts);
  // The caller's own "debug" value loses: false is passed in, and true is expected in the event.
  analytics.report(AnalyticsEventName::loginTimeout, MonitoringAttributes{{"debug", false}});

  EXPECT_EQ(
      agent->events(),
      (std::vector<Event>{
          {"login_success", {{"method", std::string("password")}, {"debug", true}}},
          {"search", {{"method", std::string("contacts")}, {"debug", true}, {"testUser", true}}},
          {"login_request_timeout", {{"debug", true}, {"testUser", true}}}}));
}

TEST(AnalyticsController, RecordsErrorsWithoutTheirAuthorizationHeader) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  AnalyticsController analytics(nullptr, agent);
  // The error is recorded under its type name with code 0. The header pair is taken out with its
  // comma, so the remaining list still reads as a list.
  analytics.recordError(
      std::runtime_error(R"(Request error: ["Authorization": "Bearer abc", "Accept": "*/*"])"));
  EXPECT_EQ(agent->errors(),
            (std::vector<MonitoringError>{
                {"std::runtime_error", 0, R"(Request error: ["Accept": "*/*"])"}}));
}

// The texts are separate from the enumerator names: loginTimeout reads "login_request_timeout",
// and looking up "login_timeout" finds nothing. Lookup also minds case, so "Jobs" isn't "jobs".
TEST(AnalyticsController, NamesItsEventsAndMethodsByTheirTexts) {
  EXPECT_EQ(rawValue(AnalyticsEventName::loginResponseUnparseable), "login_unparseable_response");
  EXPECT_EQ(analyticsEventName("login_request_timeout"), AnalyticsEventName::loginTimeout);
  EXPECT_EQ(analyticsEventName("login_timeout"), std::nullopt);
  EXPECT_EQ(rawValue(AnalyticsLoginMethod::tokenRefresh), "tokenRefresh");
  EXPECT_EQ(analyticsLoginMethod("password"), AnalyticsLoginMethod::password);
  EXPECT_EQ(analyticsSearchMethod("jobs"), AnalyticsSearchMethod::jobs);
  EXPECT_EQ(analyticsSearchMethod("Jobs"), std::nullopt);
}

}  // namespace
