/*
 * Shows the image action sheet on a real window and follows it from its rows to its closing. Two
 * controllers are stacked: the root presents a presenter that supplies the dimming, and the
 * presenter presents the sheet itself. Each shown sheet is reached through that chain or a weak
 * pointer, which lets a test see when it is released. Presenting and closing go through the main
 * run loop, so settle() follows each of them.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"

namespace {

class ImageActionSheetTest : public ::testing::Test {
 protected:
  // show() is given no controller to present on, so the root has to be in a key window before a
  // sheet is shown.
  void SetUp() override {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    settle();
  }
  void settle() {
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
  }

  // A sheet titled "Add Document" with the rows, shown.
  std::weak_ptr<MenuImageActionSheet> showSheet(std::vector<MenuAlertAction> rows) {
    auto sheet = std::make_shared<MenuImageActionSheet>("Add Document");
    for (auto& row : rows) sheet->add(std::move(row));
    sheet->show();
    settle();
    // Returned as a weak pointer: the local owner ends here, and from then on only the
    // presentation keeps the sheet alive.
    return sheet;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
  int taps = 0;
};

TEST_F(ImageActionSheetTest, ShowsTheTitledRowsAndRunsATappedRowAfterBothControllersAreGone) {
  // The second row has no title and is left out; had it run, its 100 would stand out in the tap
  // count. The third has a title but no action and is still shown.
  const auto weakSheet = showSheet({
      MenuAlertAction("Take Photo", nullptr, [this] { ++taps; }),
      MenuAlertAction(std::nullopt, nullptr, [this] { taps += 100; }),
      MenuAlertAction("Browse Files", nullptr, nullptr),
  });
  auto sheet = weakSheet.lock();
  ASSERT_TRUE(sheet);
  auto presenter = sheet->presenterView();
  ASSERT_TRUE(presenter);
  EXPECT_EQ(root->presentedViewController(), presenter.get());
  EXPECT_EQ(presenter->presentedViewController(), sheet.get());
  EXPECT_EQ(presenter->view()->backgroundColor(), Colors::actionSheetViewBackground());

  const auto& arranged = sheet->stackView()->arrangedSubviews();
  // One title area plus two views for both titled rows: 1 + 2 * 2 = 5, with separators at 1 and 3
  // and buttons at 2 and 4.
  ASSERT_EQ(arranged.size(), 5u);  // title area, then a separator before each titled row
  EXPECT_TRUE(UITesting::findViewsWithText(arranged[0], "Add Document").size() == 1);
  std::vector<std::shared_ptr<UIButton>> rows;
  for (std::size_t i : {1u, 3u}) {
    SCOPED_TRACE(testing::Message() << "arranged view " << i);
    EXPECT_EQ(arranged[i]->bounds().size.height, 0.5);
    EXPECT_EQ(arranged[i]->backgroundColor(), Colors::actionSheetSeparator());
  }
  for (std::size_t i : {2u, 4u}) {
    SCOPED_TRACE(testing::Message() << "arranged view " << i);
    auto row = std::dynamic_pointer_cast<UIButton>(arranged[i]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bounds().size.height, 50);
    rows.push_back(row);
  }
  EXPECT_EQ(rows[0]->title(UIControl::State::normal()), "Take Photo");
  EXPECT_EQ(rows[1]->title(UIControl::State::normal()), "Browse Files");
  // The panel and the cancel button stand 10 points in from the sides, the
  // cancel button 30 points above the bottom.
  const CGRect cancel = sheet->cancelButton()->convertTo(sheet->cancelButton()->bounds(), nullptr);
  EXPECT_EQ(cancel, (CGRect{10, 844 - 30 - 60, 370, 60}));

  // The test gives up its own reference before the tap, otherwise the expiry check at the end
  // could not succeed. The presenter is kept a little longer to see its dimming cleared, while the
  // row buttons stay held, so they must not keep the sheet alive either.
  sheet.reset();
  UITesting::tap(*rows[0]);
  settle();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(presenter->view()->backgroundColor(), UIColor::clear());
  presenter.reset();
  EXPECT_TRUE(weakSheet.expired());  // nothing keeps the closed sheet
}

TEST_F(ImageActionSheetTest, CancelAndTapsOutsideTheRowsOnlyClose) {
  // Both passes use a fresh sheet on the same root, and the check that nothing is presented at the
  // end of the first also clears the way for the second.
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "cancel button" : "dimmed area");
    auto sheet = showSheet({MenuAlertAction("Take Photo", nullptr, [this] { ++taps; })}).lock();
    ASSERT_TRUE(sheet);
    if (way == 0) {
      UITesting::tap(*sheet->cancelButton());
    } else {
      // The sheet stands at the bottom of the window, so a point 200 below the top hits the
      // dimming.
      UITesting::tap(*window, {195, 200});
    }
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
  }
  EXPECT_EQ(taps, 0);
}

TEST_F(ImageActionSheetTest, WithoutTitleOrRowsThePanelHoldsNothing) {
  // The title is present but empty, and it counts as no title: no title area is made for it.
  auto sheet = std::make_shared<MenuImageActionSheet>(std::optional<std::string>(""));
  sheet->show();
  settle();
  EXPECT_TRUE(sheet->stackView()->arrangedSubviews().empty());
  UITesting::tap(*sheet->cancelButton());
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ImageActionSheetTest, APresenterShowsItsTitleAndRowsInOrderAsTheSheet) {
  ImageActionSheetPresenter presenter("Add Document");
  presenter.add({"Take Photo", nullptr, [this] { ++taps; }});
  presenter.add({"Browse Files", nullptr, [this] { taps += 10; }});
  presenter.show();
  settle();
  auto* shown = dynamic_cast<MenuActionSheetViewController*>(root->presentedViewController());
  ASSERT_TRUE(shown);
  // A reference into the controller that the root is presenting, valid only while that stays up.
  const auto& sheet = shown->actionSheet;
  ASSERT_EQ(sheet->actions().size(), 2u);
  EXPECT_EQ(sheet->actions()[0]->title, "Take Photo");
  EXPECT_EQ(sheet->actions()[1]->title, "Browse Files");
  EXPECT_EQ(UITesting::findViewsWithText(sheet->stackView(), "Add Document").size(), 1u);

  // Rows added once the sheet is shown do not appear.
  presenter.add({"Late", nullptr, nullptr});
  // The rows were handed over by show(), so the shown sheet still has two.
  EXPECT_EQ(sheet->actions().size(), 2u);
  // Called directly, not through a tap, to show that the second row kept its own action: 10, not
  // 1.
  sheet->actions()[1]->action();
  EXPECT_EQ(taps, 10);
}

// The action takes no part in the comparison, so two rows that do different things are equal if
// title and icon match. A missing title equals another missing title but not "A".
TEST(MenuAlertAction, RowsCompareByTitleAndIconOnly) {
  const auto icon = UIImage::systemNamed("plus");
  EXPECT_EQ(MenuAlertAction("A", icon, [] {}), MenuAlertAction("A", icon, nullptr));
  EXPECT_FALSE(MenuAlertAction("A", icon, nullptr) == MenuAlertAction("A", nullptr, nullptr));
  EXPECT_FALSE(MenuAlertAction(std::nullopt, nullptr, nullptr) ==
               MenuAlertAction("A", nullptr, nullptr));
  EXPECT_EQ(MenuAlertAction(std::nullopt, nullptr, nullptr),
            MenuAlertAction(std::nullopt, nullptr, nullptr));
}

}  // namespace
