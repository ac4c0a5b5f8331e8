// Stack views: axis, distribution, alignment, spacing, hidden and changed
// arranged subviews, margins.
#include <gtest/gtest.h>

#include "Platform/UI/UIStackView.h"
#include "Tests/Platform/UI/Printing.h"

namespace {

using Alignment = UIStackView::Alignment;
using Distribution = UIStackView::Distribution;

// A view with an intrinsic size, like a label or an icon.
class SizedView : public UIView {
  UI_TYPE_NAME(SizedView)

 public:
  explicit SizedView(CGSize size) : size_(size) {}
  CGSize intrinsicContentSize() const override { return size_; }
  void setSize(CGSize size) {
    size_ = size;
    invalidateIntrinsicContentSize();
  }

 private:
  CGSize size_;
};

// A root holding one stack pinned at its top left corner, optionally with a
// fixed size.
struct StackFixture {
  std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{0, 0, 400, 400});
  std::shared_ptr<UIStackView> stack = std::make_shared<UIStackView>();
  std::vector<std::shared_ptr<SizedView>> items;

  explicit StackFixture(std::vector<CGSize> sizes, std::optional<CGSize> stackSize = std::nullopt) {
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(stack);
    NSLayoutConstraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor()),
                                  stack->leadingAnchor().constraintEqualTo(root->leadingAnchor())});
    if (stackSize) {
      NSLayoutConstraint::activate(
          {stack->widthAnchor().constraintEqualToConstant(stackSize->width),
           stack->heightAnchor().constraintEqualToConstant(stackSize->height)});
    }
    for (CGSize size : sizes) {
      items.push_back(std::make_shared<SizedView>(size));
      stack->addArrangedSubview(items.back());
    }
  }
  std::vector<CGRect> frames() {
    root->layoutIfNeeded();
    std::vector<CGRect> result;
    for (const auto& item : items) result.push_back(item->frame());
    return result;
  }
};

TEST(StackViewTest, SizesItselfToItsSubviews) {
  StackFixture f({{40, 20}, {60, 30}});
  f.stack->setSpacing(10);
  EXPECT_EQ(f.frames(), (std::vector<CGRect>{{0, 0, 40, 30}, {50, 0, 60, 30}}));
  EXPECT_EQ(f.stack->frame().size, (CGSize{110, 30}));

  f.stack->setAxis(UIStackView::Axis::vertical);
  f.stack->setAlignment(Alignment::leading);
  EXPECT_EQ(f.frames(), (std::vector<CGRect>{{0, 0, 40, 20}, {0, 30, 60, 30}}));
  EXPECT_EQ(f.stack->frame().size, (CGSize{60, 60}));
  EXPECT_TRUE(f.items[0]->translatesAutoresizingMaskIntoConstraints() == false);
}

TEST(StackViewTest, AlignmentPlacesSubviewsAcrossTheAxis) {
  const std::pair<Alignment, std::vector<CGRect>> cases[] = {
      {Alignment::fill, {{0, 0, 40, 100}, {40, 0, 60, 100}}},
      {Alignment::top, {{0, 0, 40, 20}, {40, 0, 60, 30}}},
      {Alignment::center, {{0, 40, 40, 20}, {40, 35, 60, 30}}},
      {Alignment::bottom, {{0, 80, 40, 20}, {40, 70, 60, 30}}},
  };
  for (const auto& [alignment, expected] : cases) {
    StackFixture f({{40, 20}, {60, 30}}, CGSize{100, 100});
    f.stack->setAlignment(alignment);
    EXPECT_EQ(f.frames(), expected) << static_cast<int>(alignment);
  }
}

TEST(StackViewTest, DistributionShareOutTheAxis) {
  const std::pair<Distribution, std::vector<CGRect>> cases[] = {
      {Distribution::fillEqually, {{0, 0, 95, 30}, {105, 0, 95, 30}}},
      {Distribution::fillProportionally, {{0, 0, 76, 30}, {86, 0, 114, 30}}},
      {Distribution::equalSpacing, {{0, 0, 40, 30}, {140, 0, 60, 30}}},
  };
  for (const auto& [distribution, expected] : cases) {
    StackFixture f({{40, 20}, {60, 30}}, CGSize{200, 30});
    f.stack->setSpacing(10);
    f.stack->setDistribution(distribution);
    EXPECT_EQ(f.frames(), expected) << static_cast<int>(distribution);
  }
  // Equal centring: the centres are evenly spread.
  StackFixture f({{20, 10}, {40, 10}, {20, 10}}, CGSize{200, 10});
  f.stack->setDistribution(Distribution::equalCentering);
  const auto frames = f.frames();
  EXPECT_NEAR(frames[1].midX() - frames[0].midX(), frames[2].midX() - frames[1].midX(), 1e-6);
  EXPECT_EQ(frames[0].minX(), 0);
  EXPECT_EQ(frames[2].maxX(), 200);
}

TEST(StackViewTest, NegativeAndCustomSpacing) {
  StackFixture f({{40, 40}, {40, 40}, {40, 40}});
  f.stack->setSpacing(-8);
  f.stack->setCustomSpacing(20, *f.items[1]);
  EXPECT_EQ(f.frames(), (std::vector<CGRect>{{0, 0, 40, 40}, {32, 0, 40, 40}, {92, 0, 40, 40}}));
  EXPECT_EQ(f.stack->customSpacing(*f.items[0]), -8);
}

TEST(StackViewTest, HiddenSubviewsTakeNoRoom) {
  StackFixture f({{40, 20}, {50, 20}, {60, 20}});
  f.stack->setSpacing(10);
  f.items[1]->setHidden(true);
  auto frames = f.frames();
  EXPECT_EQ(frames[2], CGRect(50, 0, 60, 20));
  EXPECT_EQ(f.stack->frame().size.width, 110);
  f.items[1]->setHidden(false);
  frames = f.frames();
  EXPECT_EQ(frames[2], CGRect(110, 0, 60, 20));
  // All hidden: the stack collapses.
  for (const auto& item : f.items) item->setHidden(true);
  f.frames();
  EXPECT_EQ(f.stack->frame().size, (CGSize{0, 0}));
}

TEST(StackViewTest, ArrangedSubviewsAddedInsertedAndRemoved) {
  StackFixture f({{40, 20}, {50, 20}});
  auto inserted = std::make_shared<SizedView>(CGSize{30, 20});
  f.stack->insertArrangedSubview(inserted, 1);
  f.root->layoutIfNeeded();
  EXPECT_EQ(inserted->frame(), CGRect(40, 0, 30, 20));
  EXPECT_EQ(f.items[1]->frame().minX(), 70);

  // Removed from the arrangement it stays a subview; removed from the stack it goes.
  f.stack->removeArrangedSubview(*inserted);
  EXPECT_EQ(inserted->superview(), f.stack.get());
  EXPECT_EQ(f.stack->arrangedSubviews().size(), 2u);
  f.items[0]->removeFromSuperview();
  EXPECT_EQ(f.stack->arrangedSubviews().size(), 1u);
  f.root->layoutIfNeeded();
  EXPECT_EQ(f.items[1]->frame().minX(), 0);

  // A changed intrinsic size re-sizes the stack.
  f.items[1]->setSize({80, 25});
  f.root->layoutIfNeeded();
  EXPECT_EQ(f.stack->frame().size, (CGSize{80, 25}));
}

TEST(StackViewTest, MarginsRelativeArrangementKeepsInsideTheMargins) {
  StackFixture f({{40, 20}});
  f.stack->setDirectionalLayoutMargins({8, 16, 8, 16});
  f.stack->setLayoutMarginsRelativeArrangement(true);
  EXPECT_EQ(f.frames()[0], CGRect(16, 8, 40, 20));
  EXPECT_EQ(f.stack->frame().size, (CGSize{72, 36}));
  EXPECT_EQ(f.stack->arrangementConstraints().front()->identifier(), "UISV-canvas-fit");
}

}  // namespace
