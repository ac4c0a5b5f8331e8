#include <gtest/gtest.h>

#include "Platform/DeclarativeUI/HostingView.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Controls/Icons/SparklesIcon.h"

namespace {

CGRect extent(const UIBezierPath& path) {
  return path.bounds();
}

TEST(SparklesIcon, EachSparkleSpansItsShareOfTheFrameWhateverItsOrigin) {
  struct Case {
    UIBezierPath path;
    CGRect expected;
  };
  const CGRect frame{0, 0, 24, 24};
  const Case cases[] = {
      {SparklesIcon::Sparkle1().path(frame), {10.74, 10.72, 13.26, 13.27}},
      {SparklesIcon::Sparkle2().path(frame), {0, 2.70, 10.65, 10.65}},
      {SparklesIcon::Sparkle3().path(frame), {15.99, 0, 8.01, 8.01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sparkle " << &c - cases + 1);
    const CGRect bounds = extent(c.path);
    EXPECT_NEAR(bounds.origin.x, c.expected.origin.x, 0.02);
    EXPECT_NEAR(bounds.origin.y, c.expected.origin.y, 0.02);
    EXPECT_NEAR(bounds.size.width, c.expected.size.width, 0.02);
    EXPECT_NEAR(bounds.size.height, c.expected.size.height, 0.02);
  }
  // The rectangle's origin is not added; a wider frame stretches.
  EXPECT_EQ(extent(SparklesIcon::Sparkle1().path({10, 20, 2, 3})),
            extent(SparklesIcon::Sparkle1().path({0, 0, 2, 3})));
}

TEST(SparklesIcon, StartsOpaqueAndTheLargeSparkleFadesFirst) {
  // The icon's waits and fades run on the run loop's clock: a virtual one
  // shows them at chosen moments, however slowly the test runs.
  RunLoop::main().useVirtualClock();
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 24, 24});
  window->setBackgroundColor(UIColor::white());
  auto host = std::make_shared<HostingView>(AnyView(SparklesIcon()).frame(24, 24));
  host->setFrame(window->bounds());
  window->addSubview(host);
  window->layoutIfNeeded();
  RunLoop::main().runUntilIdle();
  // The large sparkle's centre, lower right, in its darkest grey.
  auto opaque = ViewRenderer::image(*window, 1)->pixel(17, 17);
  EXPECT_EQ(opaque.a, 255);
  EXPECT_LT(opaque.r, 0x90);

  auto after = [&](double seconds) {
    RunLoop::main().advance(seconds);
    window->layoutIfNeeded();
    return ViewRenderer::image(*window, 1)->pixel(17, 17);
  };
  // It waits a cycle (0.6 s) before its first fade, then fades for a cycle.
  EXPECT_EQ(after(0.55), opaque);
  auto fading = after(0.45);
  EXPECT_GT(fading.r, opaque.r);
  EXPECT_LT(fading.r, 0xff);
  EXPECT_EQ(after(0.25).r, 0xff);
  host->removeFromSuperview();
  RunLoop::main().reset();
}

}  // namespace
