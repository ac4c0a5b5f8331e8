// Tab bars and the bars' appearances: item taps and selection, colours,
// appearance proxies for bars made later, bar button items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIBarButtonItem.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UINavigationItem.h"
#include "Platform/UI/UITabBar.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ::testing::ElementsAre;

// Keeps the tags in the order the bar reports them, repeats included, so a test can tell a second
// report of the same item from no report at all.
struct TabLog : UITabBarDelegate {
  void didSelect(UITabBar&, UITabBarItem& item) override { tags.push_back(item.tag()); }
  std::vector<int> tags;
};

TEST(TabBarTest, TapsSelectItemsAndTellTheDelegateCodeDoesNot) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  auto bar = std::make_shared<UITabBar>(CGRect{0, 795, 390, 49});
  window->addSubview(bar);
  auto log = std::make_shared<TabLog>();
  bar->setDelegate(log);
  std::vector<std::shared_ptr<UITabBarItem>> items;
  for (int tag : {1, 2, -1, 4}) {
    items.push_back(std::make_shared<UITabBarItem>("Tab " + std::to_string(tag),
                                                   UIImage::systemNamed("calendar"), tag));
  }
  bar->setItems(items);
  bar->setTintColor(UIColor::red());
  bar->setUnselectedItemTintColor(UIColor::gray());
  // Selected from code before any tap. The log must still be empty afterwards: a report from here
  // would also spoil the later check, which expects the two taps and nothing else.
  bar->setSelectedItem(items[0]);
  EXPECT_TRUE(log->tags.empty());
  window->layoutIfNeeded();
  // Four items share the 390 points equally: 390 / 4 = 97.5, so the second one starts at 97.5. The
  // frames are read only after the layout pass that places the item views.
  EXPECT_EQ(bar->itemViews()[1]->frame(), (CGRect{97.5, 0, 97.5, 49}));

  UITesting::tap(*bar->itemViews()[1]);
  UITesting::tap(*bar->itemViews()[1]);  // the selected one again: reported again
  EXPECT_THAT(log->tags, ElementsAre(2, 2));
  EXPECT_EQ(bar->selectedItem(), items[1].get());
  // The selected item takes the tint colour and the others take the unselected tint, so the taps
  // have swapped the colours of items 0 and 1.
  EXPECT_EQ(bar->colorOf(*items[1]), UIColor::red());
  EXPECT_EQ(bar->colorOf(*items[0]), UIColor::gray());
  EXPECT_EQ(bar->intrinsicContentSize().height, 49);

  // This item is not among those given to setItems. Selecting it clears the selection instead of
  // leaving item 1 selected.
  auto stranger = std::make_shared<UITabBarItem>("?", nullptr, 9);
  bar->setSelectedItem(stranger);
  EXPECT_EQ(bar->selectedItem(), nullptr);
}

TEST(BarAppearanceTest, ProxiesApplyToBarsMadeAfterwards) {
  auto navigation = std::make_shared<UINavigationBarAppearance>();
  navigation->configureWithTransparentBackground();
  navigation->setTitleTextAttributes(
      {{NSAttributedString::Key::foregroundColor, UIColor::white()}});
  // Made before the proxies are changed, so it must keep an appearance of its own; a proxy is not
  // applied to bars that already exist.
  auto before = std::make_shared<UINavigationBar>();
  UINavigationBar::appearance().setStandardAppearance(navigation);
  UINavigationBar::appearance().setScrollEdgeAppearance(navigation);
  auto tabs = std::make_shared<UITabBarAppearance>();
  tabs->configureWithOpaqueBackground();
  // Set after the configure call, so that blue is the background the new tab bar is expected to
  // show.
  tabs->setBackgroundColor(UIColor::blue());
  UITabBar::appearance().setStandardAppearance(tabs);

  auto after = std::make_shared<UINavigationBar>();
  auto tabBar = std::make_shared<UITabBar>();
  // These compare pointers: the new bar hands back the very appearance object given to the proxy,
  // not an equal copy.
  EXPECT_EQ(after->standardAppearance(), navigation);
  EXPECT_EQ(after->currentAppearance(), navigation);
  EXPECT_NE(before->standardAppearance(), navigation);
  EXPECT_EQ(tabBar->currentAppearance()->backgroundColor(), UIColor::blue());
  // The transparent configuration is expressed as no colour at all, for the background and the
  // shadow alike, and not as a clear colour.
  EXPECT_EQ(navigation->backgroundColor(), std::nullopt);
  EXPECT_EQ(navigation->shadowColor(), std::nullopt);

  // A copy is independent.
  auto copy = navigation->copy();
  copy->setBackgroundColor(UIColor::red());
  EXPECT_EQ(navigation->backgroundColor(), std::nullopt);

  // The title takes the appearance's text attributes.
  auto item = std::make_shared<UINavigationItem>("Title");
  after->setItems({item});
  const auto* colour =
      NSAttributedString::get<UIColor>(after->titleLabel()->attributedText()->attributes(0),
                                       NSAttributedString::Key::foregroundColor);
  // The lookup gives a pointer, which is null when the title has no foreground colour. The test
  // has to stop here, before the pointer is dereferenced.
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(*colour, UIColor::white());
  // The proxies are shared by the whole process. They are put back to empty so that bars made by
  // later tests do not start with these appearances.
  UINavigationBar::appearance() = {};
  UITabBar::appearance() = {};
}

TEST(BarButtonItemTest, BarButtonsSendTheirActionsAndFollowTheirItems) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  auto bar = std::make_shared<UINavigationBar>();
  window->addSubview(bar);
  auto item = std::make_shared<UINavigationItem>("Edit task");
  int saves = 0;
  auto save = std::make_shared<UIBarButtonItem>(UIBarButtonItem::SystemItem::save);
  save->setPrimaryAction(UIAction::make([&](UIAction&) { ++saves; }));
  item->setRightBarButtonItem(save);
  bar->setItems({item});
  window->layoutIfNeeded();
  ASSERT_EQ(bar->rightItemViews().size(), 1u);
  auto button = std::dynamic_pointer_cast<UIButton>(bar->rightItemViews()[0]);
  ASSERT_NE(button, nullptr);
  // The test sets no title, so this one comes from the system item kind.
  EXPECT_EQ(button->currentTitle(), "Save");
  UITesting::tap(*button);
  EXPECT_EQ(saves, 1);

  save->setEnabled(false);  // the bar follows the item
  // The view is fetched again, so the check holds whether the bar updates the old button or makes
  // a new one.
  button = std::dynamic_pointer_cast<UIButton>(bar->rightItemViews()[0]);
  EXPECT_FALSE(button->isEnabled());
  UITesting::tap(*button);
  EXPECT_EQ(saves, 1);
  item->setTitleView(std::make_shared<UIView>(CGRect{0, 0, 120, 30}));
  window->layoutIfNeeded();
  EXPECT_TRUE(bar->titleLabel()->isHidden());
  // The title view is centred: (390 - 120) / 2 = 135 across, and 7 points above and below its 30
  // make a height of 44. It keeps its own size, and the title label is hidden in its favour.
  EXPECT_EQ(item->titleView()->frame(), (CGRect{135, 7, 120, 30}));
}

}  // namespace
