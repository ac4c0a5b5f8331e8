#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "ServiceTest.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/API/ImageCache.h"
#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"

namespace {

// Each call makes a new object, and the cache tests compare pointers, so a match means the very
// image that was stored.
std::shared_ptr<UIImage> sampleImage() {
  return UIGraphicsImageRenderer(CGSize{2, 2}).image([](auto& context) {
    context.fill(context.bounds());
  });
}

TEST(TemporaryImageCacheTest, AnEntryExpiresAfterSevenDaysButStaysStored) {
  Date now(1000);
  // The clock captures `now` by reference, so assigning to `now` moves the cache's time without
  // waiting. Stored at 1000, the entry is still returned at exactly 1000 + `maxCachePeriod` and is
  // gone one step later.
  TemporaryImageCache cache(52428800, 100, [&] { return now; });
  auto image = sampleImage();
  cache.setImage("a", image);
  now = now + TemporaryImageCache::maxCachePeriod;
  EXPECT_EQ(cache.image("a"), image);
  now = now + 1;
  EXPECT_EQ(cache.image("a"), nullptr);
  // Expiry is judged on reading: the stale entry yields null but still counts.
  EXPECT_EQ(cache.count(), 1u);
  cache.setImage("a", image);  // a fresh write counts from now
  EXPECT_EQ(cache.image("a"), image);
}

TEST(TemporaryImageCacheTest, RemovalAndTheCountLimit) {
  TemporaryImageCache cache(10, 2);
  EXPECT_EQ(cache.totalCostLimit(), 10);
  EXPECT_EQ(cache.countLimit(), 2);
  TemporaryImageCache shared = cache;  // copies share one store
  // With a count limit of 2, storing a, b and c pushes out a, the oldest, and leaves two entries.
  for (const char* key : {"a", "b", "c"}) cache.setImage(key, sampleImage());
  EXPECT_EQ(shared.count(), 2u);
  EXPECT_EQ(shared.image("a"), nullptr);
  // Storing null removes the key. The count of 0 after c is removed holds only because b left no
  // empty entry behind.
  cache.setImage("b", nullptr);
  EXPECT_EQ(cache.image("b"), nullptr);
  cache.removeSingleObject("c");
  EXPECT_EQ(cache.count(), 0u);
  // Gives `destroyCache()` something to clear; the result is read through the copy, which must see
  // it too.
  cache.setImage("d", sampleImage());
  cache.destroyCache();
  EXPECT_EQ(shared.count(), 0u);
}

TEST(LoginFailureTest, CarriesTheCaseCodeAndText) {
  struct Case {
    NetworkError error;
    LoginFailure::Case kind;
    std::int64_t code;
    std::string text;
  };
  // The code is 0 for kinds that carry no number, and the text is empty where there is none. For
  // `other` the text comes from the wrapped exception, here "boom".
  const std::vector<Case> cases = {
      {NetworkError::badRequest(400, "invalid_grant"), LoginFailure::Case::badRequest, 400,
       "invalid_grant"},
      {NetworkError::redirect(302, "https://x.example/"), LoginFailure::Case::redirect, 302,
       "https://x.example/"},
      {NetworkError::invalidResponse(12), LoginFailure::Case::invalidResponse, 12, ""},
      {NetworkError::timeout(), LoginFailure::Case::timeout, 0, ""},
      {NetworkError::other(std::make_exception_ptr(std::runtime_error("boom"))),
       LoginFailure::Case::other, 0, "boom"},
  };
  for (const Case& c : cases) {
    LoginFailure failure = loginFailure(c.error);
    EXPECT_EQ(failure.kind, c.kind) << c.error.what();
    EXPECT_EQ(failure.code, c.code) << c.error.what();
    EXPECT_EQ(failure.text, c.text) << c.error.what();
  }
}

class LoadingTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A skip raised in the base `SetUp()` only leaves that function, so this one has to stop by
    // itself. `root_` then stays null, which `TearDown()` checks because it runs after a skip as
    // well.
    if (IsSkipped()) return;
    root_ = std::make_shared<FakeRoot>();
    // The session is kept but not registered with any controller, so a test can first check what
    // happens without one.
    session_ = signIn();
  }
  void TearDown() override {
    if (root_) root_->tearDown();
    ServiceTest::TearDown();
  }

  std::shared_ptr<FakeRoot> root_;
  DataAPI session_;
};

TEST_F(LoadingTest, ImagesAreCachedByThePublisherOnly) {
  auto images = root_->imageController();
  URL avatar = standIn().url("/v2/avatars/users/101.png");
  auto withoutSession = outcomeOf(images->loadImagePublisher(avatar));
  ASSERT_TRUE(withoutSession.isFailure());
  EXPECT_EQ(withoutSession.error().kind(), NetworkError::Case::other);

  images->registerDataAPI(session_);
  auto loaded = outcomeOf(images->loadImagePublisher(avatar));
  ASSERT_TRUE(loaded.isSuccess());
  ASSERT_NE(loaded.value(), nullptr);
  EXPECT_EQ(images->getImageFromCache(avatar), loaded.value());
  // Two loads have run by now, so a single request also shows that the one without a session never
  // reached the service.
  EXPECT_EQ(standIn().requests(avatar.path()).size(), 1u);
  EXPECT_EQ(standIn().requests(avatar.path())[0]["authorization"],
            "Bearer " + *session_.accessToken());

  // From the cache, also once the session is gone.
  images->registerDataAPI(std::nullopt);
  EXPECT_EQ(outcomeOf(images->loadImagePublisher(avatar)).value(), loaded.value());
  EXPECT_EQ(standIn().requests(avatar.path()).size(), 1u);

  // The awaitable load neither reads nor writes the image cache.
  images->registerDataAPI(session_);
  URL publicAvatar = standIn().url("/public/avatars/contacts/3001.png");
  ASSERT_TRUE(outcomeOf(images->loadImagePublisher(publicAvatar)).isSuccess());
  auto awaited = outcomeOf(images->loadImageAsync(publicAvatar));
  ASSERT_TRUE(awaited.isSuccess());
  // Both are images of the same address, but different objects: the awaited one was not taken from
  // the cache.
  EXPECT_NE(awaited.value(), images->getImageFromCache(publicAvatar));
  URL otherAvatar = standIn().url("/public/avatars/contacts/3004.png");
  ASSERT_TRUE(outcomeOf(images->loadImageAsync(otherAvatar)).isSuccess());
  EXPECT_EQ(images->getImageFromCache(otherAvatar), nullptr);
}

// Loads of one address started together, as the avatars of one person on
// several rows start: each keeps what it was handed.
class Waiters {
 public:
  using Outcome = Result<std::shared_ptr<UIImage>, NetworkError>;

  // The slot is reserved before subscribing, since a publisher may deliver at once. The lock is
  // released before `sink` because the callbacks take the same mutex, which is not recursive. Each
  // call adds one slot and one subscription, so an index means the same waiter in both lists.
  void wait(const AnyPublisher<std::shared_ptr<UIImage>, NetworkError>& load) {
    std::size_t index = 0;
    {
      std::lock_guard lock(state_->mutex);
      index = state_->outcomes.size();
      state_->outcomes.emplace_back();
    }
    // The callbacks hold the state itself rather than `this`, so an outcome that arrives late
    // still has somewhere to go.
    auto state = state_;
    auto keep = [state, index](Outcome outcome) {
      std::lock_guard lock(state->mutex);
      state->outcomes[index] = std::move(outcome);
    };
    subscriptions_.push_back(load.sink(
        [keep](const Subscribers::Completion<NetworkError>& completion) {
          // A normal completion writes nothing, which leaves the value received before it in
          // place.
          if (completion.isFailure()) keep(Outcome::failure(completion.error()));
        },
        [keep](const std::shared_ptr<UIImage>& image) { keep(Outcome::success(image)); }));
  }
  // The slot is not filled by cancelling, so pass the same index to `answered` or it waits for an
  // outcome that may not come.
  void cancel(std::size_t index) { subscriptions_[index].cancel(); }
  // Until every waiter but the cancelled ones has its outcome.
  bool answered(const std::vector<std::size_t>& cancelled = {}) {
    return testsupport::runMainLoopUntil(
        [&] {
          std::lock_guard lock(state_->mutex);
          for (std::size_t i = 0; i < state_->outcomes.size(); ++i) {
            if (std::find(cancelled.begin(), cancelled.end(), i) != cancelled.end()) continue;
            if (!state_->outcomes[i]) return false;
          }
          return true;
        },
        SchedulerStride::seconds(30));
  }
  // Returns a copy made under the lock, which stays valid while other outcomes are written. The
  // index must belong to an earlier `wait`.
  std::optional<Outcome> outcome(std::size_t index) const {
    std::lock_guard lock(state_->mutex);
    return state_->outcomes[index];
  }

 private:
  // Written on the image queue, read on the main thread.
  struct State {
    std::mutex mutex;
    // An empty slot means no outcome yet, as distinct from a failure.
    std::vector<std::optional<Outcome>> outcomes;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::vector<AnyCancellable> subscriptions_;
};

TEST_F(LoadingTest, LoadsOfOneAddressInFlightShareOneRequest) {
  auto images = root_->imageController();
  images->registerDataAPI(session_);
  URL avatar = standIn().url("/v2/avatars/users/101.png");
  // The answer is held back, so that every load starts while it is awaited.
  standIn().addFault("delay=400", avatar.path());
  Waiters waiters;
  for (int i = 0; i < 4; ++i) waiters.wait(images->loadImagePublisher(avatar));
  waiters.cancel(1);  // one row goes away: the others still get the image
  ASSERT_TRUE(waiters.answered({1}));
  EXPECT_EQ(standIn().requests(avatar.path()).size(), 1u);
  ASSERT_TRUE(waiters.outcome(0)->isSuccess());
  ASSERT_NE(waiters.outcome(0)->value(), nullptr);
  // Pointer equality: the waiters are handed one image object, not a copy each.
  for (std::size_t i : {2u, 3u})
    EXPECT_EQ(waiters.outcome(i)->value(), waiters.outcome(0)->value());
  EXPECT_FALSE(waiters.outcome(1).has_value());
  EXPECT_EQ(images->getImageFromCache(avatar), waiters.outcome(0)->value());

  // A failure reaches every waiter, and the next load asks again.
  URL other = standIn().url("/v2/avatars/users/102.png");
  // The fault is used up by the one request the three loads share. The load after them is
  // therefore request 2 and succeeds.
  standIn().addFault("delay=400; status=500", other.path());
  Waiters failing;
  for (int i = 0; i < 3; ++i) failing.wait(images->loadImagePublisher(other));
  ASSERT_TRUE(failing.answered());
  EXPECT_EQ(standIn().requests(other.path()).size(), 1u);
  for (std::size_t i : {0u, 1u, 2u}) EXPECT_TRUE(failing.outcome(i)->isFailure());
  EXPECT_TRUE(outcomeOf(images->loadImagePublisher(other)).isSuccess());
  EXPECT_EQ(standIn().requests(other.path()).size(), 2u);

  // When every waiter is cancelled the request goes with them: a later load
  // starts afresh rather than waiting for it.
  URL third = standIn().url("/public/avatars/contacts/3001.png");
  standIn().addFault("delay=400", third.path());
  Waiters leaving;
  for (int i = 0; i < 2; ++i) leaving.wait(images->loadImagePublisher(third));
  leaving.cancel(0);
  leaving.cancel(1);
  auto again = outcomeOf(images->loadImagePublisher(third));
  ASSERT_TRUE(again.isSuccess());
  EXPECT_NE(again.value(), nullptr);
}

TEST_F(LoadingTest, AFailedImageLoadLeavesTheCacheAlone) {
  auto images = root_->imageController();
  images->registerDataAPI(session_);
  URL avatar = standIn().url("/v2/avatars/users/102.png");
  // Fills the cache, so the queued 500 would only show if the next load made a second request.
  ASSERT_TRUE(outcomeOf(images->loadImagePublisher(avatar)).isSuccess());
  standIn().addFault("status=500", avatar.path());
  // A cached image answers without a request, so the fault stays queued.
  EXPECT_TRUE(outcomeOf(images->loadImagePublisher(avatar)).isSuccess());
  EXPECT_EQ(standIn().requests(avatar.path()).size(), 1u);
}

TEST_F(LoadingTest, ARedirectsTargetIsKeptAndTheMovedAddressIsNotAskedAgain) {
  auto images = root_->imageController();
  images->registerDataAPI(session_);
  // The two cases use different targets, 3002 and 3004, so the image cached by the first cannot
  // answer the second.
  struct Case {
    const char* name;
    std::string asked;
    std::string target;
    std::optional<std::string> fault;  // else the service's own redirect
  };
  const Case cases[] = {
      {"moved by the service", "/public/avatars/moved/contacts/3002.png",
       "/public/avatars/contacts/3002.png", std::nullopt},
      // A relative target is taken against the address that answered.
      {"relative target", "/public/avatars/renamed/3004.png", "/public/avatars/contacts/3004.png",
       "status=302; location=../contacts/3004.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const URL asked = standIn().url(c.asked);
    const URL target = standIn().url(c.target);
    // For the relative case, `../contacts/3004.png` taken against
    // `/public/avatars/renamed/3004.png` drops the file name, steps up from `renamed` and gives
    // `/public/avatars/contacts/3004.png`.
    if (c.fault) standIn().addFault(*c.fault, c.asked);
    // The first load fails with the redirect instead of following it, but the controller remembers
    // the target for the next load.
    auto first = outcomeOf(images->loadImagePublisher(asked));
    ASSERT_TRUE(first.isFailure());
    ASSERT_NE(first.error().as<NetworkError::Redirect>(), nullptr);
    EXPECT_EQ(images->resolvedURL(asked), target);

    // The old address again: the target is loaded, and kept for both.
    auto loaded = outcomeOf(images->loadImagePublisher(asked));
    ASSERT_TRUE(loaded.isSuccess());
    ASSERT_NE(loaded.value(), nullptr);
    EXPECT_EQ(images->getImageFromCache(asked), loaded.value());
    EXPECT_EQ(images->getImageFromCache(target), loaded.value());
    EXPECT_EQ(outcomeOf(images->loadImagePublisher(asked)).value(), loaded.value());
    // Three loads of the old address cost two requests: one to it, met by the redirect, and one to
    // the target. The third load came from the cache.
    EXPECT_EQ(standIn().requests(asked.path()).size(), 1u);
    EXPECT_EQ(standIn().requests(target.path()).size(), 1u);
  }
}

TEST_F(LoadingTest, DocumentsDownloadWithTheRegisteredSession) {
  auto documents = root_->documentController();
  URL url = standIn().url("/v1/documents/10001/Daniel_Okafor_CV.pdf");
  // Without a session no request can be built, the download fails, and nothing reaches the
  // service.
  EXPECT_EQ(documents->createURLRequest(url.absoluteString(), "CV.docx"), nullptr);
  EXPECT_TRUE(outcomeOf(documents->downloadDocumentPublisher("CV.docx", url)).isFailure());
  EXPECT_TRUE(standIn().requests(url.path()).empty());

  documents->registerDataAPI(session_);
  // An empty address gives no request even with a session registered.
  EXPECT_EQ(documents->createURLRequest("", "CV.docx"), nullptr);
  auto request = documents->createURLRequest(url.absoluteString(), "CV.docx");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->format(), DocumentFormat::pdf);
  EXPECT_EQ(request->request().value("Authorization"), "Bearer2 " + *session_.accessToken());

  auto stored = outcomeOf(documents->downloadDocumentPublisher("CV.docx", url));
  ASSERT_TRUE(stored.isSuccess());
  ASSERT_TRUE(stored.value());
  // The file is stored under the extension of the format, so the name `CV.docx` becomes `CV.pdf`.
  EXPECT_EQ(stored.value()->lastPathComponent(), "CV.pdf");
  EXPECT_TRUE(FileManager::defaultManager()->fileExists(stored.value()->path()));

  // Queued only after the successful download. The same address is asked again under another name,
  // meets the 404 and ends as `addressUnreachable`.
  standIn().addFault("status=404", url.path());
  auto missing = outcomeOf(
      documents->downloadDocumentPublisher("Missing.docx", url, DocumentFormat::original));
  ASSERT_TRUE(missing.isFailure());
  EXPECT_EQ(missing.error().kind(), NetworkError::Case::addressUnreachable);
}

}  // namespace
