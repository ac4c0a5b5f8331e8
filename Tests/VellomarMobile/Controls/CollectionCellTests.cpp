/*
 * Checks two things about collection cells: what a reuse clears, and how a card derives its width
 * from its container. ItemCell gives the base class one label to redact and one subscription to
 * drop, so that both have something to lose when prepareForReuse runs.
 */
#include <gtest/gtest.h>

#include "Platform/Reactive/Published.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/CollectionViewCell.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

namespace {

struct ItemModel : ObservableObject {
  Published<int> count{this, 0};
};

class ItemCell : public CollectionViewCell<ItemModel> {
  UI_TYPE_NAME(ItemCell)

 public:
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  std::vector<Redactable> redactables() const override { return {label}; }
  void bind(std::shared_ptr<ItemModel> model, HeightChanged heightChanged) override {
    // The base bind runs first and is handed the callback by move, so heightChanged is not to be
    // read after it.
    CollectionViewCell::bind(model, std::move(heightChanged));
    model->count.publisher().sink([](int) {}).store(notifierSubscriptions);
  }
};

TEST(CollectionCells, ReuseDropsBindingAndPlaceholderButKeepsTheItemId) {
  ItemCell cell;
  auto id = UUID();
  cell.itemId = id;
  bool called = false;
  cell.bind(std::make_shared<ItemModel>(), [&] { called = true; });
  cell.setRedacted(true);
  EXPECT_EQ(subviewsOf<RedactingView>(*cell.label).size(), 1u);
  EXPECT_EQ(cell.notifierSubscriptions.size(), 1u);

  cell.prepareForReuse();
  EXPECT_EQ(cell.viewModel, nullptr);
  EXPECT_TRUE(cell.notifierSubscriptions.empty());
  EXPECT_FALSE(cell.isRedacted());
  EXPECT_TRUE(subviewsOf<RedactingView>(*cell.label).empty());
  EXPECT_EQ(cell.itemId, id);
  // Neither the bind, the redaction nor the reuse reports a height change.
  EXPECT_FALSE(called);
  EXPECT_EQ(cellIdentifier<ItemCell>(), "ItemCell");
}

TEST(CollectionCells, CardWidthFollowsTheLastContainerWidth) {
  CollectionViewCardCell<ItemModel> cell;
  const auto& width = cell.cardWidthConstraint();
  EXPECT_FALSE(width->isActive());
  EXPECT_EQ(width->constant(), 16);
  cell.setContainerWidth(375);
  // A second equal width must not subtract the margin again: 375 - 16 = 359 both times.
  cell.setContainerWidth(375);
  EXPECT_TRUE(width->isActive());
  EXPECT_EQ(width->constant(), 359);
  // Losing the container width leaves the constraint at its last value instead of turning it off.
  cell.setContainerWidth(std::nullopt);
  EXPECT_TRUE(width->isActive());
  EXPECT_EQ(width->constant(), 359);
  EXPECT_EQ(cell.containerWidth(), std::nullopt);
}

}  // namespace
