/*
 * Follows the controller's session from sign-in through refresh, logout and exit, and covers the
 * users query and magic link requests beside it. A sign-in is a chain: the token request, storing
 * the session in the keychain, registering it, which builds the Apollo client and informs the
 * image and document controllers, and last the current-user query. Several tests break the chain
 * at one link, with a planted fault, a wrong password or a refusing keychain, and check what has
 * been kept up to there. The session lives both in the controller and in the keychain, so the
 * tests look at the two separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FacadeServiceTest.h"
#include "Platform/GraphQL/ApolloClient.h"
#include "ServiceTest.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/API/NoSessionError.h"
#include "VellomarMobile/Controllers/API/SessionNotKeptError.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLSessions.h"

namespace {

using Json = nlohmann::json;

// Expires every access token the stand-in has issued so far.
void expireAccessTokens(const StandIn& standIn) {
  URLSessionConfiguration configuration = URLSessionConfiguration::ephemeral();
  configuration.additionalTrustedCertificatesFile = standIn.caFile();
  auto session = std::make_shared<URLSession>(configuration);
  URLRequest request(standIn.url("/__stand-in/tokens/expire"));
  request.httpMethod = "POST";
  request.setValue("application/json", "Content-Type");
  request.httpBody = Data::fromString(Json{{"which", "access"}}.dump());
  // The call waits in get() until the answer is there, so the tokens have expired by the time the
  // function returns.
  auto task = Task<DataTaskResult>::detached([session, request] { return session->data(request); });
  // The cast gives null for a response that is not HTTP, which is why the pointer is tested before
  // the status.
  auto response = std::dynamic_pointer_cast<HTTPURLResponse>(task.get().second);
  ASSERT_TRUE(response && response->statusCode() == 200);
}

class APIControllerTest : public FacadeServiceTest {
 protected:
  // Reads the keychain and not the controller's copy, so it shows what a later start would find.
  std::optional<DataAPI> storedSession() { return root_->keyChainController()->dataAPI<DataAPI>(); }
};

TEST_F(APIControllerTest, StartsFromTheStoredSessionWithoutAClientOrRequest) {
  DataAPI stored("u", "a", "h", "i", "h a", Date(5), 60, "r");
  // The session is in the keychain before this test first asks the controller for anything, since
  // the controller takes its starting session from there.
  root_->keyChainController()->setDataAPI<DataAPI>(stored);

  EXPECT_EQ(api()->dataAPI(), stored);
  // A session that was merely loaded brings no client with it; the client comes with a
  // registration.
  EXPECT_EQ(api()->apollo(), nullptr);
  EXPECT_FALSE(api()->currentUser.get());
  EXPECT_EQ(root_->imageController()->dataAPI(), stored);
  EXPECT_TRUE(standIn().requests().empty());
}

TEST_F(APIControllerTest, PasswordSignInStoresTheSessionAndLoadsTheCurrentUser) {
  // Lower bound for the session's creation time, so it has to be taken before the sign-in starts.
  const Date before = Date::now();
  auto outcome = signIn();
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
  const AuthenticatedUser& signedIn = outcome.value();

  // The session of the token answer, registered everywhere.
  EXPECT_EQ(signedIn.dataAPI.userId(), standIn().user());
  EXPECT_EQ(signedIn.dataAPI.hostAPI(), "eu1.vellomar.invalid");
  // The token is the host, a space and the access token: host "h" and access token "a" give "h a".
  EXPECT_EQ(signedIn.dataAPI.token(), "eu1.vellomar.invalid " + *signedIn.dataAPI.accessToken());
  EXPECT_GE(signedIn.dataAPI.createdAt(), before);
  EXPECT_EQ(storedSession(), signedIn.dataAPI);
  EXPECT_EQ(api()->dataAPI(), signedIn.dataAPI);
  EXPECT_NE(api()->apollo(), nullptr);
  EXPECT_EQ(root_->imageController()->dataAPI(), signedIn.dataAPI);
  EXPECT_EQ(root_->documentController()->dataAPI(), signedIn.dataAPI);

  // The current-user query carries the session token and the dashboard
  // dates of today, sent as UTC texts.
  Json queries = graphQL("CurrentUser");
  ASSERT_EQ(queries.size(), 1u);
  // The authorization is the whole token text with the host in front, not the bare access token.
  EXPECT_EQ(queries[0]["authorization"], signedIn.dataAPI.token());
  auto dates = root_->dateController();
  const Date today = dates->today();
  // The days are worked out in the date controller's calendar before they become UTC texts. With
  // today on 15 March, nextDay is the 16th, monthStart 1 March and nextMonthStart 1 April.
  const Json expected = {{"today", toIsoString(today)},
                         {"nextDay", toIsoString(nextDay(today, dates->calendar))},
                         {"monthStart", toIsoString(monthStart(today, dates->calendar))},
                         {"monthEnd", toIsoString(monthEnd(today, dates->calendar))},
                         {"nextMonthStart", toIsoString(nextMonthStart(today, dates->calendar))}};
  EXPECT_EQ(queries[0]["variables"], expected);

  // The user is published, with the plain wording of an agency.
  EXPECT_EQ(signedIn.currentUser.user.id, 101);
  ASSERT_TRUE(api()->currentUser.get());
  EXPECT_EQ(api()->currentUser.get()->user.id, 101);
  // The flag is static and shared by the whole process, so a sign-in has to set it in both
  // directions.
  EXPECT_FALSE(Translatable::isCorporate);
}

TEST_F(APIControllerTest, CorporateWordingFollowsTheOrganisationRole) {
  bool loggedOut = false;
  api()->setOnLogout([&] { loggedOut = true; });
  ASSERT_TRUE(signIn("jamie.ortega@northwind.example", "Northwind-Corp-2024").isSuccess());
  EXPECT_TRUE(Translatable::isCorporate);

  // Signing in with the agency account on top of the corporate session must turn the wording back
  // without a logout in between.
  ASSERT_TRUE(signIn().isSuccess());
  EXPECT_FALSE(Translatable::isCorporate);

  // A corporate session again, so that the logout below has a set flag to clear.
  ASSERT_TRUE(signIn("jamie.ortega@northwind.example", "Northwind-Corp-2024").isSuccess());
  const std::optional<DataAPI> session = api()->dataAPI();
  api()->logout();
  // Logout clears the user and the wording; the session stays for the PIN pad.
  EXPECT_TRUE(loggedOut);
  EXPECT_FALSE(api()->currentUser.get());
  EXPECT_FALSE(Translatable::isCorporate);
  EXPECT_EQ(api()->dataAPI(), session);
  EXPECT_NE(api()->apollo(), nullptr);
  EXPECT_EQ(storedSession(), session);
}

TEST_F(APIControllerTest, AFailedFirstCurrentUserAttemptIsSentAgain) {
  // The fault hits the first current-user query and is then used up, so the second attempt gets a
  // proper answer.
  standIn().addOperationFault("status=503", "CurrentUser");
  auto outcome = signIn();
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
  Json queries = graphQL("CurrentUser");
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(queries[0]["status"], 503);
  EXPECT_EQ(queries[1]["status"], 200);
  // The repeat asks for the same dates as the first attempt.
  EXPECT_EQ(queries[1]["variables"], queries[0]["variables"]);
}

TEST_F(APIControllerTest, TwoFailedAttemptsFailButKeepTheNewSession) {
  // The faults are used in the order they were planted, 503 first and then 500. The differing
  // numbers show below which of the two failures reaches the caller.
  standIn().addOperationFault("status=503", "CurrentUser");
  standIn().addOperationFault("status=500", "CurrentUser");
  auto outcome = signIn();
  ASSERT_TRUE(outcome.isFailure());
  // The second failure goes on: the GraphQL transport reports the status
  // as its own error.
  ASSERT_EQ(outcome.error().kind(), NetworkError::Case::other);
  EXPECT_NE(localizedDescription(outcome.error().as<NetworkError::Other>()->error).find("500"),
            std::string::npos);
  EXPECT_EQ(graphQL("CurrentUser").size(), 2u);
  // The session is stored before the user is asked for, so a failure of that query does not undo
  // it.
  ASSERT_TRUE(storedSession());
  EXPECT_EQ(storedSession()->userId(), standIn().user());
  EXPECT_FALSE(api()->currentUser.get());
}

TEST_F(APIControllerTest, TheAsyncLoadMakesOneAttempt) {
  standIn().addOperationFault("status=503", "CurrentUser");
  // The client's own error reaches the caller unchanged.
  EXPECT_ANY_THROW(api()->loginWithPasswordAsync(standIn().user(), standIn().password()).get());
  EXPECT_EQ(graphQL("CurrentUser").size(), 1u);
  EXPECT_TRUE(storedSession());

  auto second = outcomeOf(api()->loginWithPasswordAsync(standIn().user(), standIn().password()));
  ASSERT_TRUE(second.isSuccess()) << second.error().what();
  // Without this the user may not have been published yet, and the dereference below needs one.
  testsupport::drainMainLoop();  // the user is published on the main queue
  EXPECT_EQ(storedSession(), second.value().dataAPI);
  EXPECT_EQ(api()->currentUser.get()->user.id, 101);
}

// A keychain that refuses every store, as a locked keyring or a dismissed
// prompt does.
class RefusingKeychain final : public Keychain {
 public:
  explicit RefusingKeychain(OSStatus refusal) : refusal_(refusal) {}
  OSStatus copyMatching(const KeychainItemQuery&, Data&) override { return errSecItemNotFound; }
  // Reports a missing item and not the refusal, so the refusal comes from add, the call that would
  // create the item.
  OSStatus update(const KeychainItemQuery&, const Data&) override { return errSecItemNotFound; }
  OSStatus add(const KeychainItemQuery&, const Data&) override { return refusal_; }
  OSStatus deleteItem(const KeychainItemQuery&) override { return errSecItemNotFound; }

 private:
  OSStatus refusal_;
};

// A session the keychain does not keep is not kept: the sign-in fails with
// the keychain's answer and nothing is registered or asked of the service.
TEST_F(APIControllerTest, ASessionTheKeychainRefusesEndsTheSignIn) {
  for (const OSStatus refusal : {errSecUserCanceled, errSecInteractionNotAllowed}) {
    SCOPED_TRACE(refusal);
    // The refusing keychain has to be in the root before the sign-in, which stores its session
    // through it.
    root_->keyChain = std::make_shared<KeyChainController>(
        "vellomar.tests", std::make_shared<RefusingKeychain>(refusal));
    testing::internal::CaptureStdout();
    auto outcome = signIn();
    auto awaited = outcomeOf(api()->loginWithPasswordAsync(standIn().user(), standIn().password()));
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(outcome.isFailure());
    ASSERT_TRUE(awaited.isFailure());
    for (const NetworkError& error : {outcome.error(), awaited.error()}) {
      const auto* other = error.as<NetworkError::Other>();
      // The pointer is checked because rethrowing an empty exception pointer is undefined
      // behaviour.
      ASSERT_TRUE(other && other->error);
      try {
        // Caught by hand and not with EXPECT_THROW, because the status inside the exception has to
        // be compared too.
        std::rethrow_exception(other->error);
      } catch (const SessionNotKeptError& notKept) {
        EXPECT_EQ(notKept.status, refusal);
      } catch (...) {
        ADD_FAILURE() << "another error";
      }
    }
    EXPECT_FALSE(api()->dataAPI());
    EXPECT_EQ(api()->apollo(), nullptr);
    // The token request did succeed, but the chain ends at the keychain, so the user is not asked
    // for.
    EXPECT_TRUE(graphQL("CurrentUser").empty());
  }
}

TEST_F(APIControllerTest, AWrongPasswordChangesNothing) {
  auto outcome = signIn(standIn().user(), "wrong");
  ASSERT_TRUE(outcome.isFailure());
  // The service refuses the grant (400 invalid_grant): the credentials are wrong.
  EXPECT_EQ(outcome.error().kind(), NetworkError::Case::unauthorized);
  EXPECT_FALSE(storedSession());
  // The chain stops at its first link, so there is nothing stored, registered or queried.
  EXPECT_FALSE(api()->dataAPI());
  EXPECT_EQ(api()->apollo(), nullptr);
  EXPECT_TRUE(graphQL("CurrentUser").empty());
}

TEST_F(APIControllerTest, TheSignInPublisherIsCold) {
  auto publisher = api()->loginWithPasswordPublisher(standIn().user(), standIn().password());
  // Building the publisher sends nothing. Each subscription below then makes its own token
  // request, which gives two.
  EXPECT_TRUE(standIn().requests("/connect/token").empty());
  ASSERT_TRUE(outcomeOf(publisher).isSuccess());
  ASSERT_TRUE(outcomeOf(publisher).isSuccess());
  EXPECT_EQ(standIn().requests("/connect/token").size(), 2u);
}

TEST_F(APIControllerTest, AnExpiredAccessTokenIsRefreshed) {
  auto first = signIn();
  ASSERT_TRUE(first.isSuccess());
  // The tokens expire on the service's side alone. The controller still holds its session and
  // sends it, which leads to the 401 below.
  expireAccessTokens(standIn());

  // The controller does not refresh by itself here: the request fails, and the caller has to ask
  // for a refresh.
  ASSERT_TRUE(outcomeOf(api()->usersPublisher(true)).isFailure());
  EXPECT_EQ(graphQL("Users").back()["status"], 401);

  auto refreshed = outcomeOf(api()->refreshAPITokenPublisher());
  ASSERT_TRUE(refreshed.isSuccess()) << refreshed.error().what();
  const DataAPI& session = refreshed.value().dataAPI;
  EXPECT_EQ(session.userId(), first.value().dataAPI.userId());
  EXPECT_NE(session.accessToken(), first.value().dataAPI.accessToken());
  EXPECT_NE(session.refreshToken(), first.value().dataAPI.refreshToken());
  // The new session must replace the old one in the keychain too, as a refresh token that has been
  // used is of no further use.
  EXPECT_EQ(storedSession(), session);
  // The sign-in made a token request as well, so the refresh is the last one in the log.
  Json form = standIn().requests("/connect/token").back()["form"];
  EXPECT_EQ(form["grant_type"], "refresh_token");
  EXPECT_EQ(form["username"], standIn().user());

  auto users = outcomeOf(api()->usersPublisher(true));
  ASSERT_TRUE(users.isSuccess()) << users.error().what();
  // The client must send the new token after the refresh, not the one it was first built with.
  EXPECT_EQ(graphQL("Users").back()["authorization"], session.token());

  // The refresh token is used once; the async refresh uses the new one.
  auto again = outcomeOf(api()->refreshAPITokenAsync());
  ASSERT_TRUE(again.isSuccess()) << again.error().what();
  EXPECT_EQ(storedSession(), again.value().dataAPI);
}

TEST_F(APIControllerTest, UsersArriveAsOnePageWithTheDefaultPaging) {
  ASSERT_TRUE(signIn().isSuccess());
  auto users = outcomeOf(api()->usersPublisher(false));
  ASSERT_TRUE(users.isSuccess()) << users.error().what();
  EXPECT_EQ(graphQL("Users").back()["variables"], (Json{{"offset", 0}, {"limit", 1000}}));
  EXPECT_EQ(users.value().offset, 0);
  // All users fit into the first page of 1000, so the total equals the number of items.
  EXPECT_EQ(users.value().total, static_cast<std::int64_t>(users.value().items.size()));
  ASSERT_FALSE(users.value().items.empty());
  EXPECT_EQ(users.value().items.front().id, 101);

  auto page = outcomeOf(api()->usersAsync(1, 2, true));
  ASSERT_TRUE(page.isSuccess());
  EXPECT_EQ(page.value().items.size(), 2u);
  // Offset 1 skips the first user, so this page begins with the second one of the full list.
  EXPECT_EQ(page.value().items.front().id, users.value().items[1].id);
}

TEST_F(APIControllerTest, AGraphQLPublisherIsSentAtOnceAndShared) {
  ASSERT_TRUE(signIn().isSuccess());
  auto publisher = api()->usersPublisher(true);
  // Nobody has subscribed yet, in contrast to the sign-in publisher, and still the request
  // arrives.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return graphQL("Users").size() == 1; }));
  auto first = outcomeOf(publisher);
  auto second = outcomeOf(publisher);
  ASSERT_TRUE(first.isSuccess() && second.isSuccess());
  EXPECT_EQ(first.value().items.size(), second.value().items.size());
  // Both subscribers got the answer of the one request; subscribing sent no other.
  EXPECT_EQ(graphQL("Users").size(), 1u);
}

TEST_F(APIControllerTest, RecordsArriveOnTheFacadeQueueWithoutTheMainQueue) {
  ASSERT_TRUE(signIn().isSuccess());
  std::optional<std::string> deliveredOn;
  DispatchSemaphore done(0);
  AnyCancellable subscription = api()->usersPublisher(true).sink(
      [&](const Subscribers::Completion<NetworkError>&) { done.signal(); },
      [&](const UserList&) {
        // An empty label stands for a delivery outside any dispatch queue, which keeps it apart
        // from no delivery at all.
        deliveredOn = DispatchQueue::current() ? DispatchQueue::current()->label() : "";
      });
  // The main loop does not turn meanwhile: the answer is parsed, checked and
  // stored on the client's queues and mapped on the facade's.
  ASSERT_TRUE(done.wait(SchedulerStride::seconds(30)));
  EXPECT_EQ(deliveredOn, "API");
}

TEST_F(APIControllerTest, WithoutASessionOperationsFailWithoutARequest) {
  auto publisherOutcome = outcomeOf(api()->usersPublisher(true));
  auto asyncOutcome = outcomeOf(api()->usersAsync(true));
  auto refresh = outcomeOf(api()->refreshAPITokenPublisher());
  // Covers the refresh as well, which cannot do without a session because the refresh token is
  // part of it.
  for (const auto* error : {&publisherOutcome.error(), &asyncOutcome.error(), &refresh.error()}) {
    ASSERT_EQ(error->kind(), NetworkError::Case::other);
    EXPECT_THROW(std::rethrow_exception(error->as<NetworkError::Other>()->error), NoSessionError);
  }
  EXPECT_TRUE(standIn().requests().empty());
}

TEST_F(APIControllerTest, ExitForgetsTheSessionEverywhereButKeepsTheUser) {
  ASSERT_TRUE(signIn().isSuccess());
  bool exited = false;
  // The check inside the callback fixes the order: the session is already gone when the exit
  // handler runs.
  api()->setOnExit([&] {
    exited = true;
    EXPECT_FALSE(api()->dataAPI());
  });
  // The opposite of logout, which clears the user and keeps the session: exit drops the session
  // here, in both other controllers and in the keychain, but leaves the user.
  api()->exit();
  EXPECT_TRUE(exited);
  EXPECT_EQ(api()->apollo(), nullptr);
  EXPECT_FALSE(root_->imageController()->dataAPI());
  EXPECT_FALSE(root_->documentController()->dataAPI());
  // No access or refresh token stays on the device.
  EXPECT_FALSE(storedSession());
  EXPECT_TRUE(api()->currentUser.get());
}

TEST_F(APIControllerTest, RegisteringNoSessionLeavesTheKeychainAlone) {
  ASSERT_TRUE(signIn().isSuccess());
  const std::optional<DataAPI> session = storedSession();
  // Drops the session and the client in memory. The keychain entry stays, unlike after exit, so a
  // later start could still find it.
  api()->registerDataAPI(std::nullopt);
  EXPECT_FALSE(api()->dataAPI());
  EXPECT_EQ(api()->apollo(), nullptr);
  EXPECT_EQ(storedSession(), session);
}

TEST_F(APIControllerTest, EachRegistrationBuildsAClientWithAnEmptyStore) {
  auto signedIn = signIn();
  ASSERT_TRUE(signedIn.isSuccess());
  auto firstClient = api()->apollo();
  ASSERT_TRUE(outcomeOf(api()->usersPublisher(true)).isSuccess());
  // The users answer has filled the first client's store, so the empty store below really belongs
  // to a new client.
  EXPECT_FALSE(firstClient->store()->keys().empty());

  // Even the same session registered a second time gives a new client, so answers stored before do
  // not carry over.
  api()->registerDataAPI(signedIn.value().dataAPI);
  ASSERT_NE(api()->apollo(), firstClient);
  EXPECT_TRUE(api()->apollo()->store()->keys().empty());
}

TEST_F(APIControllerTest, MagicLinkRequestsReportAcceptance) {
  auto accepted = outcomeOf(api()->requestMagicLinkPublisher(standIn().user()));
  ASSERT_TRUE(accepted.isSuccess());
  EXPECT_TRUE(accepted.value());
  EXPECT_TRUE(api()->requestMagicLinkAsync(standIn().user()).get());

  // Planted for two requests, one for the publisher and one for the async call below.
  standIn().addFault("status=500", "/connect/passwordless", 2);
  auto refused = outcomeOf(api()->requestMagicLinkPublisher(standIn().user()));
  ASSERT_TRUE(refused.isFailure());
  EXPECT_EQ(refused.error().kind(), NetworkError::Case::serverError);
  // The async form has no error to show: where the publisher fails with serverError, it just
  // answers false.
  EXPECT_FALSE(api()->requestMagicLinkAsync(standIn().user()).get());
  // Asking for a magic link does not sign anybody in, so the keychain stays empty even after the
  // accepted requests.
  EXPECT_FALSE(storedSession());
}

}  // namespace
