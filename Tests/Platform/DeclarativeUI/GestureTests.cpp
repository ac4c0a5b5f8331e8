// Taps, buttons, drags and hit testing of hosted declarative views.

#include <gtest/gtest.h>

#include "HostedScreen.h"
#include "Platform/UI/Testing/UITesting.h"

namespace {

using DeclarativeTesting::Node;

// Taps at a point of the host through the window.
void tapAt(HostedScreen& screen, CGPoint point, int count = 1) {
  for (int i = 0; i < count; ++i) UITesting::tap(*screen.window, point);
  screen.settle();
}

TEST(Gestures, DoubleTapOnAContentShapeAnswersAlsoInTransparentGaps) {
  // Taps count as a series by the run loop's clock: a virtual one holds
  // still between the two taps of the series, and moves past its end.
  RunLoop::main().useVirtualClock();
  int taps = 0;
  HostedScreen screen(HStack({Text("Left"), Spacer(), Text("Right")})
                          .frame(300, 44)
                          .contentShape(Rectangle())
                          .onTapGesture(2, [&] { ++taps; }));
  const CGPoint gap{195, 844 / 2.0};
  tapAt(screen, gap);
  EXPECT_EQ(taps, 0);
  RunLoop::main().advance(0.5);  // the series ends
  tapAt(screen, gap);
  EXPECT_EQ(taps, 0);  // the first of a new series
  RunLoop::main().advance(0.3);
  tapAt(screen, gap);
  EXPECT_EQ(taps, 1);
}

TEST(Gestures, ASingleTapGestureTakesEachOfTwoQuickTaps) {
  int taps = 0;
  HostedScreen screen(Color::blue().frame(200, 200).onTapGesture([&] { ++taps; }));
  tapAt(screen, {195, 422}, 2);
  EXPECT_EQ(taps, 2);
}

TEST(Gestures, WithoutAContentShapeOnlyWhatIsDrawnTakesTouches) {
  int taps = 0;
  HostedScreen screen(
      HStack({Text("Left"), Spacer(), Text("Right")}).frame(300, 44).onTapGesture([&] { ++taps; }));
  tapAt(screen, {195, 422});
  EXPECT_EQ(taps, 0);
  screen.tap(screen.text("Left"));
  EXPECT_EQ(taps, 1);
  // A clear colour draws nothing and takes nothing.
  int clearTaps = 0;
  HostedScreen clear(Color::clear().onTapGesture([&] { ++clearTaps; }));
  tapAt(clear, {195, 422});
  EXPECT_EQ(clearTaps, 0);
}

TEST(Gestures, ButtonsRunTheirActionOnlyWhileEnabled) {
  int taps = 0;
  auto screenWith = [&](bool disabled) {
    return std::make_unique<HostedScreen>(
        VStack({Button("Save", [&] { ++taps; })}).disabled(disabled));
  };
  auto enabled = screenWith(false);
  enabled->tap(enabled->text("Save"));
  EXPECT_EQ(taps, 1);
  auto disabled = screenWith(true);
  disabled->tap(disabled->text("Save"));
  EXPECT_EQ(taps, 1);
}

// Records every configuration it makes a body for.
class RecordingStyle : public ButtonStyle {
 public:
  explicit RecordingStyle(std::vector<bool>* pressed) : pressed_(pressed) {}
  AnyView makeBody(const Configuration& configuration) const override {
    pressed_->push_back(configuration.isPressed);
    return configuration.label.background(configuration.isPressed ? Color::gray() : Color::white());
  }

 private:
  std::vector<bool>* pressed_;
};

TEST(Gestures, ButtonStylesSeeThePressWhileTheFingerIsDown) {
  std::vector<bool> pressed;
  int taps = 0;
  HostedScreen screen(
      Button("Press", [&] { ++taps; }).buttonStyle(std::make_shared<RecordingStyle>(&pressed)));
  const CGRect frame = screen.frameOfText("Press");
  auto touch = std::make_shared<UITouch>(screen.window.get(), CGPoint{frame.midX(), frame.midY()});
  touch->phase = UITouch::Phase::began;
  screen.window->sendEvent(UIEvent({touch}));
  screen.settle();
  EXPECT_EQ(pressed.back(), true);
  EXPECT_EQ(taps, 0);
  touch->phase = UITouch::Phase::ended;
  screen.window->sendEvent(UIEvent({touch}));
  screen.settle();
  EXPECT_EQ(pressed.back(), false);
  EXPECT_EQ(taps, 1);
}

TEST(Gestures, DragReportsItsTranslationAfterTheMinimumDistance) {
  std::vector<CGSize> changes;
  std::optional<CGSize> ended;
  HostedScreen screen(Color::blue().frame(200, 200).gesture(
      DragGesture(20)
          .onChanged([&](const DragGesture::Value& v) { changes.push_back(v.translation); })
          .onEnded([&](const DragGesture::Value& v) { ended = v.translation; })));
  UITesting::drag(*screen.window, {195, 400}, {195, 460}, 6);
  // Moves of 10 points each: the first two stay below the minimum distance.
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_EQ(changes.front(), (CGSize{0, 20}));
  EXPECT_EQ(changes.back(), (CGSize{0, 60}));
  EXPECT_EQ(ended, (CGSize{0, 60}));
}

TEST(Gestures, AHighPriorityDragWinsOverTheButtonsInside) {
  int buttonTaps = 0;
  std::optional<CGSize> dragged;
  HostedScreen screen(
      VStack({Button("Inside", [&] { ++buttonTaps; }).padding(40).background(Color::white())})
          .highPriorityGesture(DragGesture().onEnded(
              [&](const DragGesture::Value& v) { dragged = v.translation; })));
  const CGRect frame = screen.frameOfText("Inside");
  UITesting::drag(*screen.window, {frame.midX(), frame.midY()}, {frame.midX(), frame.midY() + 30});
  screen.settle();
  EXPECT_EQ(dragged, (CGSize{0, 30}));
  EXPECT_EQ(buttonTaps, 0);
  // A tap still reaches the button.
  screen.tap(screen.text("Inside"));
  EXPECT_EQ(buttonTaps, 1);
}

TEST(Gestures, TheInnermostTapWinsAndHiddenViewsTakeNone) {
  std::vector<std::string> log;
  HostedScreen screen(VStack({Text("Inner").onTapGesture([&] { log.push_back("inner"); }),
                              Text("Ghost").hidden().onTapGesture([&] { log.push_back("ghost"); })})
                          .onTapGesture([&] { log.push_back("outer"); }));
  screen.tap(screen.text("Inner"));
  screen.tap(screen.text("Ghost"));
  EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
}

}  // namespace
