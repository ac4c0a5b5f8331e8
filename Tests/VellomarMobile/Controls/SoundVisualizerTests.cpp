#include <gtest/gtest.h>

#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/SoundVisualizer.h"

namespace {

// A meter laid out in a window at the height, so its container is 16
// points lower.
std::shared_ptr<SoundVisualizer> laidOutMeter(UIWindow& window, CGFloat height) {
  auto meter = std::make_shared<SoundVisualizer>();
  meter->setFrame({20, 100, 200, height});
  window.addSubview(meter);
  window.layoutIfNeeded();
  return meter;
}

std::vector<CGFloat> constants(const SoundVisualizer& meter) {
  std::vector<CGFloat> heights;
  for (const auto& constraint : meter.heightConstraints())
    heights.push_back(constraint->constant());
  return heights;
}

TEST(SoundVisualizer, BarsFollowEightLevelsAndIgnoreAnyOtherCount) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto meter = laidOutMeter(window, 56);  // a 40-point container
  ASSERT_EQ(meter->container()->bounds().size.height, 40);
  EXPECT_EQ(constants(*meter), std::vector<CGFloat>(8, 10));

  meter->updateVisualizer(std::vector<float>(8, 1.0f));
  EXPECT_EQ(constants(*meter), std::vector<CGFloat>(8, 28));
  for (std::size_t count : {0u, 7u, 9u}) {
    meter->updateVisualizer(std::vector<float>(count, 0.5f));
    EXPECT_EQ(constants(*meter), std::vector<CGFloat>(8, 28)) << count << " levels";
  }
  meter->updateVisualizer({0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f});
  EXPECT_EQ(constants(*meter), (std::vector<CGFloat>{0, 7, 14, 21, 28, 21, 14, 7}));
  window.layoutIfNeeded();
  const auto& bars = meter->bars();
  EXPECT_EQ(bars[4]->frame().size.height, 28);
  EXPECT_EQ(bars[0]->frame().maxY(), bars[4]->frame().maxY());  // one baseline
  EXPECT_DOUBLE_EQ(bars[1]->frame().minX() - bars[0]->frame().maxX(), 4);
  EXPECT_DOUBLE_EQ(bars[0]->frame().size.width, (176 - 7 * 4) / 8.0);
}

TEST(SoundVisualizer, LevelsBeforeTheFirstLayoutFlattenTheBars) {
  SoundVisualizer meter;
  meter.updateVisualizer(std::vector<float>(8, 1.0f));
  EXPECT_EQ(constants(meter), std::vector<CGFloat>(8, 0));
}

TEST(SoundVisualizer, RoundsThePanelOnceAtItsFirstNonZeroSize) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto meter = laidOutMeter(window, 30);
  EXPECT_EQ(meter->layer().cornerRadius(), 15);
  meter->setFrame({20, 100, 200, 50});
  window.layoutIfNeeded();
  EXPECT_EQ(meter->layer().cornerRadius(), 15);
}

}  // namespace
