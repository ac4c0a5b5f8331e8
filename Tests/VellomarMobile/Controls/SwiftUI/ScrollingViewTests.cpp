/*
 * Drives a scrolling view through its bindings and through the scroll view beneath it, and checks
 * what it writes back. A harness view owns the request, offset and status as state and logs writes
 * into a probe, which also gives the tests handles to change that state. The fixture hosts the
 * harness, settles it and finds the scroll view. Tests then either set a request and settle, or
 * drag and release, and compare the logged events in order. Reported positions have the opposite
 * sign to the scroll view's content offset.
 */
#include "VellomarMobile/Controls/SwiftUI/ScrollingView.h"

#include "VellomarMobile/Controls/SwiftUI/ScrollingViewPreviews.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Reactive/Reactive.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/PictureForAPerson.h"

namespace {

// What the scrolling view wrote and what the test can change.
struct Probe {
  // Status writes and offset reports, in order ("SCROLLING", "0,-50").
  std::vector<std::string> events;
  std::vector<ScrollingViewOffset> offsets;
  // Completions are held here instead of being called, so a test decides when a refresh ends.
  std::vector<std::function<void()>> refreshCompletions;
  // Empty until the harness's body has first run, so it may be read only after hosting.
  std::optional<State<ScrollingViewOffsetRequest>> request;
  std::optional<State<bool>> pullToRefresh;
};

// Drops the fraction towards zero, so -50.7 is logged as "-50".
std::string format(CGFloat value) {
  return std::to_string(static_cast<long long>(value));
}

// Keeps the three values as its own state, logging every write of the view.
class Harness : public View {
 public:
  // The last initialiser reads the member options_, since the parameter has been moved from by
  // then. This relies on options_ being declared before pullToRefresh_.
  Harness(Probe* probe, ScrollingView::Options options, AnyView content)
      : probe_(probe),
        options_(std::move(options)),
        content_(std::move(content)),
        pullToRefresh_(this, options_.pullToRefresh) {}

  AnyView body() const override {
    // Hands out the state itself, so a value set through the probe reaches this harness and
    // updates its view.
    probe_->request.emplace(request_);
    probe_->pullToRefresh.emplace(pullToRefresh_);
    // A copy is changed because body is const; the switch is taken from the state so that a test
    // can turn it on after hosting.
    ScrollingView::Options options = options_;
    options.pullToRefresh = pullToRefresh_.get();
    options.refresh = [probe = probe_](std::function<void()> completion) {
      probe->refreshCompletions.push_back(std::move(completion));
    };
    // Writes are logged before they are stored, and offsets and statuses share one event list,
    // which lets tests check their order relative to each other.
    Binding<ScrollingViewOffset> offset([state = offset_] { return state.get(); },
                                        [state = offset_, probe = probe_](ScrollingViewOffset o) {
                                          probe->offsets.push_back(o);
                                          probe->events.push_back(format(o.x) + "," + format(o.y));
                                          state.set(o);
                                        });
    Binding<ScrollingViewStatus> status([state = status_] { return state.get(); },
                                        [state = status_, probe = probe_](ScrollingViewStatus s) {
                                          probe->events.push_back(description(s));
                                          state.set(s);
                                        });
    return ScrollingView(
        options, request_.binding(), offset, status, [content = content_] { return content; },
        [] { return Color::gray(); });
  }

 private:
  Probe* probe_;
  ScrollingView::Options options_;
  AnyView content_;
  State<ScrollingViewOffsetRequest> request_{this, ScrollingViewOffsetRequest::none()};
  State<ScrollingViewOffset> offset_{this, ScrollingViewOffset::zero()};
  State<ScrollingViewStatus> status_{this, ScrollingViewStatus::idle};
  State<bool> pullToRefresh_;
};

// A full-screen scrolling view over content 300 × 2000 points (or given).
struct ScrollingFixture {
  explicit ScrollingFixture(ScrollingView::Options options = {},
                            AnyView content = Color::red().frame(300, 2000))
      : screen(Harness(&probe, std::move(options), std::move(content))) {
    screen.settle();
    scrollView = UITesting::findView<UIScrollView>(screen.window);
  }

  // Must stay declared before the screen: the harness is given its address during construction and
  // may write to it until the screen is destroyed. For the same reason a fixture must not be
  // copied or moved.
  Probe probe;
  HostedScreen screen;
  std::shared_ptr<UIScrollView> scrollView;
};

TEST(ScrollingViewValues, StatusDescriptionsAndOffsetEquality) {
  EXPECT_EQ(description(ScrollingViewStatus::idle), "IDLE");
  EXPECT_EQ(description(ScrollingViewStatus::scrolling), "SCROLLING");
  EXPECT_EQ(description(ScrollingViewStatus::decelerating), "DECELERATING");
  EXPECT_EQ(ScrollingViewOffset::zero(), (ScrollingViewOffset{0, 0, 0, 0}));
  // Equality includes the distances: these two differ in dY alone.
  EXPECT_NE(ScrollingViewOffset::zero(), (ScrollingViewOffset{0, 0, 0, 1}));
  EXPECT_FALSE(ScrollingViewOffsetRequest::none().requestedOffset());
}

TEST(ScrollingView, HostsContentInTheScrollViewAndTheBackgroundBehindIt) {
  ScrollingFixture f;
  ASSERT_TRUE(f.scrollView);
  EXPECT_TRUE(f.probe.events.empty());  // creation writes nothing
  EXPECT_EQ(f.scrollView->frame(), (CGRect{0, 0, 390, 844}));
  // Vertical: the content grows in height and keeps its own width.
  EXPECT_EQ(f.scrollView->contentSize(), (CGSize{300, 2000}));
  EXPECT_FALSE(f.scrollView->clipsToBounds());
  EXPECT_FALSE(f.scrollView->showsVerticalScrollIndicator());
  EXPECT_EQ(f.scrollView->contentInsetAdjustmentBehavior(),
            UIScrollView::ContentInsetAdjustmentBehavior::never);
  EXPECT_TRUE(f.scrollView->bounces());
  EXPECT_FALSE(f.scrollView->refreshControl());
  // The background fills the view behind the scroll view.
  EXPECT_EQ(f.screen.pixel({350, 400}), (UIImage::RGBA{142, 142, 147, 255}));
  // The content is 300 points wide, so x = 100 falls on it, while x = 350 falls beside it and
  // shows the background.
  EXPECT_EQ(f.screen.pixel({100, 400}), (UIImage::RGBA{255, 59, 48, 255}));
}

TEST(ScrollingView, ReportsEveryPositionWithTheDistanceSinceTheLastReport) {
  ScrollingFixture f;
  // The first report measures from 0, 0.
  f.scrollView->setContentOffset({0, 20});
  ASSERT_EQ(f.probe.offsets.size(), 1u);
  // A content offset of 20 is reported as position -20, and the distance from zero is also -20.
  EXPECT_EQ(f.probe.offsets[0], (ScrollingViewOffset{0, -20, 0, -20}));
  // Updates in between keep the running position.
  f.screen.settle();
  f.scrollView->setContentOffset({0, 35});
  f.screen.settle();
  f.scrollView->setContentOffset({0, 50});
  EXPECT_EQ(f.probe.offsets.back().y, -50);
  // The distances must add up to the final position, here -20 - 15 - 15 = -50. Comparing the sum
  // leaves open how many reports were made, but catches a distance counted twice or lost between
  // updates.
  const CGFloat moved =
      std::accumulate(f.probe.offsets.begin(), f.probe.offsets.end(), 0.0,
                      [](CGFloat sum, const ScrollingViewOffset& o) { return sum + o.dY; });
  EXPECT_DOUBLE_EQ(moved, -50);
  // Pulled beyond the start, the position is positive.
  f.scrollView->setContentOffset({0, -30});
  // From -50 to 30 is a distance of 80.
  EXPECT_EQ(f.probe.offsets.back(), (ScrollingViewOffset{0, 30, 0, 80}));
}

TEST(ScrollingView, StatusFollowsDraggingAndDeceleration) {
  ScrollingFixture f;
  f.scrollView->setContentOffset({0, 100});
  // Setting the offset has itself logged a report, which would otherwise head the list compared
  // below.
  f.probe.events.clear();
  // Released without momentum: straight back to idle.
  f.scrollView->beginDragging();
  f.scrollView->dragBy({0, -40});
  f.scrollView->endDragging({0, 0});
  // Dragging by -40 takes the content offset from 100 to 140, reported as -140.
  EXPECT_EQ(f.probe.events, (std::vector<std::string>{"SCROLLING", "0,-140", "IDLE"}));

  // Released past the top: the content decelerates back to its start.
  f.scrollView->setContentOffset({0, 0});
  f.probe.events.clear();
  f.scrollView->beginDragging();
  f.scrollView->dragBy({0, 60});
  f.scrollView->endDragging({0, 0});
  // The six are the start, the pulled position, two decelerating writes, the return to 0 and idle.
  // The pulled position at index 1 is not compared.
  ASSERT_EQ(f.probe.events.size(), 6u);
  EXPECT_EQ(f.probe.events[0], "SCROLLING");
  EXPECT_EQ(f.probe.events[2], "DECELERATING");  // did end dragging
  EXPECT_EQ(f.probe.events[3], "DECELERATING");  // will begin decelerating
  EXPECT_EQ(f.probe.events[4], "0,0");
  EXPECT_EQ(f.probe.events[5], "IDLE");
}

TEST(ScrollingView, AnimatedRequestScrollsAfterTheUpdateAndIsThenCleared) {
  // The test clock is installed before the fixture exists, so the animation does not finish until
  // the clock is advanced and the state in between can be examined.
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler animations(clock);
  ScrollingFixture f;
  // Requests use the sign of the reports: -200 asks for a content offset of 200.
  f.probe.request->set(ScrollingViewOffsetRequest::offset(0, -200, true));
  // The update only schedules the three steps.
  RunLoop::main().runOneTurn();
  EXPECT_EQ(f.scrollView->contentOffset().y, 0);
  f.screen.settle();
  // Scrolling is set before the content moves and stays until the
  // animation ends.
  EXPECT_EQ(f.probe.events, (std::vector<std::string>{"SCROLLING", "0,-200"}));
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 200}));
  // The request is cleared while the animation is still unfinished, as the clock has not moved
  // yet.
  EXPECT_FALSE(f.probe.request->get().requestedOffset());
  clock.advance(1);
  EXPECT_EQ(f.probe.events.back(), "IDLE");

  // Later updates move nothing.
  f.scrollView->setContentOffset({0, 10});
  // Forces another update. A request still in place would scroll the content back to 200 here.
  f.screen.host->setNeedsLayout();
  f.screen.settle();
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 10}));
}

TEST(ScrollingView, RequestWithoutAnimationMovesAndLeavesTheStatus) {
  ScrollingFixture f;
  f.probe.request->set(ScrollingViewOffsetRequest::offset(0, -200, false));
  f.screen.settle();
  // One position and no status: neither "SCROLLING" nor "IDLE" is written without animation.
  EXPECT_EQ(f.probe.events, (std::vector<std::string>{"0,-200"}));
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 200}));
  EXPECT_FALSE(f.probe.request->get().requestedOffset());
  // Positions are not checked against the content.
  f.probe.request->set(ScrollingViewOffsetRequest::offset(0, -5000, false));
  f.screen.settle();
  // The content is 2000 points high in an 844-point viewport, so regular scrolling would end at
  // 1156; the request goes past that unchanged.
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 5000}));
}

TEST(ScrollingView, PullToRefreshCallsTheActionAndItsCompletionResetsTheContent) {
  ScrollingFixture f({.pullToRefresh = true});
  const auto control = f.scrollView->refreshControl();
  ASSERT_TRUE(control);
  f.scrollView->beginDragging();
  f.scrollView->dragBy({0, 400});
  // The action has run while the finger is still down, before dragging ends.
  ASSERT_EQ(f.probe.refreshCompletions.size(), 1u);
  EXPECT_TRUE(control->isRefreshing());
  EXPECT_GT(f.probe.offsets.back().y, UIRefreshControl::triggerDistance);

  // Done while the content is still pulled down: it jumps back.
  f.probe.refreshCompletions.front()();
  // The completion alone ends the refreshing state and moves the content, with the drag still in
  // progress.
  EXPECT_FALSE(control->isRefreshing());
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{0, 0}));
  EXPECT_EQ(f.probe.offsets.back().y, 0);
  f.scrollView->endDragging({0, 0});

  // A completion called after the view has gone does nothing.
  auto late = f.probe.refreshCompletions.front();
  // The host and the fixture's own pointer are both let go, so that the test does not keep the
  // scroll view alive when the completion is called a second time.
  f.screen.host->removeFromSuperview();
  f.screen.host.reset();
  f.scrollView.reset();
  late();
}

TEST(ScrollingView, WithoutPullToRefreshThereIsNoControlEvenWhenSwitchedOnLater) {
  ScrollingFixture f;
  // The harness passes the new value on with its next update, but the scroll view was created
  // without a control and gets none afterwards.
  f.probe.pullToRefresh->set(true);
  f.screen.settle();
  EXPECT_FALSE(f.scrollView->refreshControl());
  f.scrollView->beginDragging();
  f.scrollView->dragBy({0, 400});
  f.scrollView->endDragging({0, 0});
  EXPECT_TRUE(f.probe.refreshCompletions.empty());
}

TEST(ScrollingView, HorizontalPagingKeepsPagesAtTheViewportsHeight) {
  // Pages fix their width at 390 and leave the height open, so the 844 points checked below must
  // come from the viewport.
  AnyView pages = HStack({.spacing = 0}, {ForEach(0, 5, [](int page) -> AnyView {
                           return Color(page % 2 ? UIColor::systemBlue() : UIColor::systemRed())
                               .frame(390, std::nullopt)
                               .accessibilityIdentifier("page" + std::to_string(page));
                         })});
  ScrollingFixture f({.axis = Axis::horizontal,
                      .bounces = false,
                      .paginated = true,
                      .directionalLock = true,
                      .keyboardDismissMode = UIScrollView::KeyboardDismissMode::onDrag},
                     pages);
  EXPECT_FALSE(f.scrollView->bounces());
  EXPECT_TRUE(f.scrollView->isPagingEnabled());
  EXPECT_TRUE(f.scrollView->isDirectionalLockEnabled());
  EXPECT_EQ(f.scrollView->keyboardDismissMode(), UIScrollView::KeyboardDismissMode::onDrag);
  EXPECT_EQ(f.scrollView->contentSize(), (CGSize{5 * 390, 844}));
  auto hosts = UITesting::findViews<HostingView>(f.screen.window);
  auto content = std::find_if(hosts.begin(), hosts.end(), [](const auto& host) {
    // The window holds more than one hosting view; the one wanted is found by a page that belongs
    // to the content.
    return DeclarativeTesting::findIdentifier(*host, "page4") != nullptr;
  });
  ASSERT_NE(content, hosts.end());
  EXPECT_EQ(DeclarativeTesting::findIdentifier(**content, "page4")->globalFrame(),
            (CGRect{4 * 390, 0, 390, 844}));

  // A long drag still moves one page.
  f.scrollView->beginDragging();
  // 700 points is about 1.8 pages, so rounding to the nearest page would give 780. Stopping at 390
  // shows the limit of one page per drag.
  f.scrollView->dragBy({-700, 0});
  f.scrollView->endDragging({0, 0});
  EXPECT_EQ(f.scrollView->contentOffset(), (CGPoint{390, 0}));
  EXPECT_EQ(f.probe.offsets.back().x, -390);
  EXPECT_EQ(f.probe.events.back(), "IDLE");
}

TEST(ScrollingViewPreviews, ButtonsRequestMovesAndTheOverlayShowsTheReports) {
  HostedScreen screen{ScrollingView_Previews::previews()};
  auto hosts = UITesting::findViews<HostingView>(screen.window);
  // The first page of the horizontal view is on screen.
  std::shared_ptr<HostingView> page, rows;
  for (const auto& host : hosts) {
    // The first match is kept, so a later host with the same button does not replace it.
    if (!page && DeclarativeTesting::findText(*host, "Down")) page = host;
    if (!rows && DeclarativeTesting::findText(*host, "Sample 0")) rows = host;
  }
  ASSERT_TRUE(page);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(DeclarativeTesting::findText(*page, "Activity: IDLE"));
  ASSERT_TRUE(DeclarativeTesting::tap(*page, DeclarativeTesting::findText(*page, "Down")));
  screen.settle();
  // The move is read from the overlay's text, so this covers the button, the request and the
  // report written back together.
  EXPECT_TRUE(DeclarativeTesting::findText(*page, "Offset: 0.0, 100.0"));
  ASSERT_TRUE(DeclarativeTesting::tap(*page, DeclarativeTesting::findText(*page, "Up")));
  screen.settle();
  EXPECT_TRUE(DeclarativeTesting::findText(*page, "Offset: 0.0, 0.0"));
  // The overlay must be idle again once both moves have settled, which is also the state in the
  // picture.
  EXPECT_TRUE(DeclarativeTesting::findText(*page, "Activity: IDLE"));

  testsupport::writePictureForAPerson(*screen.window, "scrolling-view.png");
}

}  // namespace
