/*
 * Checks how the app's root object creates and hands out its controllers, then how the preview
 * root, the root state and the root view model behave. A controller is built the first time it is
 * read and kept from then on, unless one was assigned before. Most of the early tests pass in
 * builders that count their calls, so a builder that runs too early or twice shows up in the
 * counts. The later tests use the ready-made preview root, which registers a user and a session.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Reactive/Scheduler.h"
#include "VellomarMobile/Application/Shell/RootState.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/AlertController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/DataAPI.h"

namespace {

// A root whose builders count their calls and remember what they were given.
struct CountingRoot {
  // Has an entry only for builders that have run, so an empty map means that none of them did.
  std::map<std::string, int> calls;
  std::vector<std::shared_ptr<URLSession>> sessions;
  // Kept in the order the builders ran, in step with the sessions, so one index picks the session
  // and queue of the same controller.
  std::vector<DispatchQueue> queues;
  std::shared_ptr<StateController> root;

  CountingRoot() {
    // The builders capture this object, so it must stay where it was made and outlive any read
    // that may still run a builder. The tests keep it as a local variable for that reason.
    StateController::Builders builders{
        .dateController =
            [this] {
              ++calls["date"];
              return std::make_shared<DateController>();
            },
        .loggingController =
            [this] {
              ++calls["logging"];
              return std::make_shared<LoggingController>();
            },
        .alertController =
            [this] {
              ++calls["alert"];
              return std::make_shared<AlertController>();
            },
        .toastController =
            [this](const StateController::Root& root) {
              ++calls["toast"];
              return std::make_shared<ToastController>(root);
            },
        .selectorController =
            [this](const StateController::Root& root) {
              ++calls["selector"];
              return std::make_shared<SelectorController>(root);
            },
        .documentController =
            [this](const StateController::Root&, std::shared_ptr<URLSession> session,
                   QueueScheduler queue) {
              ++calls["document"];
              sessions.push_back(session);
              queues.push_back(*queue.queue());
              // No real controller is needed here: the test looks only at the session and queue
              // that were passed in.
              return nullptr;
            },
        .imageController =
            [this](const StateController::Root&, std::shared_ptr<URLSession> session,
                   QueueScheduler queue) {
              ++calls["image"];
              sessions.push_back(session);
              queues.push_back(*queue.queue());
              return nullptr;
            },
        .viewModelQueue =
            [this] {
              ++calls["viewModelQueue"];
              return AnyScheduler::main();
            },
        .debounceQueue =
            [this] {
              ++calls["debounceQueue"];
              // Makes a new queue each time it runs, so two reads give an equal queue only if the
              // root kept the first one.
              return AnyScheduler(DispatchQueue("Debounce"));
            },
    };
    root = std::make_shared<StateController>(false, std::move(builders));
  }
};

}  // namespace

TEST(StateController, MakingARootBuildsNothingAndEachPropertyIsBuiltOnceOnFirstRead) {
  CountingRoot counting;
  auto& root = counting.root;
  EXPECT_TRUE(counting.calls.empty());

  auto alerts = root->alertController();
  // Reading through the interface must reach the same stored controller as reading through the
  // root itself, and must not build a second one.
  std::shared_ptr<HasAlertController> asProtocol = root;
  EXPECT_EQ(asProtocol->alertController(), alerts);
  EXPECT_EQ(root->alertController(), alerts);
  // Comparing the whole map proves two things at once: three reads ran the alert builder once, and
  // no other counted builder ran along with it.
  EXPECT_EQ(counting.calls, (std::map<std::string, int>{{"alert", 1}}));

  // A toast controller needs nothing else while it is made.
  root->toastController();
  // Uses count, as the index operator would add a "logging" entry with the value 0 to the map.
  EXPECT_EQ(counting.calls.count("logging"), 0u);

  root->viewModelQueue();
  root->debounceQueue();
  EXPECT_EQ(root->debounceQueue(), root->debounceQueue());
  EXPECT_EQ(root->debounceQueue().queue()->label(), "Debounce");
  EXPECT_EQ(counting.calls["viewModelQueue"], 1);
  EXPECT_EQ(counting.calls["debounceQueue"], 1);
}

// Assigning comes before the first read, so the stored controller is found and there is nothing
// left to build.
TEST(StateController, AnAssignedControllerIsKeptAndItsBuilderNeverRuns) {
  CountingRoot counting;
  auto logging = std::make_shared<LoggingController>();
  counting.root->setLoggingController(logging);
  EXPECT_EQ(counting.root->loggingController(), logging);
  EXPECT_EQ(counting.calls.count("logging"), 0u);

  // An assigned selector keeps its own delegate.
  auto selector = std::make_shared<SelectorController>(counting.root);
  counting.root->setSelectorController(selector);
  // The root sets itself as delegate only on a selector it builds; an assigned one still has none.
  // Whoever assigns a selector has to set its delegate too.
  EXPECT_EQ(counting.root->selectorController()->delegate(), nullptr);
}

TEST(StateController, TheBuiltSelectorHasTheRootAsItsDelegateAndTheRootIsTheBuilder) {
  CountingRoot counting;
  auto& root = counting.root;
  // The delegate is handed out as another type, so it is cast back to compare it with the root as
  // the same object.
  EXPECT_EQ(std::dynamic_pointer_cast<StateController>(root->selectorController()->delegate()),
            root);
  EXPECT_EQ(std::dynamic_pointer_cast<StateController>(root->viewModelBuilder()), root);
  // Empty builders are enough here, because making a root runs none of them and this one is only
  // compared by address.
  auto other = std::make_shared<StateController>(false, StateController::Builders{});
  root->setViewModelBuilder(other);
  EXPECT_EQ(root->viewModelBuilder(), other);
}

// Documents are read first and images second, which fixes index 0 and index 1 in the recorded
// lists. Two different sessions and queues keep the two kinds of loading apart.
TEST(StateController, DocumentsAndImagesGetSessionsAndQueuesOfTheirOwn) {
  CountingRoot counting;
  counting.root->documentController();
  counting.root->imageController();
  // Both builders must have run once before the lines below index the lists.
  ASSERT_EQ(counting.sessions.size(), 2u);
  EXPECT_NE(counting.sessions[0], counting.sessions[1]);
  EXPECT_FALSE(counting.queues[0] == counting.queues[1]);
  EXPECT_EQ(counting.queues[0].label(), "Documents");
  EXPECT_EQ(counting.queues[1].label(), "Images");
}

// Nothing is shared between two initial roots: a controller or debounce queue taken from one is
// not the one of the other. Both the root and its parts must therefore be passed on, not fetched
// again by another call.
TEST(StateController, EveryInitialReadIsANewRootWithControllersOfItsOwn) {
  auto first = StateController::initial();
  auto second = StateController::initial();
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->isPreview());
  EXPECT_FALSE(*first->debounceQueue().queue() == *second->debounceQueue().queue());
  EXPECT_NE(first->alertController(), second->alertController());
  EXPECT_TRUE(first->viewModelQueue().queue()->isMain());
  EXPECT_TRUE(StateController::preview()->isPreview());
}

TEST(StateController, ThePreviewRootRegistersItsUserAndThenItsSession) {
  // The test later reads fields of this user without a further check, so it stops here if there is
  // none.
  ASSERT_TRUE(CurrentUser::preview().has_value());
  std::vector<std::string> asked;
  // Taken before the root is made, so the session's creation time can be compared against it: an
  // earlier time would mean that the session was not stamped during this call.
  Date before = Date::now();
  auto root = StateController::preview(
      [&] {
        asked.push_back("user");
        return CurrentUser::preview();
      },
      [&] {
        asked.push_back("authorization");
        return DataAPI::preview();
      });
  // The list records the order of the two calls as well as their number: the user is asked for
  // once, and only then the session.
  EXPECT_EQ(asked, (std::vector<std::string>{"user", "authorization"}));
  auto api = root->apiController();
  ASSERT_TRUE(api->currentUser.get().has_value());
  EXPECT_EQ(api->currentUser.get()->user.id, CurrentUser::preview()->user.id);
  ASSERT_TRUE(api->dataAPI().has_value());
  EXPECT_EQ(api->dataAPI()->expiresIn(), 500'000);
  EXPECT_GE(api->dataAPI()->createdAt(), before);
  // The client exists once a session is registered; the preview without a session further down has
  // none.
  EXPECT_NE(api->apollo(), nullptr);
  // The session went to the root's own in-memory keychain.
  EXPECT_TRUE(root->keyChainController()->dataAPI<DataAPI>().has_value());
}

// These calls return the root itself, so they can be chained in any number, and they run none of
// the counted builders.
TEST(StateController, ThePreviewChainsReturnTheRootAndMakeNothing) {
  CountingRoot counting;
  auto& root = counting.root;
  EXPECT_EQ(root->withAPIController(), root);
  EXPECT_EQ(root->withRecentRecordsController(), root);
  EXPECT_EQ(root->withAPIController()->withRecentRecordsController(), root);
  EXPECT_TRUE(counting.calls.empty());
}

// Both sources return nothing, yet a usable root with an API controller comes back. It simply has
// no user, no session and no client.
TEST(StateController, APreviewWithoutUserOrSessionLogsOutAndExits) {
  auto root = StateController::preview([] { return std::optional<CurrentUser>(); },
                                       [] { return std::optional<DataAPI>(); });
  auto api = root->apiController();
  EXPECT_FALSE(api->currentUser.get().has_value());
  EXPECT_FALSE(api->dataAPI().has_value());
  EXPECT_EQ(api->apollo(), nullptr);
}

// The answer is worked out from the user registered at the time of the read and is not remembered:
// one root answers false, true and false again as the role changes.
TEST(StateController, IsAgencyFollowsTheCurrentUsersOrganisation) {
  auto root = StateController::preview();
  EXPECT_FALSE(root->isAgency());
  auto user = CurrentUser::preview();
  ASSERT_TRUE(user.has_value());
  user->user.organizationRole = VellomarAPI::OrganizationRole::agency;
  // The changed user has to be registered before the root is asked, as the root reads the role
  // from its API controller.
  root->apiController()->registerCurrentUser(user);
  EXPECT_TRUE(root->isAgency());
  user->user.organizationRole = VellomarAPI::OrganizationRole::corporate;
  root->apiController()->registerCurrentUser(user);
  EXPECT_FALSE(root->isAgency());
}

TEST(RootState, EqualOnlyForNoneOrTheSameCaseWithTheSameViewModel) {
  // Equality looks only at which object a state carries, never inside it.
  int first = 0, second = 0;
  // Builds a pointer that owns nothing and only carries the address of a local int. That gives the
  // state a distinct, non-null identity without making a view model, and nothing is deleted at the
  // end. It works only as long as the pointer is compared and never followed.
  auto pinPad = std::shared_ptr<PinPadViewModel>(std::shared_ptr<void>(),
                                                 reinterpret_cast<PinPadViewModel*>(&first));
  auto otherPinPad = std::shared_ptr<PinPadViewModel>(std::shared_ptr<void>(),
                                                      reinterpret_cast<PinPadViewModel*>(&second));
  RootState checking{RootState::CheckingUserPin{pinPad}};
  EXPECT_EQ(RootState::none(), RootState::none());
  EXPECT_EQ(checking, (RootState{RootState::CheckingUserPin{pinPad}}));
  EXPECT_NE(checking, (RootState{RootState::CheckingUserPin{otherPinPad}}));
  // The same view model under a different case is still a different state, so the case is compared
  // as well as the address.
  EXPECT_NE(checking, (RootState{RootState::AuthenticatedNeedingPin{pinPad}}));
  EXPECT_NE(checking, RootState::none());
}

// The pin is set before the view first appears, which stands for one left in the keychain from
// earlier. The first appearance removes it and marks the first run as over.
TEST(RootViewModel, TheFirstRunClearsTheKeychainOnce) {
  auto root = StateController::preview();
  auto keychain = root->keyChainController();
  keychain->setPin("1234");
  auto rootViewModel = root->createRootViewModel();
  EXPECT_TRUE(rootViewModel->rootState.get().isNone());

  rootViewModel->viewAppeared();
  EXPECT_FALSE(keychain->pin().has_value());
  EXPECT_EQ(root->settingsController()->isFirstRun(), false);

  // The pin is set again because the first appearance cleared it. It must survive this time;
  // clearing on every appearance would make the user lose the pin whenever the view comes back.
  keychain->setPin("1234");
  rootViewModel->viewAppeared();
  EXPECT_EQ(keychain->pin(), "1234");
}
