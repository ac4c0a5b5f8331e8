/*
 * Shows declarative views inside UIKit controllers and a UIKit controller inside a declarative
 * view. Hosted views go in through embed or asChild; the other way round goes through ToSwiftUI,
 * whose factory closure the test counts. The tap and factory tests put their controller in a
 * visible window and drain the run loop before they lay it out and check it.
 */
#include <gtest/gtest.h>

#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

TEST(DeclarativeBridge, EmbedAndAsChildHostTheViewOnTop) {
  auto parent = std::make_shared<UIViewController>();
  auto view = embed(Text("Hosted"), *parent);
  auto hosting = std::dynamic_pointer_cast<UIHostingController>(parent->children().back());
  ASSERT_TRUE(hosting);
  EXPECT_EQ(hosting->view(), view);
  EXPECT_EQ(parent->view()->subviews().back(), view);
  EXPECT_EQ(view->backgroundColor(), UIColor::clear());
  EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());

  auto child = asChild(Text("Overlay"), *parent);
  EXPECT_EQ(parent->children().back(), child);
  EXPECT_EQ(parent->view()->subviews().back(), child->view());
}

TEST(DeclarativeBridge, ShapedTapAnswersInTransparentGaps) {
  int taps = 0;
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto screen = std::make_shared<UIViewController>();
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  auto row = HStack({Text("Left"), Spacer(), Text("Right")}).frame(300, 44);
  auto hosted = embed(onTapGesture(
                          row, 2, [] { return Rectangle(); }, [&] { ++taps; }),
                      *screen);
  constrainToEdges(hosted, *screen->view(), ViewPinning::allEdges());
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();

  // Taps count as a series by the run loop's clock: a virtual one holds
  // still between two quick taps, and moves past a series' end.
  RunLoop::main().useVirtualClock();
  // The point (195, 422) is the centre of the 390 by 844 window, so it falls on the Spacer between
  // the two words, where nothing is drawn.
  UITesting::tap(*window, {195, 422});
  // Half a second ends the series at one tap, so the next tap counts from one again instead of
  // completing a double tap.
  RunLoop::main().advance(0.5);
  EXPECT_EQ(taps, 0);
  UITesting::tap(*window, {195, 422});
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(taps, 0);  // the first of a new series
  UITesting::tap(*window, {195, 422});
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(taps, 1);
}

TEST(DeclarativeBridge, ToSwiftUIMakesItsControllerOnce) {
  int made = 0;
  auto controller = std::make_shared<UIViewController>();
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto host = std::make_shared<UIHostingController>(ToSwiftUI([&] {
    ++made;
    return controller;
  }));
  window->setRootViewController(host);
  window->makeKeyAndVisible();
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  // The new root view carries a new closure, but the controller already made is kept, so the count
  // stays at 1.
  host->setRootView(ToSwiftUI([&] {
    ++made;
    return controller;
  }));
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(controller->parent(), host.get());
}

}  // namespace
