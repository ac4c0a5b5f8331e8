/*
 * These tests follow an AvatarViewModel from its address to its picture, with a
 * ScriptedImageController giving the answers. Each load takes the next answer from the front of
 * the queue and notes the address in requested, which is how the tests count requests. Answers
 * come through the main queue, so a test loads, calls settle and then checks; a check made before
 * settle shows what is known in the same turn. Later tests cover the views that show a model, the
 * handle that shares it, groups of avatars and the selection chip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AvatarTestRoot.h"
#include "Platform/DeclarativeUI/Image.h"
#include "Platform/Dispatch/RunLoop.h"
#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"

namespace {

class AvatarViewModelTest : public ::testing::Test {
 protected:
  void TearDown() override { root->tearDown(); }

  // Every state the model publishes from now on.
  void record(AvatarViewModel& model) {
    // The publisher delivers the current state on subscribing, so a recorded list starts with the
    // state the model had at that moment.
    model.state.publisher().sink([this](const AvatarState& s) { states.push_back(s); }).store(bag);
  }
  // Runs the main queue until it is empty, including work added on the way, so a chain of
  // redirects is finished in one call.
  static void settle() { RunLoop::main().runUntilIdle(); }

  std::shared_ptr<AvatarTestRoot> root = std::make_shared<AvatarTestRoot>();
  std::vector<AvatarState> states;
  // Declared last and so destroyed first: the subscriptions write into states and must end before
  // it does.
  CancellableSet bag;
};

TEST_F(AvatarViewModelTest, FollowsARedirectToTheNewAddressAndLoadsItsPicture) {
  const auto picture = avatarTestImage(UIColor::red());
  root->images()->answers = {NetworkError::redirect(302, "https://images.example.com/b.png"),
                             picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  record(*model);
  model->loadAvatar();
  settle();

  // Following a redirect passes through none again: the new address resets the state, and the
  // second load then sets loading.
  EXPECT_EQ(states, (std::vector<AvatarState>{AvatarState::none(), AvatarState::loading(),
                                              AvatarState::none(), AvatarState::loading(),
                                              AvatarState::loaded(picture)}));
  EXPECT_EQ(model->url(), "https://images.example.com/b.png");
  EXPECT_EQ(model->avatar.get(), picture);
  EXPECT_TRUE(model->isLoaded.get());
  EXPECT_FALSE(model->isLoading.get());
  EXPECT_EQ(root->images()->requested,
            (std::vector<std::string>{"https://images.example.com/a.png",
                                      "https://images.example.com/b.png"}));
  model->loadAvatar();  // loaded: nothing more
  settle();
  EXPECT_EQ(root->images()->requested.size(), 2u);
}

TEST_F(AvatarViewModelTest, ARelativeRedirectIsFollowedAndOneThatIsNoAddressEndsInError) {
  const auto picture = avatarTestImage(UIColor::red());
  // Resolved against the address that was asked: from /a/a.png, the two dots leave the folder /a/,
  // which gives /b/c.png.
  root->images()->answers = {NetworkError::redirect(302, "../b/c.png"), picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a/a.png");
  model->loadAvatar();
  settle();
  EXPECT_EQ(root->images()->requested,
            (std::vector<std::string>{"https://images.example.com/a/a.png",
                                      "https://images.example.com/b/c.png"}));
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));

  // Not left showing the initials as if nothing had been tried.
  root->images()->answers = {NetworkError::redirect(302, "http://[bad")};
  // The redirect target opens a bracket for its host and does not close it, so no URL can be made
  // from it and the load ends in error.
  auto broken = std::make_shared<AvatarViewModel>(root, "https://images.example.com/d.png");
  broken->loadAvatar();
  settle();
  EXPECT_EQ(broken->state.get(), AvatarState::error());
}

TEST_F(AvatarViewModelTest, TwoLoadsAskedInOneTurnMakeOneRequest) {
  const auto picture = avatarTestImage(UIColor::red());
  // The second picture is a spare: if the double call did start another load, that load would get
  // an answer and its address would show up in requested.
  root->images()->answers = {NetworkError::redirect(302, "https://images.example.com/b.png"),
                             picture, picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  model->loadAvatar();
  model->loadAvatar();  // the same turn: the flags have not followed yet
  settle();
  EXPECT_EQ(root->images()->requested,
            (std::vector<std::string>{"https://images.example.com/a.png",
                                      "https://images.example.com/b.png"}));
  EXPECT_EQ(model->avatar.get(), picture);
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));
}

TEST_F(AvatarViewModelTest, WhatArrivesForAnAddressLeftMeanwhileIsDropped) {
  const auto picture = avatarTestImage(UIColor::blue());
  root->images()->answers = {NetworkError::redirect(302, "https://images.example.com/b.png"),
                             picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  // This load has already taken the redirect to b.png from the queue, but its answer is delivered
  // only in settle, after the model has moved to c.png.
  model->loadAvatar();
  model->configure({.url = "https://images.example.com/c.png", .initials = "CL"});
  model->loadAvatar();
  settle();
  EXPECT_EQ(model->url(), "https://images.example.com/c.png");
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));
  // b.png is missing from the list, so the late redirect was neither followed nor allowed to
  // change the address.
  EXPECT_EQ(root->images()->requested,
            (std::vector<std::string>{"https://images.example.com/a.png",
                                      "https://images.example.com/c.png"}));
}

TEST_F(AvatarViewModelTest, ARedirectToItselfAsksAgainUpToTheHopLimit) {
  // One answer for the first request and one for each hop allowed. With a limit of 3 that would be
  // 4 requests, and the fourth redirect is not followed but ends in error.
  for (int i = 0; i <= AvatarViewModel::maxRedirectHops; ++i) {
    root->images()->answers.push_back(
        NetworkError::redirect(302, "https://images.example.com/a.png"));
  }
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  model->loadAvatar();
  settle();
  EXPECT_EQ(model->state.get(), AvatarState::error());
  EXPECT_EQ(root->images()->requested.size(), AvatarViewModel::maxRedirectHops + 1u);
}

TEST_F(AvatarViewModelTest, ARedirectLoopEndsInErrorAfterTheHopLimit) {
  for (int i = 0; i <= AvatarViewModel::maxRedirectHops; ++i) {
    // The model starts at a.png, so even turns send it to b.png and odd turns back to a.png. The
    // limit counts hops and does not depend on an address repeating itself.
    root->images()->answers.push_back(NetworkError::redirect(
        302, i % 2 ? "https://images.example.com/a.png" : "https://images.example.com/b.png"));
  }
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  model->loadAvatar();
  settle();
  EXPECT_EQ(model->state.get(), AvatarState::error());
  EXPECT_EQ(root->images()->requested.size(), AvatarViewModel::maxRedirectHops + 1u);
}

TEST_F(AvatarViewModelTest, AFailedLoadEndsInErrorAndTheNextLoadTriesAgain) {
  root->images()->answers = {NetworkError::serverError(500, "down"),
                             avatarTestImage(UIColor::blue())};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  record(*model);
  model->loadAvatar();
  settle();
  EXPECT_EQ(states, (std::vector<AvatarState>{AvatarState::none(), AvatarState::loading(),
                                              AvatarState::error()}));
  EXPECT_EQ(model->avatar.get(), nullptr);
  EXPECT_FALSE(model->isLoaded.get());
  // Unlike loaded, the error state does not block a further load, so the second answer in the
  // queue is used.
  model->loadAvatar();
  settle();
  EXPECT_TRUE(model->isLoaded.get());
  EXPECT_EQ(root->images()->requested.size(), 2u);
}

TEST_F(AvatarViewModelTest, LoadsWithoutARequestWhenThereIsNothingToFetch) {
  const auto cached = avatarTestImage(UIColor::green());
  const auto ready = avatarTestImage(UIColor::black());
  root->images()->cache["https://images.example.com/c.png"] = cached;
  struct Case {
    const char* name;
    AvatarConfiguration configuration;
    std::shared_ptr<UIImage> shown;
  };
  // In the first two cases there is nothing to fetch, and the state is loaded with a null picture:
  // the work is done and the initials are shown. In the last case the ready picture wins over the
  // address, which is not requested.
  const Case cases[] = {
      {"no address", {.initials = "AL"}, nullptr},
      {"empty address", {.url = ""}, nullptr},
      {"cached", {.url = "https://images.example.com/c.png"}, cached},
      {"ready picture", {.url = "https://images.example.com/r.png", .avatar = ready}, ready},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = std::make_shared<AvatarViewModel>(root, c.configuration);
    settle();  // a ready picture shows as loaded once the flags follow
    model->loadAvatar();
    settle();
    EXPECT_EQ(model->state.get(), AvatarState::loaded(c.shown));
    EXPECT_TRUE(model->isLoaded.get());
  }
  // Checked once after the loop, so it covers all four cases.
  EXPECT_TRUE(root->images()->requested.empty());
}

TEST_F(AvatarViewModelTest, TextThatIsNoAddressChangesNothing) {
  // The text is not empty but cannot be read as an address. The state stays none, unlike the empty
  // address, which counts as loaded without a picture.
  auto model = std::make_shared<AvatarViewModel>(root, "not a url \x01");
  model->loadAvatar();
  settle();
  EXPECT_EQ(model->state.get(), AvatarState::none());
  EXPECT_TRUE(root->images()->requested.empty());
}

TEST_F(AvatarViewModelTest, ANewAddressStartsOverButKeepsTheOldPictureUntilReplaced) {
  const auto first = avatarTestImage(UIColor::red());
  auto model = std::make_shared<AvatarViewModel>(root, std::nullopt);
  model->loadAvatar(first);
  settle();
  model->setUrl("https://images.example.com/a.png");
  settle();
  EXPECT_EQ(model->state.get(), AvatarState::none());
  EXPECT_FALSE(model->isLoaded.get());
  // The state and the picture part ways here: the state says that the new address is not loaded
  // yet, while the old picture stays so that the view does not go blank.
  EXPECT_EQ(model->avatar.get(), first);
  model->setUrl("https://images.example.com/a.png");  // the same: nothing
  EXPECT_EQ(model->state.get(), AvatarState::none());
}

TEST_F(AvatarViewModelTest, APictureIsKeptOnlyWhileAViewShowsIt) {
  const auto picture = avatarTestImage(UIColor::red());
  auto& images = *root->images();
  // The answer has to reach the cache, as the second showing below is expected to be served from
  // there.
  images.cachesAnswers = true;
  images.answers = {picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  model->beginShowing();
  // Showings are counted, so each beginShowing needs its own endShowing before the picture is
  // released.
  model->beginShowing();  // two views
  model->loadAvatar();
  settle();
  model->endShowing();
  EXPECT_EQ(model->avatar.get(), picture);  // one view still shows it

  // The last view let go: the model holds no picture and asks again.
  model->endShowing();
  EXPECT_EQ(model->avatar.get(), nullptr);
  EXPECT_EQ(model->state.get(), AvatarState::none());

  // Shown again: from the cache in the same turn, never through loading.
  record(*model);
  model->beginShowing();
  model->loadAvatar();
  // Checked before settle on purpose: a cached picture must be there in the turn of the call, or
  // the view would first draw without it.
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));
  settle();
  // The list starts with the none left by the last endShowing. No loading stands between it and
  // loaded, so the view does not flicker.
  EXPECT_EQ(states, (std::vector<AvatarState>{AvatarState::none(), AvatarState::loaded(picture)}));
  EXPECT_TRUE(model->isLoaded.get());
  EXPECT_EQ(images.requested.size(), 1u);

  // Gone from the cache meanwhile: a new load.
  model->endShowing();
  // With the cache emptied the model has no copy of its own to fall back on, so the count of
  // requests goes from 1 to 2.
  images.cache.clear();
  images.answers = {picture};
  model->beginShowing();
  model->loadAvatar();
  settle();
  EXPECT_EQ(model->avatar.get(), picture);
  EXPECT_EQ(images.requested.size(), 2u);
}

TEST_F(AvatarViewModelTest, WhatALoadBringsAfterTheLastViewWentIsNotKept) {
  auto& images = *root->images();
  images.answers = {avatarTestImage(UIColor::red())};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  model->beginShowing();
  model->loadAvatar();
  // The request is already under way and its answer waits in the main queue. With no view left,
  // the picture that settle delivers must not be stored.
  model->endShowing();  // before the answer comes
  settle();
  EXPECT_EQ(model->avatar.get(), nullptr);
  EXPECT_EQ(model->state.get(), AvatarState::none());
  EXPECT_FALSE(model->isLoaded.get());

  // Never shown through a view, or a ready picture: kept as before.
  images.answers = {avatarTestImage(UIColor::red())};
  // beginShowing is not called for this model, so the rule about the last view does not apply and
  // its picture stays.
  auto unshown = std::make_shared<AvatarViewModel>(root, "https://images.example.com/b.png");
  unshown->loadAvatar();
  settle();
  EXPECT_NE(unshown->avatar.get(), nullptr);
  const auto ready = avatarTestImage(UIColor::blue());
  auto given = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.url = "https://images.example.com/c.png", .avatar = ready});
  // A picture given in the configuration did not come from a load, so it survives the last
  // endShowing.
  given->beginShowing();
  given->endShowing();
  EXPECT_EQ(given->state.get(), AvatarState::loaded(ready));
}

TEST_F(AvatarViewModelTest, AHandleKeepsItsViewModelOnlyWhileAViewHoldsIt) {
  const AvatarHandle handle(root);
  const AvatarConfiguration configuration{.url = "https://images.example.com/a.png",
                                          .initials = "AL"};
  auto shown = handle.viewModel(configuration);
  // While someone holds the model, the handle returns that same object, so describing a row again
  // does not start over.
  EXPECT_EQ(handle.viewModel(configuration), shown);  // the row's card is described again
  EXPECT_EQ(shown->initials.get(), "AL");
  // A weak pointer does not keep the model alive, so it can show that the handle does not either.
  std::weak_ptr<AvatarViewModel> gone = shown;
  shown.reset();  // the card let go
  EXPECT_TRUE(gone.expired());
  // The handle builds a model from the configuration passed in, so the address and initials are
  // right again although the old model is gone.
  auto again = handle.viewModel(configuration);
  EXPECT_EQ(again->url(), "https://images.example.com/a.png");
  EXPECT_EQ(again->initials.get(), "AL");
  EXPECT_NE(again, shown);
}

// A handle's new view model is loaded for the view about to show it: what
// it can know at once is its state from the start, flags and all, so that
// nothing changes on later turns; a picture to fetch still arrives.
TEST_F(AvatarViewModelTest, AHandleMakesItsViewModelFinalWhereItCanKnowAtOnce) {
  const auto cached = avatarTestImage(UIColor::green());
  const auto fetched = avatarTestImage(UIColor::red());
  root->images()->cache["https://images.example.com/cached.png"] = cached;
  root->images()->answers = {fetched};
  // first is the state straight after the handle returns the model, and last the state after
  // settle. changesLater tells whether observers hear of a change between the two.
  struct Case {
    std::optional<std::string> url;
    AvatarState first;
    AvatarState last;
    bool changesLater;
  };
  const std::vector<Case> cases = {
      {std::nullopt, AvatarState::loaded(nullptr), AvatarState::loaded(nullptr), false},
      {"", AvatarState::loaded(nullptr), AvatarState::loaded(nullptr), false},
      {"https://images.example.com/cached.png", AvatarState::loaded(cached),
       AvatarState::loaded(cached), false},
      {"https://images.example.com/fetched.png", AvatarState::loading(),
       AvatarState::loaded(fetched), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.value_or("(none)"));
    const AvatarHandle handle(root);
    auto model = handle.viewModel({.url = c.url, .initials = "AL"});
    EXPECT_EQ(model->state.get(), c.first);
    EXPECT_EQ(model->isLoaded.get(), c.first.kind() == AvatarState::Case::loaded);
    int changes = 0;
    // Subscribed after the handle has returned the model, so changes made while it was being
    // prepared are not counted. The returned subscription must be held until settle is done.
    auto counting = model->objectWillChange.sink([&](const Void&) { ++changes; });
    settle();
    EXPECT_EQ(model->state.get(), c.last);
    EXPECT_TRUE(model->isLoaded.get());
    EXPECT_FALSE(model->isLoading.get());
    EXPECT_EQ(changes > 0, c.changesLater);
  }
  // Of the four cases only the last one needs the network; the others are settled by the missing
  // address, the empty one or the cache.
  EXPECT_EQ(root->images()->requested,
            std::vector<std::string>{"https://images.example.com/fetched.png"});
}

TEST(AvatarState, LoadedStatesAreEqualOnlyForTheSamePictureObject) {
  // Both pictures are the same red, so only their identity tells them apart. Comparing states does
  // not look at pixels.
  const auto a = avatarTestImage(UIColor::red());
  const auto b = avatarTestImage(UIColor::red());
  EXPECT_NE(AvatarState::loaded(a), AvatarState::loaded(b));
  EXPECT_EQ(AvatarState::loaded(a), AvatarState::loaded(a));
  EXPECT_EQ(AvatarState::loaded(nullptr), AvatarState::loaded(nullptr));
  // Loaded without a picture means that there was nothing to fetch, while none means that no load
  // has been done. Code that tests only image() cannot tell them apart.
  EXPECT_NE(AvatarState::loaded(nullptr), AvatarState::none());
  EXPECT_FALSE(AvatarState::loaded(nullptr).image());
  EXPECT_TRUE(AvatarState::loaded(a).image());
}

TEST_F(AvatarViewModelTest, AGroupLoadsOnlyTheAvatarsItShowsAndCountsTheRest) {
  std::vector<AvatarConfiguration> five;
  for (int i = 0; i < 5; ++i) {
    five.push_back({.url = "https://images.example.com/" + std::to_string(i) + ".png"});
  }
  MultiAvatarViewModel group(root, five);
  group.loadAvatars(3);
  // Read without settle, because the address is noted when the load is asked for. No answers are
  // scripted, so these loads stay open.
  EXPECT_EQ(root->images()->requested,
            (std::vector<std::string>{"https://images.example.com/0.png",
                                      "https://images.example.com/1.png",
                                      "https://images.example.com/2.png"}));
  ASSERT_TRUE(group.createExtraAvatarsViewModel(3));
  // Five avatars with three shown leave 5 - 3 = 2.
  EXPECT_EQ(group.createExtraAvatarsViewModel(3)->extras.get(), 2);
  // All five fit, so there is no rest to count and no view model is made.
  EXPECT_FALSE(group.createExtraAvatarsViewModel(5));

  group.appendAvatar({.initials = "NB"});
  EXPECT_EQ(group.avatars.get().size(), 6u);
  EXPECT_EQ(group.avatars.get().back()->initials.get(), "NB");
  EXPECT_EQ(group.avatars.get().back()->state.get(), AvatarState::none());  // not loaded
  // The added avatar raises the count to 6 - 3 = 3 without being loaded itself.
  EXPECT_EQ(group.createExtraAvatarsViewModel(3)->extras.get(), 3);

  MultiAvatarViewModel empty(root, {});
  empty.loadAvatars(3);
  EXPECT_FALSE(empty.createExtraAvatarsViewModel(3));
  // Still the first three requests: neither the added avatar nor the empty group asked for
  // anything.
  EXPECT_EQ(root->images()->requested.size(), 3u);
}

TEST_F(AvatarViewModelTest, AChipStartsLoadingAtOnceAndShowsInitialsWithoutAnAddress) {
  AvatarSelectedViewModel chip(root, 42, "", "AL");
  EXPECT_EQ(chip.selectorId, 42);
  // Neither loadAvatar nor settle is called: the chip starts the load itself, and with an empty
  // address the result is known in the same turn.
  EXPECT_EQ(chip.avatarViewModel.get()->state.get(), AvatarState::loaded(nullptr));
  EXPECT_EQ(chip.avatarViewModel.get()->style.get(), AvatarStyle::person);
  EXPECT_EQ(chip.avatarViewModel.get()->initials.get(), "AL");
}

}  // namespace
