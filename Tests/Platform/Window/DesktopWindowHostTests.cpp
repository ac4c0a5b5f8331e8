// The window host's frames: drawn when something on screen changed, never
// when nothing did, and never showing an old drawing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/DateClock.h"
#include "Platform/UI/Render/FrameRasterizer.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/DesktopWindowHost.h"
#include "Tests/Support/TestSupport.h"

namespace {

// A view that hands work on to the main queue when it is laid out, as a
// paged screen hands its measured header down to its pages.
class HandingOnView : public UIView {
 public:
  using UIView::UIView;
  std::function<void()> onLayout;
  void layoutSubviews() override {
    UIView::layoutSubviews();
    if (auto action = std::exchange(onLayout, nullptr)) action();
  }
};

// A view whose drawing sets the app's clock to `turnTo`, once: a minute that
// turns while a frame is drawn.
class ClockTurningView : public UIView {
 public:
  using UIView::UIView;
  mutable std::optional<Date> turnTo;
  void draw(CGContext&, const CGRect&) const override {
    if (turnTo) DateClock::setFixedNow(std::exchange(turnTo, std::nullopt));
  }
};

// The window's pixels, kept from frame to frame as the host keeps them.
class WindowFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The status area's minute stays: a frame drawn in part stays one
    // whatever the minute the test runs in.
    DateClock::setFixedNow(Date::fromTimeIntervalSince1970(1805112000 + 10));
    const CGRect screen = UIScreen::main().bounds();
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                        static_cast<int>(std::lround(screen.width())),
                                        static_cast<int>(std::lround(screen.height())));
    auto controller = std::make_shared<UIViewController>();
    controller->view()->setBackgroundColor(UIColor::white());
    label->setText("Hello");
    label->setBackgroundColor(UIColor::blue());
    label->setFrame({100, 300, 120, 40});
    controller->view()->addSubview(label);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    RunLoop::main().runUntilIdle();
  }
  void TearDown() override {
    DateClock::setFixedNow(std::nullopt);
    window->setRootViewController(nullptr);
    RunLoop::main().runUntilIdle();
    cairo_surface_destroy(target);
  }

  // A frame as the host makes one, into `into` (the test's pixels unless
  // told), once the main loop is idle; true when it drew.
  bool frame(cairo_surface_t* into = nullptr, WindowFrameChanges* with = nullptr) {
    RunLoop::main().runUntilIdle();
    return frameAfterTurn(into, with);
  }
  // A frame drawn after the turn that ran last, as the host draws it:
  // recorded, and painted on the rasterizer's thread.
  bool frameAfterTurn(cairo_surface_t* into = nullptr, WindowFrameChanges* with = nullptr) {
    const bool drawn =
        DesktopWindowHost::recordFrameIfNeeded(rasterizer, into ? into : target, scale,
                                               window.get(), with ? *with : changes)
            .has_value();
    rasterizer.finish();
    return drawn;
  }
  // Whether the test's pixels are those of the screen drawn whole now.
  bool showsTheScreenAsItIs() {
    frame();  // the status area's clock may have moved on
    cairo_surface_t* whole = cairo_surface_create_similar_image(
        target, CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(target),
        cairo_image_surface_get_height(target));
    WindowFrameChanges fresh;
    frame(whole, &fresh);
    const int stride = cairo_image_surface_get_stride(target);
    const bool same = std::equal(
        cairo_image_surface_get_data(target),
        cairo_image_surface_get_data(target) + stride * cairo_image_surface_get_height(target),
        cairo_image_surface_get_data(whole));
    cairo_surface_destroy(whole);
    return same;
  }
  // The pixel at a point of the screen, as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const {
    const auto* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  }

  // Draws at `pixels` a point from now on, from a whole frame.
  void drawAt(CGFloat pixels) {
    scale = pixels;
    const CGRect screen = UIScreen::main().bounds();
    cairo_surface_destroy(target);
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                        static_cast<int>(std::lround(screen.width() * scale)),
                                        static_cast<int>(std::lround(screen.height() * scale)));
    changes.invalidate();
  }

  cairo_surface_t* target = nullptr;
  CGFloat scale = 1;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  WindowFrameChanges changes;
  FrameRasterizer rasterizer;
};

TEST_F(WindowFramesTest, AFrameIsDrawnOnlyWhenSomethingOnScreenChanged) {
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  EXPECT_FALSE(frame());
  label->setText("World");
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  changes.invalidate();  // the window's pixels were lost
  EXPECT_TRUE(frame());
}

TEST_F(WindowFramesTest, AChangedViewIsNeverShownAsItWasDrawnBefore) {
  // A shadowed card holding a label of its own: its shadow follows it.
  auto card = std::make_shared<UIView>(CGRect{40, 500, 200, 100});
  card->setBackgroundColor(UIColor::white());
  card->layer().setShadowOpacity(0.5f);
  card->layer().setShadowRadius(8);
  auto inner = std::make_shared<UILabel>(CGRect{10, 10, 150, 30});
  inner->setText("Inside");
  card->addSubview(inner);
  label->superview()->addSubview(card);
  ASSERT_TRUE(frame());
  EXPECT_EQ(pixel(105, 305), 0x0000FFu);

  label->setBackgroundColor(UIColor::red());
  ASSERT_TRUE(frame());
  EXPECT_TRUE(changes.lastFrameWasPartial());
  EXPECT_EQ(pixel(105, 305), 0xFF0000u);
  label->setFrame({10, 300, 120, 40});
  ASSERT_TRUE(frame());
  EXPECT_EQ(pixel(215, 305), 0xFFFFFFu);  // where it was
  EXPECT_EQ(pixel(15, 305), 0xFF0000u);
  EXPECT_TRUE(showsTheScreenAsItIs());
  label->setHidden(true);
  ASSERT_TRUE(frame());
  EXPECT_EQ(pixel(15, 305), 0xFFFFFFu);
  inner->setText("Inside, longer");
  inner->setFrame({10, 10, 250, 30});  // beyond the card, which does not clip
  card->setCenter({150, 560});
  ASSERT_TRUE(frame());
  EXPECT_TRUE(changes.lastFrameWasPartial());
  EXPECT_TRUE(showsTheScreenAsItIs());
  inner->removeFromSuperview();
  card->layer().setShadowRadius(3);
  ASSERT_TRUE(frame());
  EXPECT_TRUE(showsTheScreenAsItIs());
}

// A frame drawn in part while the status area's minute turned shows the
// minute it was judged by: the next frame draws the new one.
TEST_F(WindowFramesTest, AMinuteTurnedWhileAFrameIsDrawnInPartBringsAWholeFrame) {
  const Date minute = Date::fromTimeIntervalSince1970(1805112000);  // 12:00:00 UTC
  DateClock::setFixedNow(minute + 30);
  auto turning = std::make_shared<ClockTurningView>(CGRect{40, 500, 100, 40});
  turning->setBackgroundColor(UIColor::green());
  label->superview()->addSubview(turning);
  ASSERT_TRUE(frame());
  turning->turnTo = minute + 60;
  turning->setBackgroundColor(UIColor::red());
  ASSERT_TRUE(frame());
  ASSERT_TRUE(changes.lastFrameWasPartial());
  EXPECT_TRUE(frame());
  EXPECT_FALSE(changes.lastFrameWasPartial());
  EXPECT_TRUE(showsTheScreenAsItIs());
}

// A frame drawn only where views changed draws the status area and the
// home indicator over them where it reaches them, and leaves them as they
// were elsewhere.
TEST_F(WindowFramesTest, APartialFrameShowsTheDeviceItemsOverWhatChanged) {
  const CGRect screen = UIScreen::main().bounds();
  auto top = std::make_shared<UIView>(CGRect{0, 0, screen.width(), 30});
  auto bottom = std::make_shared<UIView>(CGRect{0, screen.height() - 30, screen.width(), 30});
  for (const auto& view : {top, bottom}) {
    view->setBackgroundColor(UIColor::white());
    label->superview()->addSubview(view);
  }
  ASSERT_TRUE(frame());
  for (const auto& view : {top, bottom}) {
    view->setBackgroundColor(UIColor::green());
    ASSERT_TRUE(frame());
    EXPECT_TRUE(changes.lastFrameWasPartial());
    EXPECT_TRUE(showsTheScreenAsItIs());
  }
  label->setBackgroundColor(UIColor::red());
  ASSERT_TRUE(frame());
  EXPECT_TRUE(changes.lastFrameWasPartial());
  EXPECT_TRUE(showsTheScreenAsItIs());
}

// A list scrolled a screen further under a screen's bars, which lie over
// it, draws again the list alone, where the bars leave it showing: below a
// bar of an opaque colour it shows nothing, below a translucent one it does.
// What the whole screen draws again is drawn whole.
TEST_F(WindowFramesTest, AListScrolledUnderBarsIsDrawnAgainAlone) {
  const CGRect screen = UIScreen::main().bounds();
  const CGFloat barHeight = std::round(screen.height() * 0.15);
  auto list = std::make_shared<UIScrollView>(screen);
  auto top = std::make_shared<UIView>(CGRect{0, 0, screen.width(), barHeight});
  auto bottom =
      std::make_shared<UIView>(CGRect{0, screen.height() - barHeight, screen.width(), barHeight});
  const CGFloat rowHeight = 60;
  for (int row = 0; row < 60; ++row) {
    auto card = std::make_shared<UIView>(
        CGRect{12, row * rowHeight + 6, screen.width() - 24, rowHeight - 12});
    card->setBackgroundColor(row % 2 ? UIColor::white() : UIColor::green());
    card->layer().setCornerRadius(8);
    card->layer().setShadowOpacity(0.2f);
    card->layer().setShadowRadius(4);
    auto text = std::make_shared<UILabel>(CGRect{10, 10, 200, 28});
    text->setText("Row " + std::to_string(row));
    card->addSubview(text);
    list->addSubview(card);
  }
  list->setContentSize({screen.width(), 60 * rowHeight});
  top->setBackgroundColor(UIColor::blue());
  bottom->setBackgroundColor(UIColor::red());
  auto title = std::make_shared<UILabel>(CGRect{10, 10, 200, 28});
  title->setText("Title");
  top->addSubview(title);
  for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{list, top, bottom}) {
    label->superview()->addSubview(view);
  }
  ASSERT_TRUE(frame());
  const auto scrollOneScreen = [&] {
    list->setContentOffset({0, list->contentOffset().y + screen.height() * 0.7});
  };
  for (int screens = 1; screens <= 2; ++screens) {
    scrollOneScreen();
    // What a bar holds is painted after the bar: a change in it shows.
    if (screens == 2) title->setText("Title, changed");
    ASSERT_TRUE(frame());
    EXPECT_TRUE(changes.lastFrameWasPartial());
    EXPECT_TRUE(showsTheScreenAsItIs());
  }
  top->setBackgroundColor(UIColor::blue().withAlphaComponent(0.5));
  ASSERT_TRUE(frame());
  for (int screens = 1; screens <= 2; ++screens) {
    scrollOneScreen();
    ASSERT_TRUE(frame());
    EXPECT_TRUE(changes.lastFrameWasPartial());
    EXPECT_TRUE(showsTheScreenAsItIs());
  }
  // A bar moved with the list is no cover of what the list drew before.
  bottom->setCenter({bottom->center().x, bottom->center().y - 10});
  scrollOneScreen();
  ASSERT_TRUE(frame());
  EXPECT_TRUE(showsTheScreenAsItIs());
  label->superview()->setBackgroundColor(UIColor::black());
  list->setContentOffset({0, 0});
  top->setBackgroundColor(UIColor::green());
  bottom->setBackgroundColor(UIColor::green());
  ASSERT_TRUE(frame());
  EXPECT_FALSE(changes.lastFrameWasPartial());
  EXPECT_TRUE(showsTheScreenAsItIs());
}

// A list scrolled by whole pixels over one colour moves the pixels of the
// frame before and paints only what came into view, what changed in it and
// what lies over it; the screen is as a frame drawn whole shows it, the list
// its own colour or clear over its superview's, scrolled either way, by
// part of a pixel, with rows changed, gone and come meanwhile, under bars
// opaque and translucent and a shadowed button over it.
TEST_F(WindowFramesTest, AListScrolledByWholePixelsMovesThePixelsOfTheFrameBefore) {
  const CGRect screen = UIScreen::main().bounds();
  const CGFloat rowHeight = 60;
  const auto rowOf = [&](int row) {
    auto card = std::make_shared<UIView>(
        CGRect{12, row * rowHeight + 6, screen.width() - 24, rowHeight - 12});
    card->setBackgroundColor(row % 2 ? UIColor::white() : UIColor::green());
    card->layer().setCornerRadius(8);
    auto text = std::make_shared<UILabel>(CGRect{10, 10, 200, 28});
    text->setText("Row " + std::to_string(row));
    card->addSubview(text);
    return card;
  };
  for (const bool ownColour : {true, false}) {
    SCOPED_TRACE(ownColour ? "the list's own colour" : "clear, over its superview's");
    auto page = std::make_shared<UIView>(screen);
    page->setBackgroundColor(UIColor::blue());
    auto list = std::make_shared<UIScrollView>(CGRect{0, 60, screen.width(), screen.height() - 60});
    if (ownColour) list->setBackgroundColor(UIColor::white());
    std::vector<std::shared_ptr<UIView>> rows;
    for (int row = 0; row < 40; ++row) {
      rows.push_back(rowOf(row));
      list->addSubview(rows.back());
    }
    list->setContentSize({screen.width(), 40 * rowHeight});
    page->addSubview(list);
    // Over the list: a translucent bar, an opaque one and a shadowed button.
    auto top = std::make_shared<UIView>(CGRect{0, 60, screen.width(), 40});
    top->setBackgroundColor(UIColor::red().withAlphaComponent(0.5));
    auto bottom = std::make_shared<UIView>(CGRect{0, screen.height() - 50, screen.width(), 50});
    bottom->setBackgroundColor(UIColor::black());
    auto button =
        std::make_shared<UIView>(CGRect{screen.width() - 80, screen.height() - 130, 56, 56});
    button->setBackgroundColor(UIColor::green());
    button->layer().setCornerRadius(28);
    button->layer().setShadowOpacity(0.4f);
    button->layer().setShadowRadius(6);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{top, bottom, button}) {
      page->addSubview(view);
    }
    label->superview()->addSubview(page);
    ASSERT_TRUE(frame());
    const auto scrollBy = [&](CGFloat points) {
      list->setContentOffset({0, list->contentOffset().y + points});
      ASSERT_TRUE(frame());
      EXPECT_TRUE(changes.lastFrameWasPartial());
      EXPECT_TRUE(showsTheScreenAsItIs());
    };
    for (const CGFloat points : {37.0, 120.0, -45.0, 3.0}) {
      SCOPED_TRACE(points);
      scrollBy(points);
      ASSERT_TRUE(changes.lastMovedPixels());
      EXPECT_EQ(changes.lastMovedPixels()->by.height, -points);
    }
    // By part of a pixel, drawn at the nearest whole one: where it was
    // first, so that nothing of it is painted again (but for the labels
    // under the home indicator's band), then a pixel on.
    scrollBy(0.3);
    const CGRect rowsShown{0, 100, screen.width(), screen.height() - 150};
    double painted = 0;
    for (const CGRect& part : changes.lastRegion()) {
      const CGRect within = part.intersection(rowsShown);
      if (!within.isNull()) painted += within.width() * within.height();
    }
    EXPECT_LT(painted, 0.25 * rowsShown.width() * rowsShown.height());
    scrollBy(0.4);
    // Rows changed, gone and come while it scrolls, and a bar moved.
    rows[4]->setBackgroundColor(UIColor::red());
    rows[5]->removeFromSuperview();
    scrollBy(25);
    list->addSubview(rowOf(5));
    rows[6]->setCenter({rows[6]->center().x + 30, rows[6]->center().y});
    top->setCenter({top->center().x, top->center().y + 8});
    scrollBy(-61);
    page->removeFromSuperview();
    ASSERT_TRUE(frame());
  }
}

// Text in a list whose pixels are moved is drawn again whole where the
// status area or the home indicator, drawn over the list, reach it: glyphs
// recorded under a clip that cuts through them do not all come back as
// drawn whole. Rows of a label and two buttons at every part of a pixel,
// scrolled by steps that bring each under the home indicator's band at
// another row.
TEST_F(WindowFramesTest, TextUnderTheHomeIndicatorOfAMovedListIsAsDrawnWhole) {
  const CGRect screen = UIScreen::main().bounds();
  ASSERT_GT(window->windowSafeAreaInsets().bottom, 0);
  auto list = std::make_shared<UIScrollView>(screen);
  list->setBackgroundColor(UIColor::white());
  std::vector<std::shared_ptr<UILabel>> texts;
  for (int row = 0; row < 60; ++row) {
    auto card = std::make_shared<UIView>(CGRect{12, row * 47.0 + 4, screen.width() - 24, 40});
    card->setBackgroundColor(UIColor::white());
    card->layer().setCornerRadius(8);
    card->layer().setShadowOpacity(0.2f);
    card->layer().setShadowRadius(4);
    card->layer().setShadowOffset({0, 2});
    auto text = std::make_shared<UILabel>(CGRect{10, 8 + (row % 6) / 6.0, 200, 22});
    text->setText("Engineer " + std::to_string(row));
    card->addSubview(text);
    for (const auto& [x, title] : {std::pair{220.0, "Call"}, std::pair{290.0, "Mail"}}) {
      auto button = std::make_shared<UIButton>();
      button->setFrame({x, 5 + (row % 6) / 6.0, 60, 30});
      button->setTitle(std::string(title), UIControl::State::normal());
      button->setTitleColor(UIColor::gray(), UIControl::State::normal());
      card->addSubview(button);
    }
    list->addSubview(card);
    texts.push_back(text);
  }
  list->setContentSize({screen.width(), 60 * 47.0});
  auto mark = std::make_shared<UIView>();
  list->addSubview(mark);
  label->superview()->addSubview(list);
  drawAt(2);
  ASSERT_TRUE(frame());
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(step);
    list->setContentOffset({0, list->contentOffset().y + 2.5 + step % 9});
    ASSERT_TRUE(frame());
    ASSERT_TRUE(changes.lastMovedPixels());
    EXPECT_TRUE(showsTheScreenAsItIs());
    // A label the frame was drawn again over is drawn again all over.
    const CGRect into = changes.lastMovedPixels()->into;
    for (const auto& text : texts) {
      const CGRect points = text->convertTo(text->bounds(), window.get());
      const CGRect shown =
          CGAffineTransform::makeScale(scale, scale).apply(points).integral().intersection(into);
      if (shown.isNull() || shown.isEmpty()) continue;
      const std::vector<CGRect>& region = changes.lastRegion();
      const bool reached = std::any_of(region.begin(), region.end(),
                                       [&](const CGRect& rect) { return rect.intersects(shown); });
      const bool whole = std::any_of(region.begin(), region.end(),
                                     [&](const CGRect& rect) { return rect.contains(shown); });
      EXPECT_TRUE(!reached || whole) << text->text().value_or("");
    }
    // Then by less than a pixel, with a mark over half of a label shown:
    // drawn where it was, nothing moved, and the label drawn whole again.
    const CGFloat y = list->contentOffset().y;
    if (std::round((y + 0.1) * scale) != std::round(y * scale)) continue;
    const auto& marked = texts[static_cast<std::size_t>(y / 47.0) + 2];
    const CGRect half = marked->convertTo(marked->bounds(), list.get());
    mark->setFrame({half.minX(), half.minY(), half.width(), half.height() / 2});
    mark->setBackgroundColor(step % 2 ? UIColor::red() : UIColor::blue());
    list->setContentOffset({0, y + 0.1});
    ASSERT_TRUE(frame());
    EXPECT_FALSE(changes.lastMovedPixels());
    EXPECT_TRUE(showsTheScreenAsItIs());
    const CGRect points = marked->convertTo(marked->bounds(), window.get());
    const CGRect shown = CGAffineTransform::makeScale(scale, scale).apply(points).integral();
    const std::vector<CGRect>& region = changes.lastRegion();
    EXPECT_TRUE(std::any_of(region.begin(), region.end(), [&](const CGRect& rect) {
      return rect.contains(shown);
    })) << marked->text().value_or("");
  }
  list->removeFromSuperview();
}

TEST_F(WindowFramesTest, WhatTheLayoutHandsOnIsShownInTheSameFrame) {
  // Three turns from the layout to the label, as a measured height takes
  // from a screen to its pages' lists.
  auto view = std::make_shared<HandingOnView>(CGRect{40, 500, 200, 100});
  view->onLayout = [weak = std::weak_ptr<UILabel>(label)] {
    DispatchQueue::main().async([weak] {
      DispatchQueue::main().async([weak] {
        DispatchQueue::main().async([weak] {
          if (auto shown = weak.lock()) shown->setFrame({10, 300, 120, 40});
        });
      });
    });
  };
  label->superview()->addSubview(view);
  RunLoop::main().runOneTurn();  // the layout the new view asked for
  ASSERT_TRUE(frameAfterTurn());
  EXPECT_EQ(pixel(15, 305), 0x0000FFu);
  EXPECT_EQ(pixel(215, 305), 0xFFFFFFu);
  EXPECT_FALSE(frame());
}

// What the description tells a window test as "quiet": nothing under way
// that could change the screen without new input.
// A window shown in front of the key window (a sheet of its own) is drawn
// over it, whole frames while it shows, and no more once it is hidden.
TEST_F(WindowFramesTest, AWindowInFrontOfTheKeyWindowIsDrawnOverIt) {
  auto front = std::make_shared<UIWindow>();
  auto sheet = std::make_shared<UIView>(CGRect{0, 600, 390, 100});
  sheet->setBackgroundColor(UIColor::red());
  front->addSubview(sheet);
  front->makeKeyAndVisible();
  window->makeKeyAndVisible();
  EXPECT_EQ(DesktopWindowHost::windowsOnScreen(),
            (std::vector<UIWindow*>{window.get(), front.get()}));
  ASSERT_TRUE(frame());
  EXPECT_EQ(pixel(195, 650), 0xFF0000u);
  EXPECT_EQ(pixel(160, 320), 0x0000FFu);  // the key window's label
  EXPECT_TRUE(showsTheScreenAsItIs());

  front->setHidden(true);
  EXPECT_EQ(DesktopWindowHost::windowsOnScreen(), (std::vector<UIWindow*>{window.get()}));
  ASSERT_TRUE(frame());
  EXPECT_EQ(pixel(195, 650), 0xFFFFFFu);
}

TEST_F(WindowFramesTest, TheAppIsQuietOnlyWithNothingUnderWayOrDueSoon) {
  RunLoop::main().runUntilIdle();
  ASSERT_TRUE(testsupport::runMainLoopUntil([] { return OutstandingWork::count() == 0; }));
  // A poll that comes round whatever the app does leaves it quiet.
  auto poll = Timer::scheduledTimer(0.1, true, [](Timer&) {});
  EXPECT_TRUE(DesktopWindowHost::isQuiet());

  DispatchQueue::main().async([] {});
  EXPECT_FALSE(DesktopWindowHost::isQuiet());
  RunLoop::main().runOneTurn();
  EXPECT_TRUE(DesktopWindowHost::isQuiet());

  // A debounce due within the horizon; one due later does not count yet.
  DispatchQueue::main().asyncAfter(DispatchTime::now() + 2 * DesktopWindowHost::kQuietHorizon,
                                   [] {});
  EXPECT_TRUE(DesktopWindowHost::isQuiet());
  DispatchQueue::main().asyncAfter(DispatchTime::now() + 0.05, [] {});
  EXPECT_FALSE(DesktopWindowHost::isQuiet());
  ASSERT_TRUE(testsupport::runMainLoopUntil([] { return DesktopWindowHost::isQuiet(); }));

  // Work on another queue, until it has handed its result to the main queue
  // and that has run (and the queue let its block go).
  std::atomic<bool> ran{false};
  DispatchQueue("Loading").async([&ran] { DispatchQueue::main().async([&ran] { ran = true; }); });
  EXPECT_FALSE(DesktopWindowHost::isQuiet());
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return DesktopWindowHost::isQuiet(); }));
  EXPECT_TRUE(ran);

  // Work a library holds outside the queues (an exchange with the service).
  {
    const OutstandingWork exchange;
    EXPECT_FALSE(DesktopWindowHost::isQuiet());
  }
  EXPECT_TRUE(DesktopWindowHost::isQuiet());
  poll->invalidate();
  RunLoop::main().reset();
}

}  // namespace
