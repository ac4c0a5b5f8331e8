/*
 * Runs the token interceptor inside a real request chain and looks at the headers that come out
 * behind it. A recording interceptor sits next in the chain, stores what it sees and finishes with
 * an empty result, so no network fetch takes place. The token replaces the Authorization value for
 * the configured API endpoint alone, which is why the fixture holds scoped settings. The last test
 * leaves the chain unstarted and checks which interceptors the provider lines up, and in what
 * order.
 */
#include "VellomarMobile/Networking/NetworkInterceptorProvider.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "Platform/GraphQL/Interceptors.h"
#include "ScopedAPISettings.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"

namespace {

// Notes the headers that reach it and ends the chain.
class HeaderRecorder : public ApolloInterceptor {
 public:
  // Stays empty when the chain ends before it gets here.
  std::vector<std::pair<std::string, std::string>> headers;

  void interceptAsync(const std::shared_ptr<RequestChain>& chain,
                      const std::shared_ptr<HTTPRequest>& request,
                      const std::shared_ptr<HTTPResponse>&,
                      const GraphQLResultCompletion& completion) override {
    headers = request->additionalHeaders();
    // Answering here instead of proceeding ends the chain and lets the completion run.
    chain->returnValueAsync(GraphQLResult<DataDict>{}, completion);
  }
};

AnyGraphQLOperation usersOperation() {
  return AnyGraphQLOperation(std::make_shared<const VellomarAPI::UsersQuery>(0, 10));
}

class TokenInterceptorTest : public testing::Test {
 protected:
  // The headers the request to `endpoint` carries after the token
  // interceptor, which starts with an Authorization value of its own.
  std::vector<std::pair<std::string, std::string>> headersAfterInterceptor(const std::string& token,
                                                                           const char* endpoint) {
    auto recorder = std::make_shared<HeaderRecorder>();
    // Order matters: the recorder must come after the token interceptor, or it would note the
    // headers before they are changed.
    auto chain = std::make_shared<RequestChain>(
        std::vector<std::shared_ptr<ApolloInterceptor>>{
            std::make_shared<TokenAddingInterceptor>(token), recorder},
        DispatchQueue::main());
    // The request starts with a "stale" value, so a replaced header and an untouched one can be
    // told apart.
    auto request = std::make_shared<HTTPRequest>(
        *URL::fromString(endpoint), usersOperation(), "client", "1",
        std::vector<std::pair<std::string, std::string>>{{"authorization", "stale"}},
        CachePolicy::fetchIgnoringCacheData);
    bool finished = false;
    chain->kickoff(request, [&](const auto&) { finished = true; });
    // The chain reports on the main queue, so this thread has to run the main loop until the
    // completion has set the flag. EXPECT is used because ASSERT cannot return from a function
    // with a result; if the wait fails, whatever was recorded is still returned.
    EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return finished; }));
    return recorder->headers;
  }

  ScopedAPISettings settings_;
};

TEST_F(TokenInterceptorTest, SetsTheTokenAsTheWholeAuthorizationValue) {
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // The token stands alone, without a scheme word, and the list still has one entry: the old value
  // is replaced, not joined by a second header.
  EXPECT_EQ(
      headersAfterInterceptor("eu1.vellomar.invalid abc", "https://api.vellomar.test/graphql"),
      (Headers{{"authorization", "eu1.vellomar.invalid abc"}}));
  // An empty token also overwrites the old value.
  EXPECT_EQ(headersAfterInterceptor("", "https://api.vellomar.test/graphql"),
            (Headers{{"authorization", ""}}));
}

TEST_F(TokenInterceptorTest, KeepsTheTokenAwayFromAnyOtherEndpoint) {
  // The first endpoint differs from the configured one by its scheme, the second by its host.
  // Either difference is enough to withhold the token.
  for (const char* endpoint :
       {"http://api.vellomar.test/graphql", "https://elsewhere.example/graphql"}) {
    SCOPED_TRACE(endpoint);
    auto headers = headersAfterInterceptor("eu1.vellomar.invalid abc", endpoint);
    // Stops the test before the index below could reach into an empty list.
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].second, "stale");
  }
}

TEST_F(TokenInterceptorTest, ProviderPutsAFreshTokenInterceptorInFrontOfTheStandardChain) {
  NetworkInterceptorProvider provider(std::make_shared<URLSessionClient>(),
                                      std::make_shared<ApolloStore>(), "host t1");
  auto first = provider.interceptors(usersOperation());
  // The provider reads its token each time it builds a chain. A change therefore reaches the next
  // chain, while the interceptor in the first one keeps "host t1".
  provider.token = "host t2";
  auto second = provider.interceptors(usersOperation());

  const std::vector<const std::type_info*> expected = {
      &typeid(TokenAddingInterceptor),  &typeid(MaxRetryInterceptor),
      &typeid(CacheReadInterceptor),    &typeid(NetworkFetchInterceptor),
      &typeid(ResponseCodeInterceptor), &typeid(JSONResponseParsingInterceptor),
      &typeid(CacheWriteInterceptor)};
  ASSERT_EQ(first.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // typeid gives the dynamic type only for the object itself; applied to the shared_ptr it would
    // name the pointer type for each entry.
    const ApolloInterceptor& interceptor = *first[i];
    EXPECT_EQ(typeid(interceptor), *expected[i]) << i;
  }
  EXPECT_EQ(std::dynamic_pointer_cast<TokenAddingInterceptor>(first[0])->token, "host t1");
  EXPECT_EQ(std::dynamic_pointer_cast<TokenAddingInterceptor>(second[0])->token, "host t2");
}

}  // namespace
