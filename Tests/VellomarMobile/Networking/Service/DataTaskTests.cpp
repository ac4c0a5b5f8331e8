#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "VellomarMobile/Networking/URLSessions.h"

namespace {

class DataTaskTest : public ServiceTest {
 protected:
  URLRequest signInLinkRequest(const char* fault) const {
    URLRequest request(standIn().url("/connect/passwordless"));
    request.setValue(fault, "X-Stand-In-Fault");
    return request;
  }

  // Waits for the task and gives the code of the URLError it throws. A task that returns normally
  // is reported as a test failure; an exception of another type passes through to the test
  // framework.
  static URLError::Code failureCode(Task<DataTaskResult> task) {
    try {
      task.get();
    } catch (const URLError& error) {
      return error.code();
    }
    ADD_FAILURE() << "the transfer did not fail with a URL error";
    return URLError::Code::unknown;
  }
};

TEST_F(DataTaskTest, AnHTTPErrorStatusIsAnOrdinaryAnswer) {
  DataTaskResult result =
      dataAsync(NamedSessions::apiSession(), signInLinkRequest("status=500")).get();
  auto http = std::dynamic_pointer_cast<HTTPURLResponse>(result.second);
  ASSERT_NE(http, nullptr);
  EXPECT_EQ(http->statusCode(), 500);
  EXPECT_FALSE(result.first.isEmpty());
}

TEST_F(DataTaskTest, CancellingTheAwaitingTaskCancelsTheTransfer) {
  Task<DataTaskResult> running =
      cancellableData(NamedSessions::apiSession(), signInLinkRequest("delay=5000"));
  // The stand-in holds the request: the transfer is under way.
  ASSERT_TRUE(testsupport::runMainLoopUntil(
      [&] { return standIn().requests("/connect/passwordless").size() == 1; }));
  running.cancel();
  EXPECT_EQ(failureCode(running), URLError::Code::cancelled);

  // Cancelled before the transfer could start: it never runs.
  Task<DataTaskResult> early =
      cancellableData(NamedSessions::apiSession(), signInLinkRequest("delay=5000"));
  early.cancel();
  EXPECT_EQ(failureCode(early), URLError::Code::cancelled);
}

TEST_F(DataTaskTest, AFailureBeforeAnyAnswerIsTheURLError) {
  // Changing a copy of the app's configuration leaves the shared session alone and keeps its other
  // settings. The half second runs out well before the 3000 ms delay.
  URLSessionConfiguration impatient = NamedSessions::apiSession()->configuration();
  impatient.timeoutIntervalForRequest = 0.5;
  auto session = std::make_shared<URLSession>(impatient);
  EXPECT_EQ(failureCode(dataAsync(session, signInLinkRequest("delay=3000"))),
            URLError::Code::timedOut);
  // An address that takes no connections.
  EXPECT_EQ(failureCode(dataAsync(session, *URL::fromString("https://127.0.0.1:1/"))),
            URLError::Code::cannotConnectToHost);
}

}  // namespace
