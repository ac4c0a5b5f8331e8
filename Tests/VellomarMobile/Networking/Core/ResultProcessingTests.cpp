/*
 * Feeds hand-made bodies and responses straight into APIRequest::processResult and checks what
 * comes out: a decoded value for status 200 or 201, otherwise a NetworkError whose case tells the
 * failures apart. The fixture's request decodes a record with a single date, and a helper turns
 * the thrown error into a value the tests can inspect. Some failures also print a line, so those
 * tests capture stdout around the call and check that private parts of the URL or body stay out of
 * it.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Networking/APIRequest.h"

namespace {

struct Stamp {
  Date at;
  static auto codingKeys() { return std::tuple{CodingKey{"at", &Stamp::at}}; }
};

struct StampResource : APIResource<Stamp> {
  std::string path() const override { return "/stamp"; }
};

// The query carries an escaped address so that a test can tell whether query values are masked in
// error texts.
std::shared_ptr<HTTPURLResponse> response(int status, HTTPURLResponse::HeaderFields fields = {}) {
  return std::make_shared<HTTPURLResponse>(*URL::fromString("https://h/stamp?hint=ann%40mail"),
                                           status, fields);
}

// Hands the caught error back by value so it can be examined after the catch block ends.
// Exceptions of other types pass through. When nothing is thrown, the test is marked as failed and
// a placeholder error lets the caller carry on.
NetworkError failureOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const NetworkError& error) {
    return error;
  }
  ADD_FAILURE() << "no NetworkError was thrown";
  return NetworkError::ignored();
}

class ResultProcessingTest : public testing::Test {
 protected:
  std::shared_ptr<APIRequest<StampResource>> request_ =
      std::make_shared<APIRequest<StampResource>>(AuthenticationAPI(), StampResource());
};

TEST_F(ResultProcessingTest, ReadsDatesWithAndWithoutFractionalSeconds) {
  Data withMilliseconds = Data::fromString(R"({"at":"2001-01-02T00:00:00.250Z"})");
  Data withoutFraction = Data::fromString(R"({"at":"2001-01-02T01:00:00+01:00"})");
  // Dates count seconds from 2001-01-01 00:00 UTC, so midnight a day later is 86400 and .250 adds
  // a quarter second.
  EXPECT_EQ(request_->processResult(withMilliseconds, response(200)).at, Date(86400.25));
  // 01:00 at offset +01:00 is midnight UTC, which gives 86400 again.
  EXPECT_EQ(request_->processResult(withoutFraction, response(201)).at, Date(86400));
}

TEST_F(ResultProcessingTest, UndecodableBodyIsUnparseableAfterPrintingTheDecodingError) {
  testing::internal::CaptureStdout();
  NetworkError error = failureOf(
      [&] { request_->processResult(Data::fromString(R"({"at":"yesterday"})"), response(200)); });
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("Invalid date"), std::string::npos);
  EXPECT_EQ(printed.find("yesterday"), std::string::npos) << "the value is not quoted";
  ASSERT_EQ(error.kind(), NetworkError::Case::unparseable);
  EXPECT_EQ(error.code(), 200);
  // The description names the response, with the query values masked.
  EXPECT_NE(error.text()->find("https://h/stamp?hint=***"), std::string::npos);
  EXPECT_EQ(error.text()->find("ann"), std::string::npos);
}

TEST_F(ResultProcessingTest, AResponseThatIsNotHTTPGivesTheByteCount) {
  // A plain URLResponse has no status code to judge by, so the error reports the size instead.
  auto plain =
      std::make_shared<URLResponse>(URL::fromString("file:///x"), std::nullopt, 10, std::nullopt);
  NetworkError error =
      failureOf([&] { request_->processResult(Data::fromString("0123456789"), plain); });
  ASSERT_EQ(error.kind(), NetworkError::Case::invalidResponse);
  EXPECT_EQ(error.as<NetworkError::InvalidResponse>()->byteCount, 10);
}

TEST_F(ResultProcessingTest, FindsTheLocationHeaderWhateverItsCase) {
  for (const char* name : {"location", "LOCATION", "Location"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStdout();
    NetworkError error = failureOf([&] {
      request_->processResult(Data(), response(302, {{name, "https://h/next?t=1"}}));
    });
    // The printed line masks the query value, while the error below keeps the full target for its
    // receiver.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Redirect to https://h/next?t=***\n");
    ASSERT_EQ(error.kind(), NetworkError::Case::redirect);
    EXPECT_EQ(error.as<NetworkError::Redirect>()->location, "https://h/next?t=1");
  }
}

}  // namespace
