/*
 * Covers views with RedactingView overlays through Redactable and checks the overlays, the opacity
 * and the placeholder colour. Stack views, labels, buttons and BindableView each have their own
 * rule for what is covered, how strongly and in which colour. The tests also check that uncovering
 * leaves a sensible opacity, whatever happened while the view was covered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"
#include "VellomarMobile/Controls/UIKit/UIColorValues.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// Counts direct subviews only, so an overlay on a button's title label does not count for the
// button.
std::size_t overlays(const UIView& view) {
  std::size_t count = 0;
  for (const auto& subview : view.subviews())
    count += dynamic_cast<RedactingView*>(subview.get()) != nullptr;
  return count;
}

TEST(Redaction, ClearingGivesBackTheOpacityFromBeforeTheCovering) {
  // setWhileCovered is an opacity that other code sets between covering and clearing; nullopt
  // means nobody touched it.
  struct Case {
    const char* name;
    CGFloat before;
    std::optional<CGFloat> setWhileCovered;
    CGFloat after;
  };
  for (const Case& c :
       {Case{"shown", 0.75, std::nullopt, 0.75}, Case{"not shown", 0, std::nullopt, 0},
        Case{"shown while covered", 0, 1, 1}, Case{"hidden while covered", 1, 0, 0}}) {
    SCOPED_TRACE(c.name);
    auto stack = std::make_shared<UIStackView>();
    stack->setAlpha(c.before);
    Redactable part(stack);
    // Covering twice must add one overlay and keep the first remembered opacity. Otherwise the 0.5
    // of the covered state would be taken for the view's own and given back on clearing.
    part.redacted(true).redacted(true);
    EXPECT_EQ(overlays(*stack), 1u);
    EXPECT_EQ(stack->alpha(), 0.5);
    // An opacity set while covered wins over the remembered one: a view that started at 0 and was
    // set to 1 stays at 1. Left alone, one that started at 0.75 returns from 0.5 to 0.75.
    if (c.setWhileCovered) stack->setAlpha(*c.setWhileCovered);
    part.redacted(false);
    EXPECT_EQ(overlays(*stack), 0u);
    EXPECT_EQ(stack->alpha(), c.after);
    part.redacted(false);  // not covered: the opacity stays as it is
    EXPECT_EQ(stack->alpha(), c.after);
  }
}

TEST(Redaction, OverlayTakesTheCornerRadiusAndCoversTheView) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto stack = asSubview(std::make_shared<UIStackView>(), *window);
  stack->setTintColor(UIColor::red());
  stack->layer().setCornerRadius(12);
  NSLayoutConstraint::activate(fill(*stack, *window));
  auto label = std::make_shared<UILabel>();
  stack->addArrangedSubview(label);
  Redactable(stack).redacted(true);
  window->layoutIfNeeded();
  auto overlay = subviewsOf<RedactingView>(*stack).front();
  EXPECT_EQ(overlay->layer().cornerRadius(), 12);
  EXPECT_EQ(overlay->layer().backgroundColor(), UIColor::red());
  EXPECT_EQ(overlay->frame(), stack->bounds());
  // The overlay is a subview but not an arranged one, so it takes no place in the stack's layout.
  EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
}

TEST(Redaction, LabelPlaceholderIsALighterColourOfItsText) {
  struct Case {
    UIColor text;
    UIColor base;
  };
  // The first two cases derive the placeholder from the text colour itself; inverse text uses the
  // primary text colour as its base instead.
  for (auto [text, base] : {Case{UIColor::black(), UIColor::black()},
                            Case{UIColor::fromHSBA(0, 0, 0.5, 1), UIColor::fromHSBA(0, 0, 0.5, 1)},
                            Case{Colors::textInverse(), Colors::textPrimary()}}) {
    auto label = std::make_shared<UILabel>();
    label->setTextColor(text);
    auto [h, s, b, a] = hueValues(base);
    // Saturation drops to 0.4 of its value and brightness rises by the factor 1.4, so black, with
    // brightness 0, stays black.
    auto expected = hueValues(UIColor::fromHSBA(h, s * 0.4, b * 1.4, a));
    auto got = hueValues(Redactable(label).redactedColor());
    EXPECT_NEAR(got.s, expected.s, 1e-9);
    EXPECT_NEAR(got.b, expected.b, 1e-9);
  }
  auto grey = std::make_shared<UILabel>();
  grey->setTextColor(UIColor::fromHSBA(0, 0, 0.5, 1));
  // The same rule as a fixed number: 0.5 * 1.4 = 0.7.
  EXPECT_NEAR(hueValues(Redactable(grey).redactedColor()).b, 0.7, 1e-9);
}

TEST(Redaction, ButtonCoversItsTitleAndImageButNotItself) {
  auto button = std::make_shared<UIButton>();
  button->setTitleColor(UIColor::blue(), UIControl::State::normal());
  // The button passes the covering on to its title label and image view, and its own opacity stays
  // 1.
  Redactable(button).redacted(true);
  EXPECT_EQ(button->alpha(), 1);
  EXPECT_EQ(overlays(*button), 0u);
  ASSERT_EQ(overlays(*button->titleLabel()), 1u);
  EXPECT_EQ(overlays(*button->imageView()), 1u);
  EXPECT_EQ(button->titleLabel()->alpha(), 0.5);
  EXPECT_EQ(subviewsOf<RedactingView>(*button->titleLabel()).front()->layer().backgroundColor(),
            UIColor::blue());
  // A new Redactable clears what another one covered, so the state does not live in the wrapper.
  Redactable(button).redacted(false);
  EXPECT_EQ(overlays(*button->titleLabel()), 0u);
}

class Card : public BindableView<int> {
  UI_TYPE_NAME(Card)

 public:
  std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
  // Names the parts that setRedacted covers; the card itself is not among them.
  std::vector<Redactable> redactables() const override { return {title}; }
};

TEST(Redaction, BindableViewCoversItsPartsAndIsCoveredClearAtFullOpacity) {
  auto card = makeView<Card>();
  card->setRedacted(true);
  EXPECT_EQ(overlays(*card->title), 1u);
  EXPECT_EQ(overlays(*card), 0u);
  card->setRedacted(false);
  EXPECT_EQ(overlays(*card->title), 0u);

  // Covering the card from outside is separate from setRedacted: the overlay is clear, the opacity
  // stays 1 and isRedacted does not change.
  Redactable(card).redacted(true);
  EXPECT_EQ(card->alpha(), 1);
  EXPECT_EQ(subviewsOf<RedactingView>(*card).front()->layer().backgroundColor(), UIColor::clear());
  EXPECT_FALSE(card->isRedacted());
}

}  // namespace
