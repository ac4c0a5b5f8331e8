#include <gtest/gtest.h>

#include "Platform/GraphQL/ApolloClient.h"
#include "Platform/GraphQL/NetworkTransport.h"
#include "ServiceTest.h"
#include "VellomarAPI/Sources/Operations/Mutations/UpdateUserTaskCompletionMutation.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"
#include "VellomarMobile/Networking/ApolloRequests.h"
#include "VellomarMobile/Networking/NetworkInterceptorProvider.h"

namespace {

using VellomarAPI::UpdateUserTaskCompletionMutation;
using VellomarAPI::UsersQuery;

class GraphQLRequestTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    session_ = signIn();
    URLSessionConfiguration configuration = URLSessionConfiguration::defaultConfiguration();
    configuration.additionalTrustedCertificatesFile = standIn().caFile();
    auto store = std::make_shared<ApolloStore>();
    // The provider and the client below are given one and the same store. With two stores, results
    // written by the interceptors would not be seen by the client.
    auto provider = std::make_shared<NetworkInterceptorProvider>(
        std::make_shared<URLSessionClient>(configuration), store, session_.token());
    auto transport =
        std::make_shared<RequestChainNetworkTransport>(provider, standIn().url("/graphql"));
    client_ = std::make_shared<ApolloClient>(transport, store);
  }

  DataAPI session_;
  std::shared_ptr<ApolloClient> client_;
};

TEST_F(GraphQLRequestTest, EveryOperationCarriesTheSessionTokenAsItsWholeAuthorization) {
  ApolloFetchRequest<UsersQuery> users(client_, UsersQuery(0, 10),
                                       RefreshableCachePolicy::ignoreCache());
  // This fetch delivers on a background queue, which outcomeOf allows for by guarding the outcome
  // with a mutex while it runs the main loop.
  Result<UsersQuery::Data, NetworkError> published =
      outcomeOf(users.fetch(AnyScheduler(DispatchQueue("API"))));
  ASSERT_TRUE(published.isSuccess());
  EXPECT_GT(published.value().userList().total(), 0);
  // The policy ignores the cache, so this is a second request to the server. With the mutation
  // below it makes up the three entries counted at the end.
  EXPECT_EQ(users.fetchAsync().get().userList().total(), published.value().userList().total());

  ApolloPerformRequest<UpdateUserTaskCompletionMutation> complete(
      client_, UpdateUserTaskCompletionMutation(9001, true));
  auto value = complete.performAsync().get().updateUserTaskCompletion().value();
  ASSERT_TRUE(value.has_value());
  EXPECT_TRUE(value->isCompleted());

  nlohmann::json entries = standIn().requests("/graphql");
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& entry : entries) {
    // The header is the API host, a blank and the access token, with no scheme word such as
    // "Bearer" in front.
    EXPECT_EQ(entry["authorization"], session_.token());  // "eu1.vellomar.invalid <token>"
    EXPECT_EQ(entry["status"], 200);
  }
}

TEST_F(GraphQLRequestTest, ErrorsWithoutDataFailAndErrorsWithDataDoNot) {
  // A fault rule of an operation serves one request, so a new one is queued before each fetch. The
  // second fetch fails although the first brought data, which shows that it was not answered from
  // the store.
  ApolloFetchRequest<UsersQuery> users(client_, UsersQuery(0, 10),
                                       RefreshableCachePolicy::cacheDataElseFetch(true));
  standIn().addOperationFault("errors=with-data", "Users");
  EXPECT_TRUE(outcomeOf(users.fetch(AnyScheduler::main())).isSuccess());

  standIn().addOperationFault("errors=without-data", "Users");
  Result<UsersQuery::Data, NetworkError> published = outcomeOf(users.fetch(AnyScheduler::main()));
  ASSERT_TRUE(published.isFailure());
  ASSERT_EQ(published.error().kind(), NetworkError::Case::other);
  // A publisher can fail with a NetworkError only, so the GraphQLError travels inside `other` as
  // an exception pointer and has to be rethrown to see its type.
  EXPECT_THROW(std::rethrow_exception(published.error().as<NetworkError::Other>()->error),
               GraphQLError);

  standIn().addOperationFault("errors=without-data", "Users");
  EXPECT_THROW(users.fetchAsync().get(), GraphQLError);
}

TEST_F(GraphQLRequestTest, AnHTTPFailureOfTheClientIsPrintedAndWrapped) {
  // A 503 stays wrapped in `other` here, whereas an APIRequest turns the same status into
  // serverError.
  standIn().addOperationFault("status=503", "Users");
  ApolloFetchRequest<UsersQuery> users(client_, UsersQuery(0, 10),
                                       RefreshableCachePolicy::ignoreCache());
  testing::internal::CaptureStdout();
  Result<UsersQuery::Data, NetworkError> published = outcomeOf(users.fetch(AnyScheduler::main()));
  std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(published.isFailure());
  EXPECT_EQ(published.error().kind(), NetworkError::Case::other);
  EXPECT_EQ(printed.rfind("Request error ", 0), 0u);
  // The printed text may describe the failed request but must not contain the access token.
  EXPECT_EQ(printed.find(*session_.accessToken()), std::string::npos);
}

}  // namespace
