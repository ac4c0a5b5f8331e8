// An interview's row, its detail screen's state and the screen itself:
// texts, avatars, the record keys it opens with, and the location hand-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/URLOpener.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UINavigationController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/VellomarMobile/Screens/Core/Home/Interviews/InterviewsTestData.h"
#include "Tests/VellomarMobile/Screens/Core/Home/PickersInterviewsTestRoot.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewItemContactViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsItemViewModel.h"

namespace {

// Builds on the pickers' and interviews' test root, so each test gets a fresh root of its own. The
// row and the presenter live in the fixture and therefore outlast the detail model and the screen
// that a test body holds.
class InterviewDetailTest : public testing::Test, protected PickersInterviewsTestRoot {
 protected:
  // Makes the row first and the detail from it, as the detail takes over the row's texts and
  // avatars. The row is kept so that tests can compare the two; a second call replaces it.
  std::shared_ptr<InterviewDetailViewModel> detailOf(const InterviewItem& item) {
    row = root->createInterviewItemViewModel(item);
    return root->createInterviewDetailViewModel(row, presenter);
  }
  std::shared_ptr<InterviewsItemViewModel> row;
  std::shared_ptr<PresentingViewModel> presenter = makeViewModel<PresentingViewModel>();
};

TEST_F(InterviewDetailTest, AnInterviewWithoutACompanyAndThreeInterviewers) {
  // The `false` after the location leaves the company out. The `false` that ends Bo's entry marks
  // an interviewer whose detail cannot be opened.
  auto detail = detailOf(interviewstesting::interview(
      1, "Room 4", false,
      {interviewstesting::interviewer("Amy", "Cho", "Head of Care", true),
       interviewstesting::interviewer("Bo", "Dee", "", false),
       interviewstesting::interviewer("Cy", "Eng", "Matron", true)}));
  EXPECT_EQ(row->companyName.get(), "No company");
  EXPECT_TRUE(row->noCompany.get());
  EXPECT_EQ(row->companyAddress, std::nullopt);
  // The avatar's view model exists even without a company; it just has no address to load a
  // picture from.
  ASSERT_TRUE(row->companyAvatarViewModel);
  EXPECT_EQ(row->companyAvatarViewModel->url(), std::nullopt);
  ASSERT_TRUE(row->interviewersViewModel.get());
  const auto avatars = row->interviewersViewModel.get()->avatars.get();
  ASSERT_EQ(avatars.size(), 3u);
  // One letter each from the first and the last name, in the order the interviewers were given:
  // Amy Cho gives AC.
  EXPECT_EQ(avatars[0]->initials.get(), "AC");
  EXPECT_EQ(avatars[1]->initials.get(), "BD");
  EXPECT_EQ(avatars[2]->initials.get(), "CE");
  EXPECT_EQ(row->candidateFullName.get(), "Ann Lee");
  EXPECT_EQ(row->candidateAddress, "Leeds, West Yorkshire, England");
  // Compared with the shared formatting function instead of a fixed text, so the test checks that
  // the row uses it and does not rest on how times are written.
  EXPECT_EQ(row->formattedInterviewTime.get(),
            interviewTimeRange(row->startAt.get(), row->endAt.get()));

  EXPECT_EQ(detail->companyName.get(), "No company");
  EXPECT_EQ(detail->companyAddress.get(), std::nullopt);
  EXPECT_TRUE(detail->noCompany.get());
  // The very same object, not an equal one: the detail shows the avatar model that the row already
  // has.
  EXPECT_EQ(detail->companyAvatarViewModel(), row->companyAvatarViewModel);
  const auto candidateAvatar = row->avatarViewModel();  // held, as the row's view holds it
  EXPECT_EQ(detail->candidateAvatarViewModel(), candidateAvatar);
  EXPECT_EQ(detail->interviewDate.get(),
            Formatting::format(row->startAt.get(), *Formatting::taskEntryDateFormatter()));
  EXPECT_EQ(detail->titleBar(), "External Interview");
  const auto interviewers = detail->interviewersViewModel.get();
  ASSERT_EQ(interviewers.size(), 3u);
  EXPECT_EQ(interviewers[0]->fullName.get(), "Amy Cho");
  EXPECT_EQ(interviewers[0]->position.get(), "Head of Care");
  EXPECT_TRUE(interviewers[0]->isDetailAvailable);
  EXPECT_FALSE(interviewers[1]->isDetailAvailable);

  // The job key carries the no-company text and no place.
  const auto job = detail->searchJob();
  ASSERT_TRUE(job);
  EXPECT_EQ(job->id, 77);
  EXPECT_EQ(job->companyName, "No company");
  EXPECT_EQ(job->city, "");
  EXPECT_EQ(detail->searchCandidate().id, 501);
  // A record key can be made for Bo as well, although his detail is not available. What keeps it
  // from opening is `showContactDetail`, which the next test covers.
  EXPECT_EQ(detail->searchContact(interviewers[1]->interviewer).id, 10);
  EXPECT_EQ(detail->searchContact(interviewers[0]->interviewer).id, 20);
  EXPECT_EQ(detail->searchContact(interviewers[0]->interviewer).city, "York");
}

TEST_F(InterviewDetailTest, TheNavigationStateFollowsTheTapsAndTheDismissals) {
  auto detail = detailOf(
      interviewstesting::interview(1, "Room 4", true,
                                   {interviewstesting::interviewer("Amy", "Cho", "", true),
                                    interviewstesting::interviewer("Bo", "Dee", "", false)}));
  EXPECT_EQ(detail->displayState.get(), std::nullopt);
  detail->showCandidateDetail();
  EXPECT_EQ(detail->displayState.get(), InterviewDetailViewModel::DisplayState(
                                            InterviewDetailViewModel::isShowingCandidateDetail{}));
  // The dismissal has to clear the state; otherwise the model would go on claiming that a child
  // screen is open.
  detail->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_EQ(detail->displayState.get(), std::nullopt);
  // Bo has no detail to open, so the call changes nothing. Amy's, made the same way right after,
  // does set the state, which shows that the flag makes the difference.
  detail->showContactDetail(*detail->interviewersViewModel.get()[1]);
  EXPECT_EQ(detail->displayState.get(), std::nullopt);
  detail->showContactDetail(*detail->interviewersViewModel.get()[0]);
  ASSERT_TRUE(detail->displayState.get());
  EXPECT_TRUE(std::holds_alternative<InterviewDetailViewModel::isShowingContactDetail>(
      *detail->displayState.get()));
}

TEST_F(InterviewDetailTest, AMeetingLinkOpensSecurelyAndAnAddressOpensTheMapsSearch) {
  auto opener = std::make_shared<RecordingURLOpener>();
  // The opener belongs to the shared application and outlives this test, so it is taken out again
  // at the end. The recording one keeps the addresses and the test reads them back.
  UIApplication::shared()->setURLOpener(opener);
  // Each location gets a new detail and a new screen, so no state is carried from one case to the
  // next.
  auto open = [&](const std::string& location) {
    auto detail = detailOf(interviewstesting::interview(1, location, true));
    auto screen = makeViewController<InterviewDetailViewController>(detail);
    // Asking for the view loads it, which is what creates the controls; no window is needed for
    // that. The drain then lets the bindings fill them.
    screen->view();
    drain();
    // Without a location there is no row to tap.
    EXPECT_EQ(screen->interviewLocationContainer()->isHidden(), location.empty());
    if (!location.empty())
      screen->interviewSelectLocationView()->sendActions(UIControl::Event::touchUpInside());
    drain();
  };
  open("http://zoom.us/j/123");
  open("12 High St, Leeds");
  open("");
  // Only a location that is not empty gets a tap, so every recorded address comes from such a
  // call, in the order of the calls.
  const auto opened = opener->openedURLs();
  ASSERT_EQ(opened.size(), 2u);
  // The link is opened as it was entered except for its scheme, which is raised from http to
  // https.
  EXPECT_EQ(opened[0].absoluteString(), "https://zoom.us/j/123");
  // A location that is no link becomes the value of a query, so it has to be escaped: the spaces
  // turn into %20 and the comma into %2C.
  EXPECT_EQ(opened[1].absoluteString(),
            "https://maps.apple.com/?address=12%20High%20St%2C%20Leeds");
  UIApplication::shared()->setURLOpener(nullptr);
}

TEST_F(InterviewDetailTest, TheScreenShowsTheInterviewAndItsInterviewers) {
  auto detail = detailOf(interviewstesting::interview(
      1, "12 High St, Leeds", false,
      {interviewstesting::interviewer("Amy", "Cho", "Head of Care", true),
       interviewstesting::interviewer("Bo", "Dee", "", false),
       interviewstesting::interviewer("Cy", "Eng", "Matron", true)}));
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // Set before the screen is attached, so the first layout already works with the insets at the
  // top and the bottom.
  window->setSafeAreaInsets({47, 0, 34, 0});
  auto screen = makeViewController<InterviewDetailViewController>(detail);
  auto navigation = std::make_shared<NavigationController>(screen);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  // The drain comes before the layout, so the texts and hidden states are in place when the frames
  // checked below are worked out.
  drain();
  window->layoutIfNeeded();

  EXPECT_EQ(screen->companyNameView()->text(), "No company");
  // The two avatar views take turns: without a company the picture view is hidden and the empty
  // one shown.
  EXPECT_TRUE(screen->companyAvatarView()->isHidden());
  EXPECT_FALSE(screen->companyEmptyAvatarView()->isHidden());
  EXPECT_EQ(screen->interviewLocationContent()->text(), "12 High St, Leeds");
  EXPECT_FALSE(screen->interviewLocationChevron()->isHidden());
  EXPECT_EQ(screen->candidateNameView()->text(), "Ann Lee");
  EXPECT_EQ(screen->titleBar()->titleLabel()->text(), "External Interview");
  const auto cards = screen->interviewersContainer()->arrangedSubviews();
  ASSERT_EQ(cards.size(), 3u);
  const auto rows = UITesting::findViews<InterviewerView>(screen->interviewersContainer());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[1]->interviewerPositionView()->isHidden());
  // The arrow follows the flag from the test data: hidden for Bo, whose detail is not available,
  // and shown for Amy.
  EXPECT_TRUE(rows[1]->interviewerDisclosure()->isHidden());
  EXPECT_FALSE(rows[0]->interviewerDisclosure()->isHidden());
  // The job card spans the width below the bar; the column is inset by 8.
  EXPECT_EQ(screen->jobDetailsContainer()->frame().width(), 390);
  // The card's frame is relative to the stack that holds it, so its bounds are converted to the
  // window's coordinates before the inset is read.
  EXPECT_EQ(cards[0]->convertTo(cards[0]->bounds(), window.get()).minX(), 8);

  // The title bar's back button takes a finger.
  const auto& back = screen->titleBar()->backButton();
  const auto backCentre =
      back->convertTo(CGPoint{back->bounds().midX(), back->bounds().midY()}, window.get());
  // This tap goes through the window at the button's centre, so it fails if another view covers
  // the button. Sending the action directly, as for the job card below, would not notice that.
  EXPECT_EQ(UITesting::tap(*window, backCentre).get(), back.get())
      << backCentre.x << " " << backCentre.y;
  screen->jobDetailsSelectContainer()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_TRUE(std::holds_alternative<InterviewDetailViewModel::isShowingJobDetail>(
      *detail->displayState.get()));
  testsupport::writePictureForAPerson(*window, "interview-detail.png");
}

TEST(InterviewItemContactViewModel, KnowsItsContactAndKeepsItsInitials) {
  PickersInterviewsTestRoot test;
  auto avatar = test.root->createInterviewItemContactViewModel(
      InterviewContact{.id = 1, .firstName = "Fay", .lastName = "Lu", .avatarUrl = ""});
  EXPECT_EQ(avatar->id.get(), 1);
  EXPECT_EQ(avatar->initials.get(), "FL");
  EXPECT_EQ(avatar->url(), "");
  // The name is changed after the model was made. Initials worked out from the model now give KL,
  // while the ones it published when created stay FL, so an avatar on screen does not change its
  // letters.
  avatar->firstName = "Kay";
  EXPECT_EQ(Formattable::initials(*avatar), "KL");
  EXPECT_EQ(avatar->initials.get(), "FL");
  EXPECT_EQ(avatar->state.get(), AvatarState::none());
}

}  // namespace
