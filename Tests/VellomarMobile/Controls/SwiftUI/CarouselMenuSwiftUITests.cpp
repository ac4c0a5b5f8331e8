#include "VellomarMobile/Controls/SwiftUI/CarouselMenuSwiftUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/PictureForAPerson.h"
#include "VellomarMobile/Configuration/Sizes.h"

namespace {

UIImage::RGBA carouselRgba(const Color& color) {
  const UIColor& c = color.uiColor();
  auto byte = [](CGFloat v) { return static_cast<std::uint8_t>(v * 255 + 0.5); };
  return {byte(c.redComponent()), byte(c.greenComponent()), byte(c.blueComponent()),
          byte(c.alphaComponent())};
}

// A carousel 250 points wide of tabs whose labels are 100 points wide,
// selecting into state of its own.
class Bar : public View {
 public:
  Bar(std::optional<State<int>>* index, int tabs, int initial)
      : index_(index), tabs_(tabs), current_(this, initial) {}
  AnyView body() const override {
    index_->emplace(current_);
    std::vector<CarouselMenuSwiftUI::LabelBuilder> labels;
    for (int i = 0; i < tabs_; ++i) {
      // A swatch in the label colour before the text.
      labels.push_back([i] {
        return HStack({.spacing = 0},
                      {Rectangle().frame(10, 20), Text("Tab " + std::to_string(i)).frame(90, 20)});
      });
    }
    return AnyView(CarouselMenuSwiftUI(current_.binding(), labels))
        .frame(250, std::nullopt)
        .accessibilityIdentifier("bar");
  }

 private:
  std::optional<State<int>>* index_;
  int tabs_;
  State<int> current_;
};

struct CarouselFixture {
  explicit CarouselFixture(int tabs = 4, int initial = 0) : screen(Bar(&index, tabs, initial)) {
    screen.settle();
    scrollView = UITesting::findView<UIScrollView>(screen.window);
    for (const auto& host : UITesting::findViews<HostingView>(screen.window)) {
      if (DeclarativeTesting::findText(*host, "Tab 0")) tabsHost = host;
    }
  }
  // A tab's label as it shows in the window.
  CGRect labelFrame(int tab) {
    const auto node = DeclarativeTesting::ancestor(
        DeclarativeTesting::findText(*tabsHost, "Tab " + std::to_string(tab)), "SizeReader");
    return tabsHost->convertTo(node->globalFrame(), screen.window.get());
  }
  void select(int tab) {
    index->set(tab);
    screen.settle();
  }

  std::optional<State<int>> index;
  HostedScreen screen;
  std::shared_ptr<UIScrollView> scrollView;
  std::shared_ptr<HostingView> tabsHost;
};

TEST(CarouselMenu, LaysTabsSideBySideInABarOfTheCarouselHeight) {
  CarouselFixture f;
  ASSERT_TRUE(f.scrollView);
  ASSERT_TRUE(f.tabsHost);
  const CGRect bar = DeclarativeTesting::findIdentifier(*f.screen.host, "bar")->globalFrame();
  EXPECT_EQ(bar.size, (CGSize{250, Sizes::carouselBarHeight}));
  EXPECT_FALSE(f.scrollView->bounces());
  EXPECT_FALSE(f.scrollView->isPagingEnabled());
  EXPECT_FALSE(f.scrollView->refreshControl());
  // Tabs touch and are as wide as their labels; labels sit in the middle.
  for (int tab = 0; tab < 4; ++tab) {
    const CGRect label = f.labelFrame(tab);
    EXPECT_DOUBLE_EQ(label.minX(), bar.minX() + 100 * tab) << tab;
    EXPECT_DOUBLE_EQ(label.midY(), bar.midY()) << tab;
  }
  EXPECT_EQ(f.scrollView->contentSize(), (CGSize{400, Sizes::carouselBarHeight}));
}

TEST(CarouselMenu, SelectedTabShowsItsColourAndIndicator) {
  CarouselFixture f;
  f.select(1);
  const CGRect bar = DeclarativeTesting::findIdentifier(*f.screen.host, "bar")->globalFrame();
  const CGFloat bottom = bar.maxY() - 1;
  // The indicator under tab 1 only; the others draw it transparent.
  EXPECT_EQ(f.screen.pixel({bar.minX() + 150, bottom}),
            carouselRgba(DeclarativeColors::textSecondary()));
  EXPECT_EQ(f.screen.pixel({bar.minX() + 50, bottom}),
            carouselRgba(DeclarativeColors::backgroundPrimary()));
  // The swatches take the label colours.
  const auto swatch = [&](int tab) {
    const CGRect label = f.labelFrame(tab);
    return f.screen.pixel({label.minX() + 5, label.midY()});
  };
  EXPECT_EQ(swatch(1), carouselRgba(DeclarativeColors::textSecondary()));
  EXPECT_EQ(swatch(0), carouselRgba(DeclarativeColors::brandPrimary()));
  EXPECT_EQ(swatch(2), carouselRgba(DeclarativeColors::brandPrimary()));

  testsupport::writePictureForAPerson(*f.screen.window, "carousel-menu.png");
}

TEST(CarouselMenu, TapSelectsTheTab) {
  CarouselFixture f;
  ASSERT_TRUE(
      DeclarativeTesting::tap(*f.tabsHost, DeclarativeTesting::findText(*f.tabsHost, "Tab 1")));
  f.screen.settle();
  EXPECT_EQ(f.index->get(), 1);
  // The tab already selected: nothing changes, nothing scrolls.
  ASSERT_TRUE(
      DeclarativeTesting::tap(*f.tabsHost, DeclarativeTesting::findText(*f.tabsHost, "Tab 1")));
  f.screen.settle();
  EXPECT_EQ(f.index->get(), 1);
  EXPECT_EQ(f.scrollView->contentOffset().x, 0);
}

TEST(CarouselMenu, ScrollsTheSelectedTabIntoView) {
  // Tabs of 100 points in a bar of 250.
  struct Case {
    CGFloat scrolled;
    int selected;
    CGFloat expected;
  };
  const Case cases[] = {
      {0, 2, 50},     // right edge 300: brought to the bar's right edge
      {150, 1, 100},  // left edge 100, scrolled past: brought to the left edge
      {0, 1, 0},      // fully visible: no request
      {100, 3, 150},  // partly visible beyond the right edge: still aligned right
  };
  for (const Case& c : cases) {
    CarouselFixture f;
    f.scrollView->setContentOffset({c.scrolled, 0});
    f.screen.settle();
    f.select(c.selected);
    EXPECT_EQ(f.scrollView->contentOffset().x, c.expected) << c.selected;
  }
}

TEST(CarouselMenu, SelectionAtTheStartDoesNotScroll) {
  CarouselFixture f(4, 3);
  EXPECT_EQ(f.scrollView->contentOffset().x, 0);
  // Only a later change scrolls.
  f.select(2);
  EXPECT_EQ(f.scrollView->contentOffset().x, 50);
}

TEST(CarouselMenu, WithoutTabsTheBarIsEmptyButKeepsItsHeight) {
  CarouselFixture f(0, 0);
  const CGRect bar = DeclarativeTesting::findIdentifier(*f.screen.host, "bar")->globalFrame();
  EXPECT_EQ(bar.size, (CGSize{250, Sizes::carouselBarHeight}));
  f.select(2);  // no sizes to scroll by: nothing happens
  EXPECT_EQ(f.scrollView->contentOffset().x, 0);
}

}  // namespace
