/*
 * Checks how errors of different kinds become a NetworkError and what the result tells its
 * consumers. networkError takes an exception pointer and picks a case: a few URL errors get cases
 * of their own, a NetworkError passes through, and the rest is wrapped with the original kept
 * inside. Further tests read the code, text and id of each kind. The last one runs a real
 * URLSession in a child process where libcurl cannot be loaded, and follows the loader's reason
 * through the same mapping.
 */
#include "VellomarMobile/Networking/NetworkError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>

#include "Platform/GraphQL/GraphQLResult.h"
#include "Platform/Net/URLError.h"
#include "Platform/Net/URLSession.h"
#include "Tests/Support/UnloadableLibraries.h"

namespace {

// Wraps the code as an exception pointer, the form in which networkError receives its input.
Error urlError(URLError::Code code) {
  return std::make_exception_ptr(URLError(code));
}

TEST(NetworkErrorMapping, TurnsOnlyThreeURLErrorsIntoTransportCases) {
  struct Row {
    URLError::Code code;
    NetworkError::Case expected;
  };
  // The first three rows have cases of their own; cancelled becomes "ignored". The other three,
  // even a lost connection, stay under "other".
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
  // Must stop the test on failure, because as<> is dereferenced right after it.
  ASSERT_EQ(redirect.kind(), NetworkError::Case::redirect);
  EXPECT_EQ(redirect.as<NetworkError::Redirect>()->status, 302);
  EXPECT_EQ(redirect.as<NetworkError::Redirect>()->location, "https://h/x");

  NetworkError bytes = networkError(std::make_exception_ptr(NetworkError::invalidResponse(10)));
  ASSERT_EQ(bytes.kind(), NetworkError::Case::invalidResponse);
  // The 10 given to invalidResponse comes back as a byte count, so passing through neither drops
  // nor reinterprets the payload.
  EXPECT_EQ(bytes.as<NetworkError::InvalidResponse>()->byteCount, 10);
}

TEST(NetworkErrorMapping, WrapsAnyOtherErrorUnchanged) {
  Error graphQLError =
      std::make_exception_ptr(GraphQLError(nlohmann::json{{"message", "Not found"}}));
  NetworkError mapped = networkError(graphQLError);
  ASSERT_EQ(mapped.kind(), NetworkError::Case::other);
  // The same exception object comes back, so its message can still be read, as the next line does.
  EXPECT_EQ(mapped.as<NetworkError::Other>()->error, graphQLError);
  EXPECT_EQ(localizedDescription(mapped.as<NetworkError::Other>()->error), "Not found");
}

TEST(NetworkErrorPayload, GivesTheStatusOrByteCountAndTheText) {
  NetworkError unauthorized = NetworkError::unauthorized(403, "response");
  // Code and text are a common view over cases whose payloads differ: here the status and the
  // response text, for a redirect the status and the location.
  EXPECT_EQ(unauthorized.code(), 403);
  EXPECT_EQ(unauthorized.text(), "response");

  NetworkError redirect = NetworkError::redirect(308, "https://h/next");
  EXPECT_EQ(redirect.code(), 308);
  EXPECT_EQ(redirect.text(), "https://h/next");

  // The byte count is no status: consumers that read statuses treat it apart.
  NetworkError invalid = NetworkError::invalidResponse(7);
  EXPECT_EQ(invalid.code(), 7);
  EXPECT_EQ(invalid.text(), std::nullopt);

  // A timeout has no payload, so both are absent rather than zero or empty.
  NetworkError timeout = NetworkError::timeout();
  EXPECT_EQ(timeout.code(), std::nullopt);
  EXPECT_EQ(timeout.text(), std::nullopt);
}

TEST(NetworkErrorPayload, IdNamesTheTypeAndTheCaseAndCarriesNoResponseText) {
  NetworkError error = NetworkError::serverError(503, "<HTTPURLResponse> secret-ish detail");
  // Neither the status 503 nor the response text appears; only the type and case names do. The
  // apostrophe is the typographic one and must match exactly.
  EXPECT_EQ(error.id(), "The operation couldn’t be completed. (NetworkError.serverError)");
  // All three ways of describing the error, what(), id() and localizedDescription, must agree, so
  // the response text can't slip out through one of them.
  EXPECT_STREQ(error.what(), error.id().c_str());
  EXPECT_EQ(localizedDescription(std::make_exception_ptr(error)), error.id());
}

// With a libcurl that cannot be loaded, a request fails as the network
// error any failed transfer is, and its detail keeps the loader's reason,
// naming the file it could not load; a later request fails the same way.
// (This program names no network library itself, so it starts without one.)
TEST(NetworkErrorMapping, ARequestWithoutTheNetworkLibraryKeepsTheLoadersReason) {
  // Must stay alive until the child process has finished, so it is declared outside the block that
  // runs there.
  const testsupport::UnloadableLibraries libraries({"libcurl.so.4"});
  const std::string standIn = libraries.path("libcurl.so.4");
  // The block runs in a child process, so its attempt to load the library and its call to
  // std::exit leave the test program untouched.
  EXPECT_EXIT(
      {
        auto session =
            std::make_shared<URLSession>(URLSessionConfiguration::defaultConfiguration());
        bool kept = true;
        for (int attempt = 0; attempt < 2; ++attempt) {
          // A promise can be fulfilled only once, so each attempt gets a new one. The callback
          // refers to it by reference, which holds because get() below waits for the callback
          // before the attempt ends.
          std::promise<Error> failed;
          session
              ->dataTask(URLRequest(*URL::fromString("http://127.0.0.1:9/")),
                         [&](std::optional<Data>, std::shared_ptr<URLResponse>, Error error) {
                           failed.set_value(error);
                         })
              ->resume();
          const NetworkError mapped = networkError(failed.get_future().get());
          // Stays empty if the error is not wrapped as "other" or is no URLError. The searches
          // below then find nothing, and the attempt counts as failed.
          std::string detail;
          if (const auto* other = mapped.as<NetworkError::Other>()) {
            try {
              std::rethrow_exception(other->error);
            } catch (const URLError& error) {
              detail = error.detail();
            } catch (...) {
            }
          }
          // Shows the reason in the child's error output; the empty pattern at the end accepts
          // whatever is printed.
          std::fprintf(stderr, "%s\n", detail.c_str());
          kept = kept && detail.find("network library cannot be loaded") != std::string::npos &&
                 detail.find(standIn) != std::string::npos;
        }
        std::exit(kept ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
