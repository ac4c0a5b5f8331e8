#include <gtest/gtest.h>

#include "AvatarTestRoot.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarSelectedView.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"

namespace {

class AvatarViewTest : public ::testing::Test {
 protected:
  void TearDown() override { root->tearDown(); }

  void show(const std::shared_ptr<UIView>& view) {
    window->addSubview(view);
    view->setFrame({20, 100, 350, 60});
    window->layoutIfNeeded();
  }

  std::shared_ptr<AvatarTestRoot> root = std::make_shared<AvatarTestRoot>();
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST(AvatarLook, RingWidthsAndInitialsFontsFollowTheDiameter) {
  EXPECT_EQ(AvatarLook::borderWidth(48), 3);
  EXPECT_EQ(AvatarLook::borderWidth(48.5), 5);
  EXPECT_EQ(AvatarLook::borderWidth(24), 2);
  EXPECT_EQ(AvatarLook::borderWidth(24.5), 3);
  EXPECT_EQ(AvatarLook::borderWidth(64, false), 0);
  EXPECT_EQ(AvatarLook::font(48), Fonts::systemFont(24, 500));
  EXPECT_EQ(AvatarLook::font(47), Fonts::systemFont(47 / 2.5, 400));
}

TEST_F(AvatarViewTest, ShowsInitialsOrTheCompanyPictureUntilAPictureArrives) {
  auto model = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.url = "https://images.example.com/a.png", .initials = "AL"});
  auto avatar = makeView<AvatarView>(model, AvatarStyle::person, 48, true);
  show(avatar);
  EXPECT_EQ(avatar->initialsView()->text(), "AL");
  EXPECT_EQ(avatar->initialsView()->alpha(), 1);
  EXPECT_EQ(avatar->defaultAvatarView()->alpha(), 0);
  EXPECT_EQ(avatar->backgroundColor(), Colors::avatarBackground());
  EXPECT_EQ(avatar->layer().borderWidth(), 3);
  EXPECT_EQ(avatar->intrinsicContentSize(), (CGSize{48, 48}));

  model->style = AvatarStyle::company;  // the view model's style wins
  EXPECT_EQ(avatar->defaultAvatarView()->alpha(), 1);
  EXPECT_EQ(avatar->initialsView()->alpha(), 0);
  EXPECT_EQ(avatar->backgroundColor(), Colors::companyAvatarBackground());

  const auto picture = avatarTestImage(UIColor::red());
  model->loadAvatar(picture);
  EXPECT_EQ(avatar->avatarView()->image(), picture);
  EXPECT_EQ(avatar->defaultAvatarView()->alpha(), 0);
  model->loadAvatar(nullptr);  // gone again: the company picture is back
  EXPECT_EQ(avatar->avatarView()->image(), nullptr);
  EXPECT_EQ(avatar->defaultAvatarView()->alpha(), 1);
}

TEST_F(AvatarViewTest, AFailedLoadShowsTheSpinnerWhileLoadingThenThePlaceholder) {
  root->images()->answers = {NetworkError::serverError(500, "down")};
  auto model = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.url = "https://images.example.com/a.png", .initials = "AL"});
  auto avatar = AvatarView::personAvatar(model, 32, false);
  show(avatar);
  model->loadAvatar();
  RunLoop::main().runOneTurn();  // the request answers; the flags follow a turn later
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(model->state.get(), AvatarState::error());
  EXPECT_FALSE(avatar->progressView()->isAnimating());
  EXPECT_EQ(avatar->avatarView()->image(), nullptr);
  EXPECT_EQ(avatar->initialsView()->alpha(), 1);
  EXPECT_EQ(avatar->initialsView()->text(), "AL");
}

TEST_F(AvatarViewTest, ARecycledAvatarLetsThePictureOfItsPreviousModelGo) {
  const auto picture = avatarTestImage(UIColor::red());
  auto& images = *root->images();
  images.cachesAnswers = true;
  images.answers = {picture};
  auto first = std::make_shared<AvatarViewModel>(root, "https://images.example.com/a.png");
  auto second = std::make_shared<AvatarViewModel>(root, std::nullopt);
  auto avatar = AvatarView::personAvatar(first, 32, false);
  show(avatar);
  first->loadAvatar();
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(avatar->avatarView()->image(), picture);

  avatar->bind(second);  // a cell shows another row
  EXPECT_EQ(first->avatar.get(), nullptr);
  EXPECT_EQ(first->showingCount(), 0);
  EXPECT_EQ(avatar->avatarView()->image(), nullptr);
  avatar->bind(first);  // and the first again: from the cache
  first->loadAvatar();
  EXPECT_EQ(avatar->avatarView()->image(), picture);
  EXPECT_EQ(images.requested.size(), 1u);
  avatar->bind(first);  // bound again to the same model: still shown
  EXPECT_EQ(first->showingCount(), 1);
  EXPECT_EQ(first->avatar.get(), picture);
}

TEST_F(AvatarViewTest, AnUnboundAvatarLetsThePictureGoAndFollowsItsModelNoMore) {
  const auto picture = avatarTestImage(UIColor::red());
  auto& images = *root->images();
  images.cachesAnswers = true;
  images.answers = {picture};
  auto model = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.url = "https://images.example.com/a.png", .initials = "AL"});
  auto avatar = AvatarView::personAvatar(model, 32, false);
  auto other = AvatarView::personAvatar(model, 32, false);  // a second view of the model
  show(avatar);
  model->loadAvatar();
  RunLoop::main().runUntilIdle();
  ASSERT_EQ(avatar->avatarView()->image(), picture);

  avatar->unbind();  // the other view still shows the model: the picture stays there
  EXPECT_EQ(avatar->viewModel, nullptr);
  EXPECT_EQ(avatar->avatarView()->image(), nullptr);
  EXPECT_EQ(avatar->initialsView()->alpha(), 1);
  EXPECT_EQ(model->showingCount(), 1);
  EXPECT_EQ(model->avatar.get(), picture);
  other->unbind();  // no view shows it: the model lets it go
  EXPECT_EQ(model->showingCount(), 0);
  EXPECT_EQ(model->avatar.get(), nullptr);
  avatar->unbind();  // twice is harmless
  EXPECT_EQ(model->showingCount(), 0);

  model->initials = std::string("ZZ");  // no longer followed
  EXPECT_EQ(avatar->initialsView()->text(), "AL");
  avatar->bind(model);  // bound again: from the cache
  model->loadAvatar();
  EXPECT_EQ(avatar->avatarView()->image(), picture);
  EXPECT_EQ(avatar->initialsView()->text(), "ZZ");
  EXPECT_EQ(images.requested.size(), 1u);
}

// A cell binds its avatar for every row it shows: bound again to the model it
// follows, the avatar keeps following it; the placeholder picture stays the
// one it drew through unbinds and binds of the same style.
TEST_F(AvatarViewTest, ARebindFollowsTheModelStillAndKeepsThePlaceholderPicture) {
  auto model = std::make_shared<AvatarViewModel>(
      root, AvatarConfiguration{.url = std::nullopt, .initials = "AL"});
  auto avatar = AvatarView::companyAvatar(model, 32);
  show(avatar);
  const auto placeholder = avatar->defaultAvatarView()->image();
  avatar->bind(model);
  model->initials = std::string("ZZ");
  EXPECT_EQ(avatar->initialsView()->text(), "ZZ");
  EXPECT_EQ(model->showingCount(), 1);

  avatar->unbind();
  avatar->bind(model);
  EXPECT_EQ(avatar->defaultAvatarView()->image(), placeholder);
  model->style = AvatarStyle::person;
  EXPECT_EQ(avatar->initialsView()->alpha(), 1);
  EXPECT_EQ(avatar->defaultAvatarView()->alpha(), 0);
}

TEST_F(AvatarViewTest, ARowShowsAtMostItsMaximumAndABubbleForTheRestAtOnce) {
  std::vector<AvatarConfiguration> five(5);
  for (int i = 0; i < 5; ++i) five[i].initials = std::string(1, static_cast<char>('A' + i));
  five[1].style = AvatarStyle::company;
  auto group = std::make_shared<MultiAvatarViewModel>(root, five);
  auto row = makeView<MultiAvatarView>(group, 3, AvatarStyle::person, Sizes::avatarS, true,
                                       -Sizes::spacingS);
  show(row);
  // Built when bound, before the main queue runs: the first frame shows it.
  const auto& items = row->stackView()->arrangedSubviews();
  ASSERT_EQ(items.size(), 4u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(std::dynamic_pointer_cast<AvatarView>(items[i]));
  auto bubble = std::dynamic_pointer_cast<ExtraAvatarsView>(items[3]);
  ASSERT_TRUE(bubble);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(bubble->initialsView()->text(), "2");
  // The first keeps the creation style; from the company avatar on the row
  // is a company row.
  EXPECT_EQ(std::static_pointer_cast<AvatarView>(items[0])->style(), AvatarStyle::person);
  EXPECT_EQ(std::static_pointer_cast<AvatarView>(items[2])->style(), AvatarStyle::company);
  EXPECT_EQ(bubble->style(), AvatarStyle::company);
  // Only the shown avatars load (no addresses here: straight to loaded).
  EXPECT_TRUE(group->avatars.get()[2]->isLoaded.get());
  EXPECT_FALSE(group->avatars.get()[3]->isLoaded.get());
  // Overlapping by spacingS, the bubble on top of the last avatar.
  window->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(items[1]->frame().minX(), items[0]->frame().maxX() - Sizes::spacingS);
  EXPECT_EQ(row->stackView()->subviews().back(), items[3]);

  // A growing group rebuilds the row with new views.
  const std::weak_ptr<UIView> oldFirst = items[0];
  group->appendAvatar({.initials = "F"});
  RunLoop::main().runUntilIdle();
  EXPECT_TRUE(oldFirst.expired());
  auto newBubble =
      std::dynamic_pointer_cast<ExtraAvatarsView>(row->stackView()->arrangedSubviews().back());
  ASSERT_TRUE(newBubble);
  EXPECT_EQ(newBubble->initialsView()->text(), "3");
}

TEST_F(AvatarViewTest, AChipReportsItsIdWhenItsRemoveButtonIsTapped) {
  struct Delegate : AvatarSelectedViewDelegate {
    std::vector<std::int64_t> removed;
    void didRemoveSelector(std::int64_t id) override { removed.push_back(id); }
  };
  auto delegate = std::make_shared<Delegate>();
  auto chip =
      makeView<AvatarSelectedView>(std::make_shared<AvatarSelectedViewModel>(root, 7, "", "AL"));
  chip->delegate = delegate;
  window->addSubview(chip);
  chip->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({chip->leftAnchor().constraintEqualTo(window->leftAnchor(), 40),
                                chip->topAnchor().constraintEqualTo(window->topAnchor(), 100)});
  window->layoutIfNeeded();
  EXPECT_EQ(chip->frame(), (CGRect{40, 100, 48, 48}));
  EXPECT_EQ(chip->removeButton()->frame(), (CGRect{30, -6, 24, 24}));
  EXPECT_EQ(chip->defaultAvatarView()->initialsView()->text(), "AL");
  UITesting::tap(*chip->removeButton());
  EXPECT_EQ(delegate->removed, (std::vector<std::int64_t>{7}));
  delegate.reset();
  UITesting::tap(*chip->removeButton());  // no delegate: nothing
}

}  // namespace
