// The create-new action menu: its nine entries in their grid with their
// captions, icons and colours, and the command each tap writes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIImage.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/Icons/PhotosIcon.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/CreateNew/ActionMenuView.h"

namespace {

// The menu on a view model, full width at the top of a phone window, with
// every command the view model publishes after the current one.
struct HostedActionMenu {
  std::shared_ptr<ActionMenuViewModel> model = std::make_shared<ActionMenuViewModel>();
  std::shared_ptr<std::vector<std::optional<CreateNewCommand>>> published =
      std::make_shared<std::vector<std::optional<CreateNewCommand>>>();
  CancellableSet subscriptions;
  HostedScreen screen{
      AnyView(ActionMenuView(model)).frame({.maxHeight = infinity, .alignment = Alignment::top()})};

  HostedActionMenu() {
    model->command.publisher()
        .dropFirst()
        .sink([published = published](const std::optional<CreateNewCommand>& command) {
          published->push_back(command);
        })
        .store(subscriptions);
  }

  bool tap(const std::string& caption) { return screen.tap(screen.text(caption)); }
};

// The captions in grid order, row by row.
const std::vector<std::string> actionMenuCaptions{"Candidate",       "Job",          "Contact",
                                                  "Company",         "Placement",    "Task",
                                                  "Upload Document", "Upload Photo", "Use Camera"};

// Whether the rendered window shows the colour (within a step or two of
// each channel, drawn at full strength) somewhere in the rectangle.
bool actionMenuShowsColor(HostedScreen& screen, const CGRect& area, const Color& color) {
  const auto image = ViewRenderer::image(*screen.window, 1);
  const UIColor& expected = color.uiColor();
  auto near = [](int channel, CGFloat value) { return std::abs(channel - value * 255) <= 2; };
  int matches = 0;
  for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
    for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
      const auto pixel = image->pixel(x, y);
      if (near(pixel.r, expected.redComponent()) && near(pixel.g, expected.greenComponent()) &&
          near(pixel.b, expected.blueComponent())) {
        ++matches;
      }
    }
  }
  return matches >= 4;
}

// The plain wording unless a test asks for the corporate one; the flag as
// it was afterwards.
class ActionMenuViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Translatable::isCorporate = false; }
  void TearDown() override { Translatable::isCorporate = corporate_; }

 private:
  const bool corporate_ = Translatable::isCorporate;
};

TEST_F(ActionMenuViewTest, ShowsTheNineEntriesInTheirGridWhateverTheCommand) {
  HostedActionMenu menu;
  EXPECT_EQ(menu.model->command.get(), std::nullopt);

  // Three rows of three 102-point cells, 8 points apart, centred in the
  // 390-point width: the columns' middles are 110 points apart around 195,
  // the rows' 108 points apart.
  std::vector<CGRect> frames;
  for (const auto& caption : actionMenuCaptions) {
    frames.push_back(menu.screen.frameOfText(caption));
    ASSERT_FALSE(frames.back().isNull()) << caption;
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(actionMenuCaptions[i]);
    EXPECT_NEAR(frames[i].midX(), 195 + 110.0 * (static_cast<int>(i % 3) - 1), 0.5);
    EXPECT_NEAR(frames[i].midY() - frames[i % 3].midY(), 108.0 * static_cast<double>(i / 3), 0.5);
  }
  // The band: 316 points of grid with 22 above and below.
  EXPECT_EQ(menu.screen.host->sizeThatFits(ProposedViewSize{390, std::nullopt}),
            (CGSize{390, 360}));

  // A tap changes nothing of what shows.
  ASSERT_TRUE(menu.tap("Use Camera"));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(menu.screen.frameOfText(actionMenuCaptions[i]), frames[i]);
  }
}

TEST_F(ActionMenuViewTest, EveryTapWritesItsCommandAlsoTheOneHeld) {
  HostedActionMenu menu;
  ASSERT_TRUE(menu.tap("Contact"));
  ASSERT_TRUE(menu.tap("Contact"));
  EXPECT_EQ(menu.model->command.get(), CreateNewCommand::contact);
  ASSERT_TRUE(menu.tap("Job"));
  EXPECT_EQ(menu.model->command.get(), CreateNewCommand::job);
  ASSERT_TRUE(menu.tap("Upload Photo"));
  const std::vector<std::optional<CreateNewCommand>> expected{
      CreateNewCommand::contact, CreateNewCommand::contact, CreateNewCommand::job,
      CreateNewCommand::imageUpload};
  EXPECT_EQ(*menu.published, expected);
  // The menu is still there, every entry with it.
  for (const auto& caption : actionMenuCaptions) EXPECT_NE(menu.screen.text(caption), nullptr);
}

TEST_F(ActionMenuViewTest, EachIconShowsInItsEntrysColour) {
  HostedActionMenu menu;
  // The asset images in grid order, each in a 32-point frame, and the drawn
  // photos icon in a 29 by 24 frame.
  const std::vector<std::string> assets{"icon_candidate_alt_outline",
                                        "icon_jobs_outline",
                                        "icon_contacts_outline",
                                        "icon_companies_outline",
                                        "icon_progress_candidate_outline",
                                        "icon_calendar",
                                        "icon_upload_outline",
                                        "icon_camera_outline"};
  const auto images = DeclarativeTesting::findNodes(*menu.screen.host, "Image");
  ASSERT_EQ(images.size(), assets.size());
  const std::vector<const Color*> colors{
      &DeclarativeColors::candidatePrimary(), &DeclarativeColors::jobPrimary(),
      &DeclarativeColors::contactPrimary(),   &DeclarativeColors::companyPrimary(),
      &DeclarativeColors::placementPrimary(), &DeclarativeColors::taskPrimary(),
      &DeclarativeColors::brandPrimary(),     &DeclarativeColors::brandPrimary()};
  for (std::size_t i = 0; i < assets.size(); ++i) {
    SCOPED_TRACE(assets[i]);
    EXPECT_EQ(images[i]->summary(), "Image \"" + assets[i] + "\"");
    EXPECT_NE(UIImage::named(assets[i]), nullptr);
    const CGRect frame = images[i]->globalFrame();
    EXPECT_EQ(frame.size, (CGSize{32, 32}));
    EXPECT_TRUE(actionMenuShowsColor(menu.screen, frame, *colors[i]));
  }
  const DeclarativeTesting::Node photos =
      DeclarativeTesting::findView<PhotosIcon>(*menu.screen.host);
  ASSERT_NE(photos, nullptr);
  const CGRect photosFrame = photos->globalFrame();
  EXPECT_EQ(photosFrame.size, (CGSize{29, 24}));
  // Centred in the 32-point icon frame around it.
  const declarative::ViewNode* iconFrame = photos->parent();
  while (iconFrame && !(iconFrame->globalFrame().size == (CGSize{32, 32}))) {
    iconFrame = iconFrame->parent();
  }
  ASSERT_NE(iconFrame, nullptr);
  EXPECT_NEAR(photosFrame.midX(), iconFrame->globalFrame().midX(), 0.5);
  EXPECT_NEAR(photosFrame.midY(), iconFrame->globalFrame().midY(), 0.5);
  EXPECT_TRUE(actionMenuShowsColor(menu.screen, photosFrame, DeclarativeColors::brandPrimary()));
  // The captions keep their own grey: no entry colour around them.
  const CGRect caption =
      menu.screen.frameOfText(Translatable::localized("homeview-create-new-task"));
  EXPECT_FALSE(actionMenuShowsColor(menu.screen, caption, DeclarativeColors::taskPrimary()));
}

TEST_F(ActionMenuViewTest, CaptionsFollowTheCorporateWording) {
  for (const bool corporate : {true, false}) {
    Translatable::isCorporate = corporate;
    HostedActionMenu menu;
    EXPECT_NE(menu.screen.text(corporate ? "Hire" : "Placement"), nullptr);
    EXPECT_EQ(menu.screen.text(corporate ? "Placement" : "Hire"), nullptr);
    EXPECT_NE(menu.screen.text("Candidate"), nullptr);  // no corporate entry: the plain one
  }
}

TEST_F(ActionMenuViewTest, ContentWritesAnyBindingAndNeverRunsAnItemsOwnAction) {
  auto chosen = std::make_shared<std::optional<CreateNewCommand>>();
  Binding<std::optional<CreateNewCommand>> binding([chosen] { return *chosen; },
                                                   [chosen](auto value) { *chosen = value; });
  HostedScreen content{ActionMenuView::Content(binding)};
  ASSERT_TRUE(content.tap(content.text("Task")));
  EXPECT_EQ(*chosen, CreateNewCommand::task);

  // An item in a button: the button's action runs, the item's never.
  int buttonTaps = 0;
  int itemCalls = 0;
  HostedScreen item{
      Button([&] { ++buttonTaps; },
             ActionMenuView::Content::ActionMenuItem(
                 "Caption", [] { return AnyView(Color::named("Blue60")); }, [&] { ++itemCalls; }))};
  ASSERT_TRUE(item.tap(item.text("Caption")));
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(itemCalls, 0);
}

}  // namespace
