// Animated changes: animatable modifiers driven frame by frame, and
// animated offsets and opacities.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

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

// A display's refresh: the stride by which the virtual clock moves an
// animation on.
constexpr double kFrame = 1.0 / 60;

// Moves the virtual clock on a refresh at a time until no animation runs,
// and delivers what the last frame reported.
void finishAnimations() {
  for (int frame = 0; frame < 600 && declarative::ViewGraph::hasRunningAnimations(); ++frame) {
    RunLoop::main().advance(kFrame);
  }
  EXPECT_FALSE(declarative::ViewGraph::hasRunningAnimations());
  RunLoop::main().runUntilIdle();
}

TEST(Animation, AnimatableModifierReportsProgressAndCompletion) {
  RunLoop::main().useVirtualClock();
  std::vector<double> values;
  int completions = 0;
  HostedScreen screen{Sheet(&values, &completions)};
  EXPECT_TRUE(values.empty());

  EXPECT_FALSE(declarative::ViewGraph::hasRunningAnimations());
  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "sheet"));
  // Running, the animation keeps the window from counting as at rest.
  RunLoop::main().advance(kFrame);
  EXPECT_FALSE(values.empty());
  EXPECT_TRUE(declarative::ViewGraph::hasRunningAnimations());
  EXPECT_EQ(completions, 0);
  // Over, it does not, and it has arrived once.
  finishAnimations();
  EXPECT_EQ(completions, 1);
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.back(), 100);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(values.front(), 0);
  EXPECT_EQ(std::count(values.begin(), values.end(), 100.0), 1);
}

TEST(Animation, AFrameJustShortOfTheEndThatDrawsItIsTheAnimationsLast) {
  // The 0.2 s ease's last stretch draws its end before the duration is up:
  // a frame coming 0.1 microseconds short of it finds the curve rounded to
  // its end, one coming 0.6 microseconds short of the end of a move from
  // 100 to 200 finds the value rounded to 200 (the curve not quite there).
  // Either frame ends its animation: the target is written once, the
  // arrival told once, and the frame due at the end draws nothing more.
  RunLoop::main().useVirtualClock();
  std::vector<double> values;
  int completions = 0;
  auto sheet = Sheet(&values, &completions);
  HostedScreen screen{sheet};
  // Moves the sheet to `offset` in 0.2 s, drawing a frame `shortBy` short of
  // the end.
  const auto moveWithAFrameShortOfTheEnd = [&](double offset, double shortBy) {
    withAnimation(Animation::easeInOut(0.2), [&] { sheet.offset_.set(offset); });
    screen.settle();
    RunLoop::main().advance(0.2 - shortBy);
    RunLoop::main().skipAhead(kFrame);  // the next frame is due now
    RunLoop::main().runUntilIdle();
  };

  moveWithAFrameShortOfTheEnd(100, 1e-7);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(values.back(), 100);
  // The offset's animation, in step with the observed one, has ended too.
  EXPECT_FALSE(declarative::ViewGraph::hasRunningAnimations());
  finishAnimations();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(std::count(values.begin(), values.end(), 100.0), 1);

  // An animation to another target arrives again.
  moveWithAFrameShortOfTheEnd(200, 6e-7);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(values.back(), 200);
  finishAnimations();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(std::count(values.begin(), values.end(), 200.0), 1);

  // And a later one to the same target, again once.
  sheet.offset_.set(100);
  screen.settle();
  withAnimation(Animation::easeInOut(0.2), [&] { sheet.offset_.set(200); });
  screen.settle();
  finishAnimations();
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(std::count(values.begin(), values.end(), 200.0), 2);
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
  RunLoop::main().useVirtualClock();
  std::vector<double> values;
  int completions = 0;
  auto sheet = CaptionedSheet(&values, &completions);
  HostedScreen screen{sheet};
  withAnimation(Animation::easeInOut(0.3), [&] { sheet.offset_.set(100); });
  RunLoop::main().advance(0.1);
  ASSERT_FALSE(values.empty());
  // Mid-animation the body comes again, outside any animation, with the
  // same target: the animation still writes its way there, and arrives once.
  sheet.caption_.set("second");
  screen.settle();
  EXPECT_TRUE(declarative::ViewGraph::hasRunningAnimations());
  finishAnimations();
  EXPECT_EQ(completions, 1);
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
  RunLoop::main().useVirtualClock();
  std::vector<double> values;
  HostedScreen screen{Panel(&values)};
  screen.tap(DeclarativeTesting::findNode(*screen.host, "Color"));
  finishAnimations();
  ASSERT_GE(values.size(), 2u);
  EXPECT_EQ(values.back(), 1);
  EXPECT_LT(values.front(), 1);
}

}  // namespace
