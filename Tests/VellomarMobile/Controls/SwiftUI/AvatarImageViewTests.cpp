#include <gtest/gtest.h>

#include "HostedControl.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Tests/VellomarMobile/Controls/AvatarTestRoot.h"
#include "VellomarMobile/Controls/SwiftUI/AvatarImageView.h"

namespace {

// The middle of the safe area, where the hosted avatar sits.
constexpr CGFloat kAvatarCentreY = 47 + (844 - 47 - 34) / 2.0;

class AvatarImageViewTest : public ::testing::Test {
 protected:
  void TearDown() override { root->tearDown(); }

  bool spinnerShown(HostedControl& screen) {
    auto spinner = UITesting::findView<UIActivityIndicatorView>(screen.window);
    return spinner && !spinner->isHidden();
  }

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
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY - 20}), rgba(Colors::avatarBackground()));
}

TEST_F(AvatarImageViewTest, ShowsTheLoadedPictureFillingTheCircle) {
  const auto picture = avatarTestImage(UIColor::red(), {40, 20});
  root->images()->answers = {picture};
  auto model = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  HostedControl screen{AvatarImageView(model, 48, "AL")};
  EXPECT_EQ(model->state.get(), AvatarState::loaded(picture));
  EXPECT_FALSE(screen.text("AL"));
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY}), (UIImage::RGBA{255, 0, 0, 255}));
  EXPECT_EQ(screen.pixel({195, kAvatarCentreY - 20}),
            (UIImage::RGBA{255, 0, 0, 255}));  // filled, not fitted
  EXPECT_NE(screen.pixel({195 - 23, kAvatarCentreY - 23}),
            (UIImage::RGBA{255, 0, 0, 255}));  // cut to the circle
}

TEST_F(AvatarImageViewTest, ACompanyWithoutPictureShowsTheBuildingNeverTheInitials) {
  auto model = std::make_shared<AvatarViewModel>(root, std::nullopt);
  HostedControl screen{AvatarImageView(model, 48, "AL", true, DeclarativeColors::avatarBorder(),
                                       AvatarStyle::company)};
  EXPECT_EQ(model->state.get(), AvatarState::loaded(nullptr));
  EXPECT_FALSE(screen.text("AL"));
  EXPECT_TRUE(DeclarativeTesting::findNode(*screen.host, "Image"));
  EXPECT_EQ(screen.pixel({195 - 20, kAvatarCentreY}), rgba(Colors::companyAvatarBackground()));
}

TEST(AvatarImageView, RingWidthsFollowTheDiameter) {
  EXPECT_EQ(AvatarImageView::ringWidth(48, true), 2);
  EXPECT_EQ(AvatarImageView::ringWidth(48.5, true), 3);
  EXPECT_EQ(AvatarImageView::ringWidth(24, true), 1);
  EXPECT_EQ(AvatarImageView::ringWidth(24.5, true), 2);
  EXPECT_EQ(AvatarImageView::ringWidth(64, false), 0);
}

}  // namespace
