#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "VellomarMobile/Networking/MagicLinkSigninResource.h"

namespace {

class StatusMappingTest : public ServiceTest {
 protected:
  // The outcome of a sign-in link request that the stand-in answers with
  // `fault`, in the publisher form and in the awaitable form. Rules of an
  // earlier case go first: a request that timed out before it reached the
  // stand-in leaves its rule for the next one.
  std::pair<Result<bool, NetworkError>, Result<bool, NetworkError>> bothForms(
      const std::string& fault, std::shared_ptr<URLSession> session, int times = 2) {
    standIn().clearFaults();
    standIn().addFault(fault, "/connect/passwordless", times);
    auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
        AuthenticationAPI(), MagicLinkSigninResource("ann@mail.example"));
    testing::internal::CaptureStdout();
    auto published = outcomeOf(request->execute(session, AnyScheduler::main()));
    auto awaited = outcomeOf(request->executeAsync(session));
    testing::internal::GetCapturedStdout();
    return {published, awaited};
  }
};

TEST_F(StatusMappingTest, EveryStatusBecomesItsCase) {
  const std::string elsewhere = standIn().foreignURL("/moved").absoluteString();
  struct Row {
    int status;
    bool withLocation;
    NetworkError::Case expected;
  };
  const Row rows[] = {
      {204, false, NetworkError::Case::unparseable},
      {300, false, NetworkError::Case::unknown},
      {301, true, NetworkError::Case::redirect},
      {302, true, NetworkError::Case::redirect},
      {307, true, NetworkError::Case::redirect},
      {308, true, NetworkError::Case::redirect},
      {302, false, NetworkError::Case::addressUnreachable},
      {308, false, NetworkError::Case::addressUnreachable},
      {303, false, NetworkError::Case::unknown},
      {304, false, NetworkError::Case::unknown},
      {306, false, NetworkError::Case::unknown},
      {309, false, NetworkError::Case::unknown},
      {399, false, NetworkError::Case::unknown},
      {400, false, NetworkError::Case::badRequest},
      {401, false, NetworkError::Case::unauthorized},
      {402, false, NetworkError::Case::unauthorized},
      {403, false, NetworkError::Case::unauthorized},
      {404, false, NetworkError::Case::addressUnreachable},
      {405, false, NetworkError::Case::invalidRequest},
      {418, false, NetworkError::Case::invalidRequest},
      {499, false, NetworkError::Case::invalidRequest},
      {500, false, NetworkError::Case::serverError},
      {503, false, NetworkError::Case::serverError},
      {599, false, NetworkError::Case::serverError},
      {600, false, NetworkError::Case::unknown},
      {999, false, NetworkError::Case::unknown},
  };
  auto session = NamedSessions::apiSession();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.status);
    std::string fault = "status=" + std::to_string(row.status);
    if (row.withLocation) fault += "; location=" + elsewhere;
    auto [published, awaited] = bothForms(fault, session);
    for (const Result<bool, NetworkError>& outcome : {published, awaited}) {
      ASSERT_TRUE(outcome.isFailure());
      EXPECT_EQ(outcome.error().kind(), row.expected);
      EXPECT_EQ(outcome.error().code(), row.status);
      if (row.expected == NetworkError::Case::redirect) {
        EXPECT_EQ(outcome.error().text(), elsewhere);
      } else {
        EXPECT_NE(outcome.error().text()->find("Status Code: " + std::to_string(row.status)),
                  std::string::npos);
      }
    }
  }
}

TEST_F(StatusMappingTest, TransportFailuresBecomeTheirCasesInBothForms) {
  URLSessionConfiguration impatient = NamedSessions::apiSession()->configuration();
  impatient.timeoutIntervalForRequest = 0.5;
  auto quickSession = std::make_shared<URLSession>(impatient);

  auto [publishedTimeout, awaitedTimeout] = bothForms("delay=3000", quickSession);
  ASSERT_TRUE(publishedTimeout.isFailure());
  ASSERT_TRUE(awaitedTimeout.isFailure());
  EXPECT_EQ(publishedTimeout.error().kind(), NetworkError::Case::timeout);
  EXPECT_EQ(awaitedTimeout.error().kind(), NetworkError::Case::timeout);

  // A connection that closes without an answer is no transport case of its
  // own: the URL error travels inside `other`. (The transfer library tries a
  // dropped connection once more, so every request is dropped.)
  auto [publishedDrop, awaitedDrop] = bothForms("drop", NamedSessions::apiSession(), 0);
  for (const Result<bool, NetworkError>& outcome : {publishedDrop, awaitedDrop}) {
    ASSERT_TRUE(outcome.isFailure());
    ASSERT_EQ(outcome.error().kind(), NetworkError::Case::other);
    EXPECT_THROW(std::rethrow_exception(outcome.error().as<NetworkError::Other>()->error),
                 URLError);
  }
}

TEST_F(StatusMappingTest, CancellingEndsTheTransfer) {
  standIn().addFault("delay=3000", "/connect/passwordless");
  auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
      AuthenticationAPI(), MagicLinkSigninResource("ann@mail.example"));
  testing::internal::CaptureStdout();
  Task<bool> call = request->executeAsync(NamedSessions::apiSession()).start();
  // Cancelled once the stand-in holds the request: the transfer is under way.
  auto held = [&](std::size_t requests) {
    return testsupport::runMainLoopUntil(
        [&] { return standIn().requests("/connect/passwordless").size() == requests; });
  };
  ASSERT_TRUE(held(1));
  call.cancel();
  Result<bool, NetworkError> awaited = outcomeOf(call);
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(awaited.isFailure());
  EXPECT_EQ(awaited.error().kind(), NetworkError::Case::ignored);

  // A cancelled subscription delivers nothing.
  standIn().addFault("delay=500", "/connect/passwordless");
  bool delivered = false;
  AnyCancellable subscription =
      request->execute(NamedSessions::apiSession(), AnyScheduler::main())
          .sink([&](const auto&) { delivered = true; }, [&](bool) { delivered = true; });
  ASSERT_TRUE(held(2));
  subscription.cancel();
  // An answer the cancel failed to stop would have come by the time the
  // transfer has ended.
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_FALSE(delivered);
}

}  // namespace
