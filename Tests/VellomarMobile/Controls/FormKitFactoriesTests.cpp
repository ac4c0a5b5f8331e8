/*
 * Builds each form element through its factory function, lays it out in a phone-sized window and
 * checks its look, its geometry and where a touch ends up. Placed supplies the window and the
 * layout pass, and counting() supplies an action that shows whether a tap arrived. Much of the
 * checking is about touch routing: some rows take every touch themselves, others leave it to the
 * control inside. Expected positions follow from the fixed row width of 358 points.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

namespace {

// A view laid out at the top of a phone-sized window, 358 points wide.
struct Placed {
  // Held as a member so that the window lasts as long as the Placed object, which the tests keep
  // in scope while they tap.
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});

  // Constraints alone place the view, hence the autoresizing mask is switched off first; otherwise
  // the constraints made from it would conflict with these. The width is 390 less 16 on both
  // sides, 358.
  explicit Placed(const std::shared_ptr<UIView>& view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    NSLayoutConstraint::activate({
        view->topAnchor().constraintEqualTo(window->topAnchor(), 100),
        view->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 16),
        view->widthAnchor().constraintEqualToConstant(358),
    });
    window->layoutIfNeeded();
  }
};

// The action keeps a reference to the counter, so the counter must outlive the view that owns the
// action; the tests declare it first.
std::shared_ptr<UIAction> counting(int& taps) {
  return UIAction::make([&taps](UIAction&) { ++taps; });
}

// Looks up the text colour in force at one character. The result is a pointer, so a test
// dereferences it only where it expects the attribute to be set.
const UIColor* colorAt(const NSAttributedString& text, std::int64_t location) {
  return NSAttributedString::get<UIColor>(text.attributes(location),
                                          NSAttributedString::Key::foregroundColor);
}

TEST(FormKitFactories, TitlesDividersAndSections) {
  auto title = sectionTitle("Task details");
  EXPECT_EQ(title->text(), "TASK DETAILS");
  EXPECT_EQ(title->numberOfLines(), 1);

  auto rule = horizontalDivider();
  Placed placed(rule);
  EXPECT_EQ(rule->frame().size, (CGSize{358, 1}));
  EXPECT_EQ(rule->backgroundColor(), Colors::backgroundSecondary());

  // An empty title still yields a title view in first place, only hidden, so the position of the
  // other subviews does not depend on the title.
  auto untitled = formSection("", std::make_shared<UILabel>());
  EXPECT_TRUE(untitled->arrangedSubviews().front()->isHidden());
  EXPECT_EQ(untitled->items().size(), 1u);
  auto titled =
      formSection("Linked records", std::vector<std::shared_ptr<UIView>>{
                                        std::make_shared<UILabel>(), std::make_shared<UILabel>()});
  EXPECT_FALSE(titled->arrangedSubviews().front()->isHidden());
  EXPECT_EQ(titled->items().size(), 2u);
}

TEST(FormKitFactories, MandatoryFieldTitleEndsInARaisedRedStar) {
  auto plain = entryFieldTitle("Subject");
  EXPECT_EQ(plain->text(), "Subject");
  EXPECT_EQ(plain->textColor(), Colors::textSecondary());

  auto mandatory = entryFieldTitle("Subject", true);
  // Copied into a named value so that the text outlives the attribute pointers read from it below.
  const NSAttributedString text = *mandatory->attributedText();
  ASSERT_EQ(text.string(), "Subject*");
  EXPECT_EQ(*colorAt(text, 0), Colors::textSecondary());
  // "Subject" fills positions 0 to 6, so position 7 is the star.
  EXPECT_EQ(*colorAt(text, 7), Colors::textMandatoryField());
  EXPECT_EQ(*NSAttributedString::get<UIFont>(text.attributes(7), NSAttributedString::Key::font),
            Fonts::listFieldTitle());
  // The offset is absent from the plain letters, not set to zero; only the star is raised, by 3
  // points.
  EXPECT_FALSE(NSAttributedString::get<CGFloat>(text.attributes(0),
                                                NSAttributedString::Key::baselineOffset));
  EXPECT_EQ(*NSAttributedString::get<CGFloat>(text.attributes(7),
                                              NSAttributedString::Key::baselineOffset),
            3);
}

TEST(FormKitFactories, EntryRowIsOneButtonOnlyWithAnAction) {
  int taps = 0;
  auto value = textEntryField();
  value->setText("Tomorrow 9:00");
  auto row = entryTextView("Due", true, value, counting(taps));
  Placed placed(row);
  // The chevron's holder comes after the content.
  const auto chevron = row->subviews().back();
  EXPECT_FALSE(chevron->isHidden());
  EXPECT_DOUBLE_EQ(chevron->frame().maxX(), 358);
  EXPECT_TRUE(UITesting::findView<UIImageView>(chevron));
  // On the value and on the title alike.
  EXPECT_EQ(UITesting::tap(*value), row);
  EXPECT_EQ(UITesting::tap(*UITesting::findViewsWithText(row, "Due*").front()), row);
  EXPECT_EQ(taps, 2);
  // Had the touch reached the field, it would have started editing there.
  EXPECT_FALSE(value->isFirstResponder());

  // Without an action the whole row stops taking touches and its chevron is hidden, so it does not
  // look tappable.
  auto inert = entryTextView("Due", false, textEntryField());
  Placed alsoPlaced(inert);
  EXPECT_FALSE(inert->isUserInteractionEnabled());
  EXPECT_TRUE(inert->subviews().back()->isHidden());
}

TEST(FormKitFactories, TappableWrapperSwallowsTheTouchesOfItsContent) {
  int taps = 0;
  auto inner = std::make_shared<UISwitch>();
  auto row = actionTapOnView(inner, counting(taps));
  Placed placed(row);
  // Aimed at the switch, yet the wrapper takes the touch: the action runs once and the switch
  // stays off.
  UITesting::tap(*inner);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(inner->isOn());

  auto idle = actionTapOnView(std::make_shared<UILabel>(), nullptr);
  EXPECT_FALSE(idle->isUserInteractionEnabled());
}

TEST(FormKitFactories, SwitchRowLetsTheSwitchToggleAndIgnoresItsTitle) {
  auto toggle = std::make_shared<UISwitch>();
  auto row = entrySwitchView("All day", toggle);
  Placed placed(row);
  EXPECT_DOUBLE_EQ(toggle->frame().maxX(), 358);
  // The reverse of the tappable wrapper: this row has no action of its own, so a tap on the title
  // changes nothing and only the switch reacts.
  UITesting::tap(*UITesting::findViewsWithText(row, "All day").front());
  EXPECT_FALSE(toggle->isOn());
  UITesting::tap(*toggle);
  EXPECT_TRUE(toggle->isOn());
}

TEST(FormKitFactories, FloatingMenuRowColoursFollowTheEnabledFlagButTapsAlwaysReachTheAction) {
  for (const bool isEnabled : {true, false}) {
    SCOPED_TRACE(isEnabled ? "enabled" : "disabled");
    // Declared inside the loop, so both passes start from zero and each must count exactly one
    // tap.
    int taps = 0;
    auto row = floatingActionView("Add document", "doc.text.fill", isEnabled, counting(taps));
    Placed placed(row);
    auto caption = UITesting::findView<UILabel>(row);
    auto icon = UITesting::findView<UIImageView>(row);
    auto button = UITesting::findView<UIButton>(row);
    EXPECT_EQ(caption->textColor(), isEnabled ? Colors::textInverse() : Colors::textDisabled());
    EXPECT_EQ(icon->tintColor(),
              isEnabled ? Colors::actionButtonBackground() : Colors::textDisabled());
    EXPECT_EQ(row->frame().height(), 48);
    // The button is flush with the right edge: 358 - 48 = 310. Its symbol is 48 - 2 * 10 = 28
    // points wide.
    EXPECT_EQ(button->frame(), (CGRect{310, 0, 48, 48}));
    // The symbol sits 10 points inside the round button.
    EXPECT_EQ(icon->convertTo(icon->bounds(), button.get()), (CGRect{10, 10, 28, 28}));
    // The tap is aimed at the icon but has to reach the button behind it, for the disabled look as
    // well: the flag changes colours only.
    UITesting::tap(*icon);
    EXPECT_EQ(taps, 1);
  }
}

}  // namespace

// A row of an avatar, a long label, a spacer and a disclosure arrow, too
// narrow for the label: the label shrinks, and the spacer never takes a
// negative width that would lay the label over the arrow.
TEST(FormKitFactories, ASpacerNeverLetsALongLabelRunUnderTheViewsAfterIt) {
  auto label = entryFieldTitle("London, Greater London, United Kingdom, Europe, Earth");
  auto avatar = std::make_shared<UIView>();
  auto arrow = std::make_shared<UIView>();
  auto spacer = horizontalSpacer();
  auto row = std::make_shared<UIStackView>();
  row->setAxis(NSLayoutConstraint::Axis::horizontal);
  row->setAlignment(UIStackView::Alignment::center);
  row->setSpacing(12);
  for (const auto& view : std::vector<std::shared_ptr<UIView>>{avatar, label, spacer, arrow}) {
    row->addArrangedSubview(view);
  }
  // Avatar and arrow have fixed sizes, which leaves the label and the spacer as the only views
  // that can give way.
  NSLayoutConstraint::activate({avatar->widthAnchor().constraintEqualToConstant(48),
                                avatar->heightAnchor().constraintEqualToConstant(48),
                                arrow->widthAnchor().constraintEqualToConstant(20),
                                arrow->heightAnchor().constraintEqualToConstant(20)});
  Placed placed(row);

  // Guards the premise: the label alone is wider than the whole row, so something has to shrink.
  ASSERT_GT(label->intrinsicContentSize().width, 358);
  EXPECT_EQ(spacer->frame().size.width, 0);
  EXPECT_EQ(arrow->frame().origin.x, 338);
  EXPECT_EQ(label->frame().origin.x, 60);
  // Worked from both ends: the avatar and one gap take 48 + 12 = 60, and the arrow starts at 358 -
  // 20 = 338. The empty spacer still has a 12-point gap on each side, so the label gets 338 - 24 -
  // 60 = 254.
  EXPECT_EQ(label->frame().size.width, 338 - 12 - 12 - 60);
}
