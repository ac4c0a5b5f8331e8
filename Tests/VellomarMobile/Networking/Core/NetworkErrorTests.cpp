#include "VellomarMobile/Networking/NetworkError.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/GraphQL/GraphQLResult.h"
#include "Platform/Net/URLError.h"

namespace {

Error urlError(URLError::Code code) {
  return std::make_exception_ptr(URLError(code));
}

TEST(NetworkErrorMapping, TurnsOnlyThreeURLErrorsIntoTransportCases) {
  struct Row {
    URLError::Code code;
    NetworkError::Case expected;
  };
  const Row rows[] = {
      {URLError::Code::notConnectedToInternet, NetworkError::Case::badNetwork},
      {URLError::Code::timedOut, NetworkError::Case::timeout},
      {URLError::Code::cancelled, NetworkError::Case::ignored},
      {URLError::Code::networkConnectionLost, NetworkError::Case::other},
      {URLError::Code::cannotFindHost, NetworkError::Case::other},
      {URLError::Code::secureConnectionFailed, NetworkError::Case::other},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.code));
    Error incoming = urlError(row.code);
    NetworkError mapped = networkError(incoming);
    EXPECT_EQ(mapped.kind(), row.expected);
    if (row.expected == NetworkError::Case::other) {
      // The URL error itself is kept, so its code stays available to loggers.
      EXPECT_EQ(mapped.as<NetworkError::Other>()->error, incoming);
    }
  }
}

TEST(NetworkErrorMapping, PassesANetworkErrorThroughWithItsPayload) {
  NetworkError redirect =
      networkError(std::make_exception_ptr(NetworkError::redirect(302, "https://h/x")));
  ASSERT_EQ(redirect.kind(), NetworkError::Case::redirect);
  EXPECT_EQ(redirect.as<NetworkError::Redirect>()->status, 302);
  EXPECT_EQ(redirect.as<NetworkError::Redirect>()->location, "https://h/x");

  NetworkError bytes = networkError(std::make_exception_ptr(NetworkError::invalidResponse(10)));
  ASSERT_EQ(bytes.kind(), NetworkError::Case::invalidResponse);
  EXPECT_EQ(bytes.as<NetworkError::InvalidResponse>()->byteCount, 10);
}

TEST(NetworkErrorMapping, WrapsAnyOtherErrorUnchanged) {
  Error graphQLError =
      std::make_exception_ptr(GraphQLError(nlohmann::json{{"message", "Not found"}}));
  NetworkError mapped = networkError(graphQLError);
  ASSERT_EQ(mapped.kind(), NetworkError::Case::other);
  EXPECT_EQ(mapped.as<NetworkError::Other>()->error, graphQLError);
  EXPECT_EQ(localizedDescription(mapped.as<NetworkError::Other>()->error), "Not found");
}

TEST(NetworkErrorPayload, GivesTheStatusOrByteCountAndTheText) {
  NetworkError unauthorized = NetworkError::unauthorized(403, "response");
  EXPECT_EQ(unauthorized.code(), 403);
  EXPECT_EQ(unauthorized.text(), "response");

  NetworkError redirect = NetworkError::redirect(308, "https://h/next");
  EXPECT_EQ(redirect.code(), 308);
  EXPECT_EQ(redirect.text(), "https://h/next");

  // The byte count is no status: consumers that read statuses treat it apart.
  NetworkError invalid = NetworkError::invalidResponse(7);
  EXPECT_EQ(invalid.code(), 7);
  EXPECT_EQ(invalid.text(), std::nullopt);

  NetworkError timeout = NetworkError::timeout();
  EXPECT_EQ(timeout.code(), std::nullopt);
  EXPECT_EQ(timeout.text(), std::nullopt);
}

TEST(NetworkErrorPayload, IdNamesTheTypeAndTheCaseAndCarriesNoResponseText) {
  NetworkError error = NetworkError::serverError(503, "<HTTPURLResponse> secret-ish detail");
  EXPECT_EQ(error.id(), "The operation couldn’t be completed. (NetworkError.serverError)");
  EXPECT_STREQ(error.what(), error.id().c_str());
  EXPECT_EQ(localizedDescription(std::make_exception_ptr(error)), error.id());
}

}  // namespace
