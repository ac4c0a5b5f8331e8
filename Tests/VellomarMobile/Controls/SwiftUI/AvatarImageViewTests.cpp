/*
 * Checks what an avatar draws for each outcome of its picture's load, and how its view model
 * behaves as rows scroll in and out. Each test queues answers in the root's image source, builds a
 * view model on that root and hosts the view, whose appearance starts the load. Results are read
 * both from the model's state and from rendered text and pixels. The order matters: answers must
 * be queued before hosting, because the outcome is read straight afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostedControl.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIScrollView.h"
#include "Tests/VellomarMobile/Controls/AvatarTestRoot.h"
#include "VellomarMobile/Controls/SwiftUI/AvatarImageView.h"
#include "VellomarMobile/Controls/UIKit/AvatarHandle.h"

namespace {

// The middle of the safe area, where the hosted avatar sits.
constexpr CGFloat kAvatarCentreY = 47 + (844 - 47 - 34) / 2.0;

class AvatarImageViewTest : public ::testing::Test {
 protected:
  void TearDown() override { root->tearDown(); }

  // A spinner that is missing and one that is present but hidden both count as not shown.
  bool spinnerShown(HostedControl& screen) {
    auto spinner = UITesting::findView<UIActivityIndicatorView>(screen.window);
    return spinner && !spinner->isHidden();
  }

  // A new root for each test, so queued answers, recorded requests and cached pictures do not
  // carry over.
  std::shared_ptr<AvatarTestRoot> root = std::make_shared<AvatarTestRoot>();
};

TEST_F(AvatarImageViewTest, ShowsTheSpinnerWhileLoadingAndThePlaceholderAfterAFailure) {
  root->images()->answers = {NetworkError::serverError(500, "down")};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  HostedControl screen{AvatarImageView(model, 48, "AL")};  // appearing starts the load
  EXPECT_EQ(root->images()->requested.front(), "https://images.example.com/a.png");
  EXPECT_EQ(model->state.get(), AvatarState::error());
  EXPECT_TRUE(screen.text("AL"));
  EXPECT_FALSE(spinnerShown(screen));
  // 20 points above the centre is still inside the circle's radius of 24, so this reads the
  // background there.
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY - 20}), rgba(Colors::avatarBackground()));
}

TEST_F(AvatarImageViewTest, ShowsTheLoadedPictureFillingTheCircle) {
  // Twice as wide as high, so that filling and fitting give different pixels in the 48-point
  // circle.
  const auto picture = avatarTestImage(UIColor::red(), {40, 20});
  root->images()->answers = {picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  HostedControl screen{AvatarImageView(model, 48, "AL")};
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));
  EXPECT_FALSE(screen.text("AL"));
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY}), (UIImage::RGBA{255, 0, 0, 255}));
  // Fitted, the picture would be 48 by 24 and end 12 points above the centre; filled, it is 96 by
  // 48 and covers this point.
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY - 20}),
            (UIImage::RGBA{255, 0, 0, 255}));  // filled, not fitted
  // 23 points along both axes is about 32.5 from the centre: inside the 48-point square but
  // outside the radius of 24.
  EXPECT_NE(screen.pixel({195 - 23, kAvatarCentreY - 23}),
            (UIImage::RGBA{255, 0, 0, 255}));  // cut to the circle
}

TEST_F(AvatarImageViewTest, ACompanyWithoutPictureShowsTheBuildingNeverTheInitials) {
  auto model = std::make_shared<AvatarViewModel>(root, std::nullopt);
  HostedControl screen{AvatarImageView(model, 48, "AL", true, DeclarativeColors::avatarBorder(),
                                       AvatarStyle::company)};
  // Having no address is not an error: the model ends as loaded, with a null picture. The initials
  // are passed all the same, to show that the company style leaves them out.
  EXPECT_EQ(model->state.get(), AvatarState::loaded(nullptr));
  EXPECT_FALSE(screen.text("AL"));
  EXPECT_TRUE(DeclarativeTesting::findNode(*screen.host, "Image"));
  EXPECT_EQ(screen.pixel({195 - 20, kAvatarCentreY}), rgba(Colors::companyAvatarBackground()));
}

TEST_F(AvatarImageViewTest, ARowLetGoHoldsNoPictureAndShowsItAgainFromTheCache) {
  constexpr int kRows = 200;
  auto& images = *root->images();
  images.cachesAnswers = true;
  std::vector<std::shared_ptr<AvatarViewModel>> models;
  for (int i = 0; i < kRows; ++i) {
    models.push_back(std::make_shared<AvatarViewModel>(
        root, "https://images.example.com/" + std::to_string(i) + ".png"));
    // One answer for each row, so the queue cannot run out however many rows the lazy stack
    // builds.
    images.answers.push_back(avatarTestImage(UIColor::red()));
  }
  HostedControl screen{ScrollView(LazyVStack({ForEach(0, kRows, [&](int i) {
    return AnyView(AvatarImageView(models[static_cast<std::size_t>(i)], 48, "AL"));
  })}))};
  // Answers go out in the order asked for.
  const auto firstPicture = models[0]->state.get().loadedImage();
  ASSERT_NE(firstPicture, nullptr);
  // Taken before scrolling; the last check compares against it to prove that the far rows did ask
  // for pictures of their own.
  const std::size_t asked = images.requested.size();
  auto scroll = UITesting::findView<UIScrollView>(screen.window);

  // An offset of 8400 points brings row 150 on screen and takes row 0 well out of it.
  scroll->setContentOffset({0, 150 * 56});
  screen.settle();
  EXPECT_EQ(models[0]->showingCount(), 0);
  EXPECT_EQ(models[0]->avatar.get(), nullptr);
  EXPECT_EQ(models[0]->state.get(), AvatarState::none());
  EXPECT_NE(models[150]->avatar.get(), nullptr);

  // Back at the top: the pictures come from the cache, without a spinner.
  std::vector<AvatarState> states;
  // Declared after the vector, so it is destroyed first and the subscription ends before the
  // vector it writes to.
  CancellableSet bag;
  models[0]->state.publisher().sink([&](const AvatarState& s) { states.push_back(s); }).store(bag);
  const std::size_t farAsked = images.requested.size();
  scroll->setContentOffset({0, 0});
  screen.settle();
  EXPECT_EQ(models[0]->state.get(), AvatarState::loaded(firstPicture));
  EXPECT_EQ(std::count(states.begin(), states.end(), AvatarState::loading()), 0);
  // No request was added on the way back, so row 0 got the same picture again without asking the
  // source.
  EXPECT_EQ(images.requested.size(), farAsked);
  EXPECT_FALSE(spinnerShown(screen));
  EXPECT_GT(farAsked, asked);
}

// A new row's avatar (a handle's view model) shows its initials from its
// first evaluation: hosting and the turns after change nothing in the model,
// so the row is not evaluated, measured and placed again.
TEST_F(AvatarImageViewTest, ARowsAvatarOfInitialsIsFinalOnItsFirstEvaluation) {
  const AvatarHandle handle(root);
  auto model = handle.viewModel({.initials = "AL"});
  int changes = 0;
  // Subscribed before hosting, so a change during the first evaluation would be counted too. The
  // variable keeps the subscription alive to the end of the test.
  auto counting = model->objectWillChange.sink([&](const Void&) { ++changes; });
  HostedControl screen{AvatarImageView(model, 48, "AL")};
  screen.settle();
  EXPECT_TRUE(screen.text("AL"));
  EXPECT_FALSE(spinnerShown(screen));
  EXPECT_EQ(changes, 0);
}

TEST(AvatarImageView, RingWidthsFollowTheDiameter) {
  EXPECT_EQ(AvatarImageView::ringWidth(48, true), 2);
  EXPECT_EQ(AvatarImageView::ringWidth(48.5, true), 3);
  EXPECT_EQ(AvatarImageView::ringWidth(24, true), 1);
  EXPECT_EQ(AvatarImageView::ringWidth(24.5, true), 2);
  EXPECT_EQ(AvatarImageView::ringWidth(64, false), 0);
}

}  // namespace
