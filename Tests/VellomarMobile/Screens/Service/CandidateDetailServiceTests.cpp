#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "VellomarMobile/Application/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

namespace {

// The candidate screen over a design-time root whose facade talks to the
// stand-in, signed in as its user.
class CandidateDetailServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A skip raised in the base SetUp leaves only that function, so this one has to stop by
    // itself. TearDown still runs afterwards, with root still null.
    if (IsSkipped()) return;
    root = StateController::preview();
    root->toastController()
        ->toastMessage.publisher()
        .sink([this](const std::optional<ToastMessage>& toast) {
          if (toast) toasts.push_back(toast->message);
        })
        .store(subscriptions);
    ASSERT_TRUE(outcomeOf(root->apiController()
                              ->loginWithPasswordPublisher(standIn().user(), standIn().password())
                              .receive(AnyScheduler::main()))
                    .isSuccess());
  }
  void TearDown() override {
    // The sink writes into this fixture, so it is dropped before the root goes and can't be called
    // while the root is torn down.
    subscriptions.clear();
    root.reset();
    RunLoop::main().reset();
    ServiceTest::TearDown();
  }

  // Loads the Details tab and waits for the answer.
  void load(CandidateDetailHomePageViewModel& home, bool isRefresh) {
    if (isRefresh) {
      home.searchRefresh();
    } else {
      home.search();
    }
    // The search must have set isBusy by the time it returns. Otherwise the wait below would end
    // at once, before the answer.
    ASSERT_TRUE(home.isBusy.get());
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !home.isBusy.get(); },
                                              SchedulerStride::seconds(30)));
    testsupport::drainMainLoop();
  }

  std::shared_ptr<StateController> root;
  std::vector<std::string> toasts;
  CancellableSet subscriptions;
};

TEST_F(CandidateDetailServiceTest, TheFullCandidateFillsNineSectionsAndAFailedRefreshKeepsThem) {
  auto screen = root->createCandidateDetailViewModel(
      SearchCandidate::make(2001, std::nullopt, {.firstName = "Daniel", .lastName = "Okafor"}));
  // Kept so that the check after the load can tell a replaced card from one updated in place.
  const auto firstCard = screen->headerCardViewModel.get();
  auto home = screen->homeViewModel;
  load(*home, false);

  auto t = [](const char* key) { return Translatable::localized(key); };
  std::vector<std::string> titles;
  const auto state = home->searchState.get();
  // std::get throws when the state holds another alternative, so a load that found nothing ends
  // the test here.
  for (const auto& section :
       std::get<CandidateDetailHomeSearchState::found>(state.value).result.sections) {
    titles.push_back(section.title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        t("candidatedetailview-section-summary-title"),
                        t("candidatedetailview-section-personal-detail-title"),
                        t("candidatedetailview-section-current-employment-title"),
                        t("candidatedetailview-section-ideal-employment-title"),
                        t("detailview-section-other-information-title"),
                        t("detailview-section-folders-title"),
                        t("candidatedetailview-section-session-career-update-title"),
                        t("candidatedetailview-section-emergency-contact-details-title"),
                        t("detailview-section-recruiters-title")}));
  const auto recents = root->recentRecordsController()->candidates.get();
  ASSERT_TRUE(recents);
  ASSERT_EQ(recents->size(), 1u);
  EXPECT_EQ(recents->front().id, 2001);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  EXPECT_EQ(screen->headerCardViewModel.get()->cardStatus.get(), "Active");
  EXPECT_TRUE(toasts.empty());

  // Added only now, because the sign-in and the first load have to succeed before there is
  // anything for a refresh to keep.
  standIn().addFault("status=500", "/graphql");
  load(*home, true);
  EXPECT_EQ(toasts.size(), 1u);
  EXPECT_EQ(home->searchState.get(), state);
  EXPECT_EQ(home->createDetailEmailViewModel()->otherEmails,
            std::vector<std::string>{"d.okafor@work.example"});
}

}  // namespace
