/*
 * Runs the session bootstrap behind sign-in and token refresh: a token answer becomes a `DataAPI`,
 * registering it builds the GraphQL client, and that client then loads the current user, who is
 * published on the main queue. Registration has to come before any query, because a query without
 * a client fails with the no-session error. Publisher and awaitable forms follow the same steps
 * but differ in retries and in how failures surface. `mutex_` guards the session, client and
 * handlers for short reads and writes, while `registrationMutex_` keeps whole registrations from
 * interleaving.
 */
#include "VellomarMobile/Controllers/API/APIController.h"

#include <utility>

#include "Platform/Reactive/PublisherErrors.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarAPI/Sources/Operations/Queries/CurrentUserQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/UsersQuery.graphql.h"
#include "VellomarMobile/Controllers/API/APIControllerQueries.h"
#include "VellomarMobile/Controllers/API/ApolloController.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/API/SessionNotKeptError.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/APIRequest.h"
#include "VellomarMobile/Networking/MagicLinkSigninResource.h"
#include "VellomarMobile/Networking/TokenEndpointResources.h"
#include "VellomarMobile/Networking/URLSessions.h"

using VellomarAPI::CurrentUserQuery;

namespace {

// Subscribes to `publisher` now and keeps its one outcome for every
// subscriber, also a late one, as the facade's other GraphQL publishers do.
// The subscription keeps itself until the outcome has arrived.
template <class Output>
AnyPublisher<Output, NetworkError> apiControllerStartedNow(
    const AnyPublisher<Output, NetworkError>& publisher) {
  using Outcome = Result<Output, NetworkError>;
  return Future<Output, NetworkError>([&](typename Future<Output, NetworkError>::Promise promise) {
    // The handle is allocated before `sink` is called so that the completion closure can hold it.
    // Without that capture the cancellable would be destroyed at the end of this closure, which
    // cancels the subscription before an outcome arrives.
    auto subscription = std::make_shared<AnyCancellable>();
    *subscription = publisher.sink(
        [promise, subscription](const Subscribers::Completion<NetworkError>& completion) {
          // A normal finish needs no action here: the value comes before it and has already
          // fulfilled the promise.
          if (completion.isFailure()) promise(Outcome::failure(completion.error()));
        },
        [promise](const Output& value) { promise(Outcome::success(value)); });
  });
}

}  // namespace

APIController::APIController(ControllerDependencies dependencies,
                             std::shared_ptr<URLSession> session,
                             std::optional<AnySchedulerOf<DispatchQueue>> queue,
                             AuthenticationAPI authAPI)
    : dependencies_(std::move(dependencies)),
      session_(session ? std::move(session) : NamedSessions::apiSession()),
      queue_(queue ? std::move(*queue) : NamedQueues::apiQueue()),
      authAPI_(std::move(authAPI)) {
  // No lock is needed while the object is still being built. The virtual accessor resolves to this
  // class's version inside the constructor, so a subclass's override is not consulted. `apollo_`
  // stays null even when a stored session is found, so GraphQL calls fail until that session is
  // registered.
  dataAPI_ = keyChainController()->dataAPI<DataAPI>();
}

std::shared_ptr<KeyChainController> APIController::keyChainController() const {
  return dependencies_.get<HasKeyChainController>().keyChainController();
}

std::shared_ptr<LoggingController> APIController::loggingController() const {
  return dependencies_.get<HasLoggingController>().loggingController();
}

std::shared_ptr<DateController> APIController::dateController() const {
  return dependencies_.get<HasDateController>().dateController();
}

std::shared_ptr<ApolloController> APIController::apolloController() const {
  return dependencies_.get<HasApolloController>().apolloController();
}

std::shared_ptr<ImageController> APIController::imageController() const {
  return dependencies_.get<HasImageController>().imageController();
}

std::shared_ptr<DocumentController> APIController::documentController() const {
  return dependencies_.get<HasDocumentController>().documentController();
}

// Answers a copy taken under the lock, so a caller works on one consistent session even if another
// is registered meanwhile.
std::optional<DataAPI> APIController::dataAPI() const {
  std::lock_guard lock(mutex_);
  return dataAPI_;
}

// The returned pointer shares ownership: a request that has taken the client keeps it alive when a
// later registration replaces it.
std::shared_ptr<ApolloClient> APIController::apollo() const {
  std::lock_guard lock(mutex_);
  return apollo_;
}

void APIController::setOnLogout(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  onLogout_ = std::move(handler);
}

void APIController::setOnExit(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  onExit_ = std::move(handler);
}

// `registrationMutex_` is held throughout, while `mutex_` is taken only around the two member
// writes. The calls to other controllers therefore run without `mutex_`, and they may read
// `dataAPI()` without deadlocking. They must not register a session on the same thread, as neither
// mutex is recursive.
OSStatus APIController::registerDataAPI(const std::optional<DataAPI>& dataAPI) {
  // One registration at a time, so the session and its client always belong
  // together; the last one to register wins.
  std::lock_guard registration(registrationMutex_);
  {
    std::lock_guard lock(mutex_);
    dataAPI_ = dataAPI;
  }
  imageController()->registerDataAPI(dataAPI);
  documentController()->registerDataAPI(dataAPI);
  std::shared_ptr<ApolloClient> client;
  OSStatus stored = errSecSuccess;
  // Without a session `client` stays null and replaces the old one below, so later queries fail at
  // once instead of using the previous user's client.
  if (dataAPI) {
    // A failed store does not stop the registration: the client is still built and the status
    // handed back, and the caller decides whether to undo it, as the two load methods do.
    stored = keyChainController()->setDataAPI(dataAPI);
    client = apolloController()->createClient(*dataAPI);
  }
  std::lock_guard lock(mutex_);
  apollo_ = std::move(client);
  return stored;
}

void APIController::registerCurrentUser(const std::optional<CurrentUser>& user) {
  // Off the main thread the call is repeated on the main queue, where this test fails and the
  // assignment below runs. The weak pointer lets the facade go in the meantime; the user is then
  // dropped.
  if (!DispatchQueue::isMainThread()) {
    // Nothing waits for the main queue: the user is published there before
    // anything this thread sends to the main queue afterwards.
    std::weak_ptr<APIController> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, user] {
      if (auto self = weakSelf.lock()) self->registerCurrentUser(user);
    });
    return;
  }
  currentUser = user;
  // With no user the expression is false before the role is read, so a logout also switches the
  // corporate wording off.
  Translatable::isCorporate =
      user && user->user.organizationRole == VellomarAPI::OrganizationRole::corporate;
}

std::optional<DataAPI> APIController::sessionFrom(const std::string& userId,
                                                  const AuthenticationResponse& answer) const {
  DataAPI session = DataAPI::fromResponse(userId, answer, dateController()->now());
  // A missing host and an empty one are treated alike, so callers have one case to reject before
  // they register anything.
  if (!session.hostAPI() || session.hostAPI()->empty()) return std::nullopt;
  return session;
}

// Nothing is registered until the token answer arrives, so a failed token request leaves the
// present session untouched. The closure holds the facade weakly; once it is gone the chain ends
// with the ignored error instead of starting a load.
AnyPublisher<AuthenticatedUser, NetworkError> APIController::bootstrapPublisher(
    const AnyPublisher<AuthenticationResponse, NetworkError>& tokenAnswer,
    std::function<std::string()> userId) {
  std::weak_ptr<APIController> weakSelf = weak_from_this();
  return tokenAnswer.flatMap([weakSelf, userId](const AuthenticationResponse& answer)
                                 -> AnyPublisher<AuthenticatedUser, NetworkError> {
    auto self = weakSelf.lock();
    if (!self) return Fail<AuthenticatedUser, NetworkError>(NetworkError::ignored());
    std::optional<DataAPI> session = self->sessionFrom(userId(), answer);
    if (!session) {
      return Fail<AuthenticatedUser, NetworkError>(
          NetworkError::unparseable(200, "The token answer names no API host"));
    }
    return self->loadCurrentUserPublisher(*session);
  });
}

AnyPublisher<AuthenticatedUser, NetworkError> APIController::loginWithPasswordPublisher(
    const std::string& userId, const std::string& password) {
  auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
      authAPI_, PasswordSigninResource(userId, password));
  // The id is the one the user signed in with and cannot change during the request, so the closure
  // answers its captured copy. The refresh below has to look it up instead.
  return bootstrapPublisher(request->execute(session_, queue_), [userId] { return userId; });
}

Task<AuthenticatedUser> APIController::loginWithPasswordAsync(std::string userId,
                                                              std::string password) {
  // Holding `self` keeps the facade alive across the awaits, after which its members are used
  // again. The parameters are taken by value for the same reason: a reference could dangle once
  // the coroutine is suspended. `userId` is copied into the resource because it is needed again
  // for the session.
  auto self = shared_from_this();
  auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
      authAPI_, PasswordSigninResource(userId, std::move(password)));
  AuthenticationResponse answer = co_await request->executeAsync(session_);
  std::optional<DataAPI> session = sessionFrom(userId, answer);
  if (!session) throw NetworkError::unparseable(200, "The token answer names no API host");
  co_return co_await loadCurrentUserAsync(*session);
}

AnyPublisher<bool, NetworkError> APIController::requestMagicLinkPublisher(
    const std::string& userId) {
  auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
      authAPI_, MagicLinkSigninResource(userId));
  // The value of the answer is not looked at: an accepted request gives true, and a failed one
  // passes its NetworkError on, where the awaitable form gives false.
  return request->execute(session_, queue_).map([](bool) { return true; });
}

Task<bool> APIController::requestMagicLinkAsync(std::string userId) {
  auto self = shared_from_this();
  auto request = std::make_shared<APIRequest<MagicLinkSigninResource>>(
      authAPI_, MagicLinkSigninResource(std::move(userId)));
  // Whatever the request throws ends here, so a caller cannot tell a lost connection from a
  // refusal by the service.
  try {
    co_await request->executeAsync(session_);
  } catch (...) {
    co_return false;
  }
  co_return true;
}

AnyPublisher<AuthenticatedUser, NetworkError> APIController::refreshAPITokenPublisher() {
  std::optional<DataAPI> current = dataAPI();
  // Without a session there is no refresh token to send, so the publisher fails without a request.
  if (!current) return Fail<AuthenticatedUser, NetworkError>(noSessionNetworkError());
  auto request = std::make_shared<APIRequest<RefreshTokenResource>>(
      authAPI_, RefreshTokenResource(current->userId(), current->refreshToken()));
  std::weak_ptr<APIController> weakSelf = weak_from_this();
  std::string fallbackUserId = current->userId();
  // The user id is read when the answer arrives, so a session registered during the request
  // supplies it. If the session has been cleared by then, the id captured at the start is used.
  return bootstrapPublisher(request->execute(session_, queue_), [weakSelf, fallbackUserId] {
    auto self = weakSelf.lock();
    std::optional<DataAPI> session = self ? self->dataAPI() : std::nullopt;
    return session ? session->userId() : fallbackUserId;
  });
}

Task<AuthenticatedUser> APIController::refreshAPITokenAsync() {
  auto self = shared_from_this();
  std::optional<DataAPI> current = dataAPI();
  if (!current) throw noSessionNetworkError();
  auto request = std::make_shared<APIRequest<RefreshTokenResource>>(
      authAPI_, RefreshTokenResource(current->userId(), current->refreshToken()));
  AuthenticationResponse answer = co_await request->executeAsync(session_);
  // Read again after the await, as the session may have been replaced while the request ran; the
  // id from before serves when there is none now.
  std::optional<DataAPI> now = dataAPI();
  std::optional<DataAPI> session = sessionFrom(now ? now->userId() : current->userId(), answer);
  if (!session) throw NetworkError::unparseable(200, "The token answer names no API host");
  co_return co_await loadCurrentUserAsync(*session);
}

// Registering none leaves the keychain as it is, so the stored session has to be removed by a step
// of its own. The type is spelled out because `std::nullopt` gives nothing to deduce it from.
void APIController::exit() {
  registerDataAPI(std::nullopt);
  // Leaving for the sign-in screen ends the session on this device: its
  // access and refresh tokens are not kept.
  keyChainController()->setDataAPI<DataAPI>(std::nullopt);
  // The handler is copied under the lock and called after its release, so it can use the facade,
  // or install another handler, without deadlocking on `mutex_`.
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    handler = onExit_;
  }
  if (handler) handler();
}

void APIController::logout() {
  // Called off the main thread, this only queues the change, so the handler below may still see
  // the old user. Anything the handler sends to the main queue runs after the change.
  registerCurrentUser(std::nullopt);
  std::function<void()> handler;
  {
    std::lock_guard lock(mutex_);
    handler = onLogout_;
  }
  if (handler) handler();
}

CurrentUserQuery APIController::currentUserQuery() const {
  // The local pointer keeps the date service alive while `calendar` refers into it. The five
  // arguments are made by the same function, so two of them swapped would still compile; their
  // order has to match the query's.
  std::shared_ptr<DateController> dates = dateController();
  const Calendar& calendar = dates->calendar;
  return CurrentUserQuery(toIsoString(dates->today()),
                          toIsoString(nextDay(dates->today(), calendar)),
                          toIsoString(monthStart(dates->today(), calendar)),
                          toIsoString(monthEnd(dates->today(), calendar)),
                          toIsoString(nextMonthStart(dates->today(), calendar)));
}

// The session is registered when this is called, not when somebody subscribes, and so is in place
// even if the result is ignored.
AnyPublisher<AuthenticatedUser, NetworkError> APIController::loadCurrentUserPublisher(
    const DataAPI& dataAPI) {
  // The undo also takes the session back from the image and document controllers, which received
  // it before the keychain was tried. `stored` still holds the first call's status, which is the
  // one reported.
  if (const OSStatus stored = registerDataAPI(dataAPI); stored != errSecSuccess) {
    // A session the keychain did not keep is not kept here either.
    registerDataAPI(std::nullopt);
    return Fail<AuthenticatedUser, NetworkError>(sessionNotKeptNetworkError(stored));
  }
  std::shared_ptr<ApolloClient> client = apollo();
  // Another thread may have cleared the session since it was registered, which leaves no client
  // here.
  if (!client) return Fail<AuthenticatedUser, NetworkError>(noSessionNetworkError());
  AnyGraphQLOperation query = anyOperation(currentUserQuery());
  CachePolicy cachePolicy = RefreshableCachePolicy::ignoreCache().apolloPolicy();
  // Every subscription to the deferred fetch sends the query afresh, so the
  // retry sends a failed first attempt once more.
  AnyPublisher<DataDict, NetworkError> attempts =
      Deferred([client, query, cachePolicy, queue = queue_] {
        // The publisher made here keeps its outcome, so retrying it without the deferral would
        // only repeat the same failure. The query is built once outside, so both attempts ask for
        // the same days.
        return fetchAnswer(client, query, queue, cachePolicy);
      }).retry(1);
  std::weak_ptr<APIController> weakSelf = weak_from_this();
  // Reading the answer also registers the user, before the record is delivered. If the facade is
  // gone the record is still delivered, but no user is published. The user is copied for the
  // registration first and moved into the record last.
  AnswerReader<AuthenticatedUser> read = [weakSelf, dataAPI](const DataDict& answer) {
    CurrentUser user = CurrentUser::from(CurrentUserQuery::Data(answer).currentUser());
    if (auto self = weakSelf.lock()) self->registerCurrentUser(user);
    return AuthenticatedUser{dataAPI, std::move(user)};
  };
  // The retry sits inside `attempts` and the reading outside it, so an answer that arrives but
  // cannot be read is not asked for again. Starting the chain once also means the user is
  // registered once, however many subscribers there are.
  return apiControllerStartedNow(recordPublisher(attempts, std::move(read)));
}

Task<AuthenticatedUser> APIController::loadCurrentUserAsync(DataAPI dataAPI) {
  auto self = shared_from_this();
  if (const OSStatus stored = registerDataAPI(dataAPI); stored != errSecSuccess) {
    registerDataAPI(std::nullopt);
    throw sessionNotKeptNetworkError(stored);
  }
  std::shared_ptr<ApolloClient> client = apollo();
  if (!client) throw noSessionNetworkError();
  // There is no retry here: the first failure leaves the coroutine as an exception, with the
  // session still registered but no new user published.
  CurrentUserQuery::Data data(
      co_await fetchAnswer(std::move(client), anyOperation(currentUserQuery()),
                           RefreshableCachePolicy::ignoreCache().apolloPolicy()));
  CurrentUser user = CurrentUser::from(data.currentUser());
  registerCurrentUser(user);
  co_return AuthenticatedUser{std::move(dataAPI), std::move(user)};
}

// A missing client is reported through the publisher, so callers handle it in the same place as a
// failed request.
AnyPublisher<DataDict, NetworkError> APIController::answerPublisher(
    AnyGraphQLOperation query, RefreshableCachePolicy cachePolicy) {
  std::shared_ptr<ApolloClient> client = apollo();
  if (!client) return Fail<DataDict, NetworkError>(noSessionNetworkError());
  return fetchAnswer(client, std::move(query), queue_, cachePolicy.apolloPolicy());
}

Task<DataDict> APIController::answerAsync(AnyGraphQLOperation query,
                                          RefreshableCachePolicy cachePolicy) {
  // The client is taken before the await and nothing of the facade is used after it, so no `self`
  // is held. The facade does have to live until the coroutine has run this far.
  std::shared_ptr<ApolloClient> client = apollo();
  if (!client) throw noSessionNetworkError();
  co_return co_await fetchAnswer(std::move(client), std::move(query), cachePolicy.apolloPolicy());
}

// The offset and limit go into the query unchanged; the overload without them asks for offset 0
// and limit 1000. The awaitable form below repeats the query, policy and mapping, so a change to
// one belongs in both.
AnyPublisher<UserList, NetworkError> APIController::usersPublisher(int offset, int limit,
                                                                   bool isRefresh) {
  return queryPublisher(
      VellomarAPI::UsersQuery(offset, limit), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
      [](const VellomarAPI::UsersQuery::Data& data) { return UserList::from(data.userList()); });
}

Task<UserList> APIController::usersAsync(int offset, int limit, bool isRefresh) {
  return queryAsync(
      VellomarAPI::UsersQuery(offset, limit), RefreshableCachePolicy::cacheDataAndFetch(isRefresh),
      [](const VellomarAPI::UsersQuery::Data& data) { return UserList::from(data.userList()); });
}
