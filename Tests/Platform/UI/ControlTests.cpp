// Controls: per-state content, actions and target-actions, touches, switch
// and activity indicator, button layout.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/CALayer.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UISwitch.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using ControlState = UIControl::State;
using Event = UIControl::Event;

// Looks up the title and colour for each state, on the button and on its label. A state without a
// value of its own uses the normal one, and each lookup is separate: a disabled button here has
// its own colour but the normal title.
TEST(ButtonTest, ContentPerStateFallsBackToNormal) {
  UIButton button;
  button.setTitle("Save", ControlState::normal());
  button.setTitle("Saved", ControlState::selected());
  button.setTitleColor(UIColor::red(), ControlState::normal());
  button.setTitleColor(UIColor::gray(), ControlState::disabled());
  EXPECT_EQ(button.currentTitle(), "Save");
  button.setHighlighted(true);
  EXPECT_EQ(button.currentTitle(), "Save");  // no highlighted title of its own
  // No title was set for the two states together, so the lookup has to find the selected one
  // before it falls back to normal.
  button.setSelected(true);
  EXPECT_EQ(button.currentTitle(), "Saved");  // selected and highlighted: the selected title
  EXPECT_EQ(button.state(), ControlState::highlighted() | ControlState::selected());
  EXPECT_EQ(button.titleLabel()->text(), "Saved");
  button.setHighlighted(false);
  button.setSelected(false);
  button.setEnabled(false);
  EXPECT_EQ(button.currentTitleColor(), UIColor::gray());
  EXPECT_EQ(button.titleLabel()->textColor(), UIColor::gray());
  // The spoken label is the title on show, as no other was given.
  EXPECT_EQ(button.accessibilityLabel(), "Save");

  // Passing no title removes the one set for the selected state, so selecting the button again
  // finds the normal title. The button is still disabled at this point, which changes nothing
  // about the title.
  button.setTitle(std::nullopt, ControlState::selected());
  button.setSelected(true);
  EXPECT_EQ(button.currentTitle(), "Save");
  EXPECT_EQ(button.image(ControlState::normal()), nullptr);
}

TEST(ButtonTest, SystemButtonTitleFollowsTheTint) {
  auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
  button->setTitle("Edit", ControlState::normal());
  // With no superview the button has the default tint.
  EXPECT_EQ(button->currentTitleColor(), UIColor::systemBlue());
  auto parent = std::make_shared<UIView>();
  parent->setTintColor(UIColor::green());
  parent->addSubview(button);
  // Joining the parent is enough to recolour the label; neither the title nor its colour is set
  // again.
  EXPECT_EQ(button->titleLabel()->textColor(), UIColor::green());
}

// Follows what a control does with its handlers: replacing by identifier, dropping targets that
// are gone, sending several events together and removing from every event.
TEST(ButtonTest, ActionsTargetsAndEvents) {
  std::vector<std::string> log;
  UIButton button;
  auto action = UIAction::make(
      [&](UIAction& a) { log.push_back("action from " + std::string(a.sender()->typeName())); }, "",
      nullptr, "save");
  button.addAction(action, Event::touchUpInside());
  // An action with the same identifier replaces the first.
  button.addAction(
      UIAction::make([&](UIAction&) { log.push_back("replacement"); }, "", nullptr, "save"),
      Event::touchUpInside());
  // Has no identifier in common with the others, so it neither replaces them nor goes away with
  // them.
  button.addAction(UIAction::make([&](UIAction&) { log.push_back("down"); }), Event::touchDown());

  struct Target {
    std::vector<std::string>* log;
    void tapped(UIControl*) { log->push_back("target"); }
  };
  auto target = std::make_shared<Target>(Target{&log});
  // The target can be any shared object with a suitable member function. The control does not keep
  // it alive, so its owner has to.
  button.addTarget(target, &Target::tapped, Event::touchUpInside());

  button.sendActions(Event::touchUpInside());
  EXPECT_EQ(log, (std::vector<std::string>{"replacement", "target"}));
  log.clear();
  target.reset();  // targets are held weakly
  // Two events in one call: the handlers of both run, once each. The expired target is passed over
  // without an error.
  button.sendActions(Event::touchUpInside() | Event::touchDown());
  EXPECT_EQ(log, (std::vector<std::string>{"replacement", "down"}));
  EXPECT_TRUE(button.allControlEvents().intersects(Event::touchDown()));
  button.removeAction("save", Event::allEvents());
  log.clear();
  // Nothing is left for this event, as its action has been removed by identifier and its target is
  // gone. The touch-down action is not asked for here.
  button.sendActions(Event::touchUpInside());
  EXPECT_TRUE(log.empty());

  int primary = 0;
  // The action supplies the title and the image, and it is attached to the primary event, so that
  // is the event to send.
  auto made = UIButton::make(
      UIButton::ButtonType::system,
      UIAction::make([&](UIAction&) { ++primary; }, "Upload", UIImage::systemNamed("plus")));
  EXPECT_EQ(made->currentTitle(), "Upload");
  EXPECT_NE(made->currentImage(), nullptr);
  made->sendActions(Event::primaryActionTriggered());
  EXPECT_EQ(primary, 1);
}

TEST(ButtonTest, TouchesDecideBetweenInsideAndOutside) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 300, 300});
  auto button = std::make_shared<UIButton>(CGRect{100, 100, 60, 40});
  window->addSubview(button);
  std::vector<std::string> log;
  button->addAction(UIAction::make([&](UIAction&) { log.push_back("inside"); }),
                    Event::touchUpInside());
  button->addAction(UIAction::make([&](UIAction&) { log.push_back("outside"); }),
                    Event::touchUpOutside());

  // The tap returns the view that took it, which shows that the touch reached the button and was
  // not just a call to its actions.
  EXPECT_EQ(UITesting::tap(*button), button);
  EXPECT_FALSE(button->isHighlighted());
  // The button covers 100 to 160 across and 100 to 140 down. The release is 130 points to its
  // right and 150 below it, well past any slop.
  UITesting::drag(*window, {130, 120}, {290, 290});  // released far away
  // Released 20 points to the right of the button and 10 below it. That is outside the frame but
  // still counts as inside, because tracking reaches further than the frame.
  UITesting::drag(*window, {130, 120}, {180, 150});  // within the tracking slop
  EXPECT_EQ(log, (std::vector<std::string>{"inside", "outside", "inside"}));
}

// The button lies inside the card, so a tap at the button is over both. Enabled, the button takes
// it alone; disabled, it is skipped and the card gets the tap. The totals of one each show that no
// tap is counted twice.
TEST(ButtonTest, DisabledButtonLetsTheTapThroughToTheViewBelow) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 300, 300});
  auto card = std::make_shared<UIButton>(CGRect{0, 0, 300, 300});
  auto button = std::make_shared<UIButton>(CGRect{100, 100, 60, 40});
  window->addSubview(card);
  card->addSubview(button);
  int cardTaps = 0, buttonTaps = 0;
  card->addAction(UIAction::make([&](UIAction&) { ++cardTaps; }), Event::touchUpInside());
  button->addAction(UIAction::make([&](UIAction&) { ++buttonTaps; }), Event::touchUpInside());
  button->setEnabled(false);
  EXPECT_EQ(UITesting::tap(*button), card);
  button->setEnabled(true);
  EXPECT_EQ(UITesting::tap(*button), button);
  EXPECT_EQ(cardTaps, 1);
  EXPECT_EQ(buttonTaps, 1);
}

TEST(ButtonTest, ImageAndTitleArePlacedByInsetsAndAlignment) {
  UIButton button;
  button.setImage(UIImage::systemNamed("plus"), ControlState::normal());  // 16 × 16
  button.setTitle("Add", ControlState::normal());
  // Measured rather than written down, as the title's width depends on the font.
  const CGSize title = button.titleLabel()->intrinsicContentSize();
  // An 8-point gap between image and title: the content grows by it.
  button.setContentEdgeInsets({0, 0, 0, 8});
  // Equal and opposite insets move the title 8 points to the right without narrowing it. The
  // content inset of 8 makes the room it moves into; without it the title would pass the button's
  // end.
  button.setTitleEdgeInsets({0, 8, 0, -8});
  EXPECT_EQ(button.intrinsicContentSize(),
            (CGSize{16 + title.width + 8, std::max(16.0, title.height)}));
  button.setFrame({{0, 0}, button.intrinsicContentSize()});
  button.layoutIfNeeded();
  EXPECT_EQ(button.imageView()->frame().origin.x, 0);
  // The image's 16 points and the gap of 8.
  EXPECT_EQ(button.titleLabel()->frame().origin.x, 24);

  button.setFrame({0, 0, 200, 40});
  button.setContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::right);
  button.layoutIfNeeded();
  // The right content inset puts the end of the content at 192, and the title's shift of 8 brings
  // it back to 200, the edge of the button.
  EXPECT_EQ(button.titleLabel()->frame().maxX(), 200);
  button.setContentVerticalAlignment(UIControl::ContentVerticalAlignment::top);
  button.layoutIfNeeded();
  EXPECT_EQ(button.imageView()->frame().minY(), 0);

  // A title moved in by its insets keeps its whole width while the button
  // has room for it, and is shortened only at the button's end.
  button.setTitleEdgeInsets({0, 16, 0, 0});
  button.setContentEdgeInsets({});
  button.setContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::left);
  button.layoutIfNeeded();
  // The image's 16 points and the title's left inset of 16. This time no right inset makes up for
  // it, yet the title keeps its full width since 200 points are plenty.
  EXPECT_EQ(button.titleLabel()->frame().minX(), 32);
  EXPECT_EQ(button.titleLabel()->frame().size.width, title.width);
  button.setFrame({0, 0, 40, 40});
  button.layoutIfNeeded();
  // In 40 points, a title starting at 32 has only 8 left, so it is cut at the button's edge.
  EXPECT_EQ(button.titleLabel()->frame().maxX(), 40);
}

TEST(SwitchTest, TapFlipsAndReportsSettingInCodeDoesNot) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 100, 100});
  auto toggle = std::make_shared<UISwitch>();
  window->addSubview(toggle);
  std::vector<bool> reported;
  // The cast relies on the sender being the switch, the one control this action is added to. The
  // state is read inside the action, so the log also shows that the switch has flipped before it
  // reports.
  toggle->addAction(UIAction::make([&](UIAction& a) {
                      reported.push_back(static_cast<UISwitch*>(a.sender())->isOn());
                    }),
                    Event::valueChanged());
  EXPECT_EQ(toggle->intrinsicContentSize(), (CGSize{51, 31}));
  UITesting::tap(*toggle);
  UITesting::tap(*toggle);
  // Turns the switch on without a third entry in the log: off to on and on to off are the two
  // taps.
  toggle->setOn(true);
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->isOn());
}

// A new spinner is stopped, so it starts out hidden. Hiding is tied to the animation in both
// directions.
TEST(ActivityIndicatorTest, HiddenWhileStopped) {
  UIActivityIndicatorView spinner;
  EXPECT_TRUE(spinner.isHidden());
  spinner.startAnimating();
  EXPECT_TRUE(spinner.isAnimating());
  EXPECT_FALSE(spinner.isHidden());
  spinner.stopAnimating();
  EXPECT_TRUE(spinner.isHidden());
  // Takes effect at once on a spinner that is already stopped, not only at the next stop.
  spinner.setHidesWhenStopped(false);
  EXPECT_FALSE(spinner.isHidden());
  EXPECT_EQ(UIActivityIndicatorView(UIActivityIndicatorView::Style::large).intrinsicContentSize(),
            (CGSize{37, 37}));
}

// A large black spinner alone in a small window, drawn at 2x: how opaque
// each spoke is, clockwise from the top, sampled halfway along it.
struct SpinnerFixture {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 37, 37});
  std::shared_ptr<UIActivityIndicatorView> spinner =
      std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);

  SpinnerFixture() {
    spinner->setColor(UIColor::black());
    window->addSubview(spinner);
  }
  // Draws the window and gives one alpha value per spoke, with index 0 at the top. Drawing is more
  // than a way to look: a spinner's next step is scheduled by the frame that draws it, so calling
  // this moves the animation along.
  std::vector<int> frame() const {
    const auto image = ViewRenderer::image(*window, 2);
    std::vector<int> spokes;
    for (int i = 0; i < UIActivityIndicatorView::spokeCount; ++i) {
      // Starts at the top, and since y grows downwards a growing angle goes clockwise: spoke 2 has
      // angle 0 and points right. The 8 here has to agree with the spoke count.
      const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 8;
      // 18.5 is both the centre and the radius of the 37-point square, so the sample lies about
      // 12.5 points out. Doubled for the 2x image, spoke 0 is read at pixel (37, 12).
      const double along = 18.5 * 0.675;
      spokes.push_back(image
                           ->pixel(int(std::lround((18.5 + std::cos(angle) * along) * 2)),
                                   int(std::lround((18.5 + std::sin(angle) * along) * 2)))
                           .a);
    }
    return spokes;
  }
};

// While it animates, the spinner turns clockwise a spoke every step on the
// animation clock, each step asked for by the frame that drew the one
// before: the brightest spoke moves on and those behind it fade.
TEST(ActivityIndicatorTest, TurnsAStepAFrameOnTheAnimationClock) {
  // Declared first so that it is destroyed last: the scheduler scope and the spinner below both
  // use it.
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  SpinnerFixture f;
  f.spinner->startAnimating();
  // Ten steps go once round the eight spokes and two beyond, so the wrap from spoke 7 to spoke 0
  // is covered.
  for (int step = 0; step < 10; ++step) {
    SCOPED_TRACE(step);
    // Has to come before the scheduled count is checked, as it is this drawing that asks for the
    // next step.
    const std::vector<int> spokes = f.frame();
    const int leading = step % UIActivityIndicatorView::spokeCount;
    EXPECT_EQ(f.spinner->leadingSpoke(), leading);
    EXPECT_EQ(std::max_element(spokes.begin(), spokes.end()) - spokes.begin(), leading);
    // The spoke ahead of it (clockwise) is the faintest, the one behind the
    // next brightest.
    EXPECT_EQ(std::min_element(spokes.begin(), spokes.end()) - spokes.begin(), (leading + 1) % 8);
    // Adding 7 and 6 modulo 8 means one and two spokes behind without going negative: for spoke 0
    // they are 7 and 6.
    EXPECT_GT(spokes[(leading + 7) % 8], spokes[(leading + 6) % 8]);
    // Exactly one step is waiting, however many frames have been drawn so far; a second would make
    // the spinner turn too fast.
    EXPECT_EQ(clock.scheduledCount(), 1u);

    // Read after the drawing, so that any change up to the next step would come from the spinner
    // acting early.
    const std::uint64_t drawn = CALayer::displayGeneration();
    clock.advance(UIActivityIndicatorView::stepInterval - 0.001);
    EXPECT_EQ(CALayer::displayGeneration(), drawn) << "not before its time";
    clock.advance(0.001);
    EXPECT_TRUE(f.spinner->layer().needsDisplay()) << "each step asks for a frame";
  }
  // With no frame drawn after a step, it takes no other.
  clock.advance(1);
  // The last pass drew spoke 1 and then stepped to 10 % 8 = 2. No frame followed, so the whole
  // second that passes adds nothing.
  EXPECT_EQ(f.spinner->leadingSpoke(), 2);
  EXPECT_EQ(clock.scheduledCount(), 0u);
}

// Stopped, hidden (or inside a hidden view) or out of its window, the
// spinner schedules nothing and no frame has anything new to draw; shown
// and drawn again it goes on turning.
TEST(ActivityIndicatorTest, IsSilentOnceStoppedOrHidden) {
  TestScheduler clock;
  UITesting::ScopedAnimationScheduler scoped(clock);
  SpinnerFixture f;
  // A view between the window and the spinner, so that hiding or removing an ancestor can be tried
  // apart from the spinner itself. Adding the spinner to it takes it out of the window, where the
  // fixture had put it.
  auto holder = std::make_shared<UIView>(CGRect{0, 0, 37, 37});
  f.window->addSubview(holder);
  holder->addSubview(f.spinner);
  f.spinner->startAnimating();
  // Each entry silences the spinner when given true and undoes that when given false. They run in
  // turn on the same spinner, so each has to leave it turning for the next.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> silencers{
      {"stopped",
       [&](bool on) {
         // Keeps the stopped spinner visible, so this case tests stopping alone and not the hiding
         // that would come with it.
         f.spinner->setHidesWhenStopped(false);
         on ? f.spinner->stopAnimating() : f.spinner->startAnimating();
       }},
      {"hidden", [&](bool on) { f.spinner->setHidden(on); }},
      {"inside a hidden view", [&](bool on) { holder->setHidden(on); }},
      {"out of its window",
       [&](bool on) { on ? holder->removeFromSuperview() : f.window->addSubview(holder); }},
  };
  for (const auto& [name, silence] : silencers) {
    SCOPED_TRACE(name);
    f.frame();
    clock.advance(UIActivityIndicatorView::stepInterval);
    // The step just taken has not been drawn yet, so none is waiting and this is the spoke the
    // spinner must stay on while silenced.
    const int turned = f.spinner->leadingSpoke();
    silence(true);
    // Silencing may itself change what is shown. This frame and the step after it let that settle
    // before the quiet value is read.
    f.frame();
    clock.advance(UIActivityIndicatorView::stepInterval);
    EXPECT_EQ(clock.scheduledCount(), 0u);
    const std::uint64_t quiet = CALayer::displayGeneration();
    f.frame();
    // Far longer than a step, with a frame drawn just before: had that frame asked for a step, it
    // would run now and change the generation or the spoke.
    clock.advance(10);
    EXPECT_EQ(CALayer::displayGeneration(), quiet);
    EXPECT_EQ(clock.scheduledCount(), 0u);
    EXPECT_EQ(f.spinner->leadingSpoke(), turned);

    silence(false);
    // This frame starts the chain of steps again. The spinner goes on from the spoke it stopped at
    // instead of starting over at 0.
    f.frame();
    clock.advance(UIActivityIndicatorView::stepInterval);
    EXPECT_EQ(f.spinner->leadingSpoke(), (turned + 1) % UIActivityIndicatorView::spokeCount);
  }
}

TEST(ImageViewTest, IntrinsicSizeIsTheImages) {
  UIImageView view;
  // With no image there is no size to report in either direction, which is not the same as a size
  // of zero.
  EXPECT_EQ(view.intrinsicContentSize(),
            (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
  view.setImage(UIImage::systemNamed("chevron.forward"));
  EXPECT_EQ(view.intrinsicContentSize(), (CGSize{10, 17}));
  view.setContentMode(UIView::ContentMode::scaleAspectFit);
  // Fitting takes the smaller of the scales 40 / 10 and 17 / 17, which is 1, and centres the
  // image: (40 - 10) / 2 = 15.
  EXPECT_EQ(view.imageRect({0, 0, 40, 17}), CGRect(15, 0, 10, 17));
  view.setContentMode(UIView::ContentMode::scaleAspectFill);
  // Filling takes the larger of 20 / 10 and 17 / 17, which is 2, giving 20 by 34. The extra height
  // is shared between top and bottom: (17 - 34) / 2 = -8.5, so the rectangle reaches outside the
  // view.
  EXPECT_EQ(view.imageRect({0, 0, 20, 17}), CGRect(0, -8.5, 20, 34));
}

}  // namespace
