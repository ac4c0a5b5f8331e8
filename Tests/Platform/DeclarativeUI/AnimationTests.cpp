// Animated changes: animatable modifiers driven frame by frame, and
// animated offsets and opacities.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Tests/Support/TestSupport.h"

namespace {

// Reports every value written into its quantity, and each arrival at the
// target, one main-queue turn later (the animation observer of the app).
class ObserverModifier : public AnimatableModifier<double> {
 public:
  ObserverModifier(double target, std::function<void(double)> onChange,
                   std::function<void()> onComplete)
      : target_(target),
        value_(target),
        onChange_(std::move(onChange)),
        onComplete_(std::move(onComplete)) {}
  double animatableData() const override { return value_; }
  void setAnimatableData(double value) override {
    value_ = value;
    DispatchQueue::main().async([copy = *this] {
      if (copy.onChange_) copy.onChange_(copy.value_);
      if (copy.value_ == copy.target_ && copy.onComplete_) copy.onComplete_();
    });
  }
  AnyView body(const AnyView& content) const override { return content; }

 private:
  double target_;
  double value_;
  std::function<void(double)> onChange_;
  std::function<void()> onComplete_;
};

class Sheet : public View {
 public:
  Sheet(std::vector<double>* values, int* completions)
      : values_(values), completions_(completions) {}
  AnyView body() const override {
    return Color::blue()
        .frame(100, 100)
        .offset(0, offset_.get())
        .modifier(ObserverModifier(
            offset_.get(), [values = values_](double v) { values->push_back(v); },
            [completions = completions_] { ++*completions; }))
        .onTapGesture([offset = offset_] {
          withAnimation(Animation::easeInOut(0.2), [&] { offset.set(offset + 100); });
        })
        .accessibilityIdentifier("sheet");
  }
  State<double> offset_{this, 0};

 private:
  std::vector<double>* values_;
  int* completions_;
};

TEST(Animation, AnimatableModifierReportsProgressAndCompletion) {
  std::vector<double> values;
  int completions = 0;
  HostedScreen screen{Sheet(&values, &completions)};
  EXPECT_TRUE(values.empty());

  EXPECT_FALSE(declarative::ViewGraph::hasRunningAnimations());
  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "sheet"));
  // Running, the animation keeps the window from counting as at rest.
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !values.empty(); }));
  EXPECT_TRUE(declarative::ViewGraph::hasRunningAnimations());
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return completions == 1; }));
  // Over, it does not (the last frame's tick may still be due when the
  // arrival is told).
  EXPECT_TRUE(testsupport::runMainLoopUntil(
      [] { return !declarative::ViewGraph::hasRunningAnimations(); }));
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.back(), 100);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(values.front(), 0);
  EXPECT_EQ(std::count(values.begin(), values.end(), 100.0), 1);
}

TEST(Animation, ChangesWithoutAnimationWriteNothing) {
  std::vector<double> values;
  int completions = 0;
  auto sheet = Sheet(&values, &completions);
  HostedScreen screen{sheet};
  auto node = DeclarativeTesting::findView<Sheet>(*screen.host);
  ASSERT_TRUE(node);
  // Set the state directly, outside any animation.
  sheet.offset_.set(50);
  screen.settle();
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(completions, 0);
}

// The sheet above with a caption whose change evaluates the body again.
class CaptionedSheet : public View {
 public:
  CaptionedSheet(std::vector<double>* values, int* completions)
      : values_(values), completions_(completions) {}
  AnyView body() const override {
    return Text(caption_.get())
        .frame(100, 100)
        .offset(0, offset_.get())
        .modifier(ObserverModifier(
            offset_.get(), [values = values_](double v) { values->push_back(v); },
            [completions = completions_] { ++*completions; }));
  }
  State<double> offset_{this, 0};
  State<std::string> caption_{this, "first"};

 private:
  std::vector<double>* values_;
  int* completions_;
};

TEST(Animation, AnAnimationGoesOnWhenItsModifierComesAgainWithTheSameQuantity) {
  std::vector<double> values;
  int completions = 0;
  auto sheet = CaptionedSheet(&values, &completions);
  HostedScreen screen{sheet};
  withAnimation(Animation::easeInOut(0.3), [&] { sheet.offset_.set(100); });
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !values.empty(); }));
  // Mid-animation the body comes again, outside any animation, with the
  // same target: the animation still writes its way there.
  sheet.caption_.set("second");
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return completions == 1; }));
  EXPECT_EQ(values.back(), 100);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST(Animation, AnimatedOffsetMovesTheDrawingOverTime) {
  // Animations run on the run loop's clock: a virtual one shows the drawing
  // at chosen moments of the 0.2 s move.
  RunLoop::main().useVirtualClock();
  std::vector<double> values;
  int completions = 0;
  HostedScreen screen{Sheet(&values, &completions)};
  const auto sheet = DeclarativeTesting::findIdentifier(*screen.host, "sheet");
  const CGRect start = sheet->globalFrame();
  auto blueAt = [&](CGFloat y) {
    return screen.pixel({start.midX(), y}) == (UIImage::RGBA{0, 122, 255, 255});
  };
  EXPECT_TRUE(blueAt(start.minY() + 1));
  screen.tap(sheet);
  // The layout moves at once; the drawing follows the animation.
  EXPECT_DOUBLE_EQ(DeclarativeTesting::findNode(*screen.host, "Color")->globalFrame().minY(),
                   start.minY() + 100);
  // Halfway the drawing is half way down; at the end, where the layout is.
  RunLoop::main().advance(0.1);
  EXPECT_FALSE(blueAt(start.minY() + 1));
  EXPECT_TRUE(blueAt(start.minY() + 60));
  EXPECT_FALSE(blueAt(start.minY() + 160));
  RunLoop::main().advance(0.15);
  EXPECT_FALSE(blueAt(start.minY() + 99));
  EXPECT_TRUE(blueAt(start.minY() + 101));
  EXPECT_TRUE(blueAt(start.minY() + 160));
}

TEST(Animation, ImplicitAnimationAnimatesChangesOfItsValue) {
  class Panel : public View {
   public:
    explicit Panel(std::vector<double>* values) : values_(values) {}
    AnyView body() const override {
      return Color::green()
          .frame(50, 50)
          .modifier(ObserverModifier(
              open_.get() ? 1 : 0, [values = values_](double v) { values->push_back(v); }, nullptr))
          .animation(Animation::linear(0.1), open_.get())
          .onTapGesture([open = open_] { open.set(!open); });
    }

   private:
    std::vector<double>* values_;
    State<bool> open_{this, false};
  };
  std::vector<double> values;
  HostedScreen screen{Panel(&values)};
  screen.tap(DeclarativeTesting::findNode(*screen.host, "Color"));
  ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return !values.empty() && values.back() == 1; }));
  EXPECT_GE(values.size(), 2u);
  EXPECT_LT(values.front(), 1);
}

}  // namespace
