#include <gtest/gtest.h>

#include "Platform/Reactive/Published.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

class RowViewModel : public BaseViewModel {
 public:
  explicit RowViewModel(std::string text) : title{this, std::move(text)} {}
  Published<std::string> title;
  bool placeholder = false;
};

class RowView : public BindableCellView<RowViewModel> {
  UI_TYPE_NAME(RowView)

 public:
  using BindableCellView::BindableCellView;
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  int binds = 0;

  std::vector<Redactable> redactables() const override { return {label}; }
  void bind(std::shared_ptr<RowViewModel> model, HeightChanged heightChanged) override {
    BindableCellView::bind(model, std::move(heightChanged));
    ++binds;
    std::weak_ptr<RowView> weak = std::static_pointer_cast<RowView>(shared_from_this());
    model->title.publisher()
        .sink([weak](const std::string& text) {
          if (auto self = weak.lock()) self->label->setText(text);
        })
        .store(notifierSubscriptions);
  }
};

class RowCell : public TableViewCardCell<RowViewModel, RowView> {
  UI_TYPE_NAME(RowCell)

 public:
  using TableViewCardCell::TableViewCardCell;
};

TEST(BindableViews, CreationBindsTheGivenViewModelThroughTheOverride) {
  auto unbound = makeView<RowView>();
  EXPECT_EQ(unbound->viewModel, nullptr);
  EXPECT_EQ(unbound->binds, 0);
  auto model = makeViewModel<RowViewModel>("First");
  auto bound = makeView<RowView>(model);
  EXPECT_EQ(bound->binds, 1);
  EXPECT_EQ(bound->label->text(), "First");
  EXPECT_EQ(bound->layer().cornerRadius(), Sizes::radiusM);
  EXPECT_EQ(bound->layer().backgroundColor(), Colors::cellBackground());
}

TEST(BindableViews, BindWithoutCallbackClearsItAndUnbindDropsEverything) {
  auto view = makeView<RowView>();
  view->unbind();  // never bound: stays unbound
  EXPECT_EQ(view->viewModel, nullptr);

  int heightChanges = 0;
  auto model = makeViewModel<RowViewModel>("A");
  view->bind(model, [&] { ++heightChanges; });
  ASSERT_TRUE(view->viewHeightChanged);
  view->bind(model, nullptr);
  EXPECT_FALSE(view->viewHeightChanged);
  EXPECT_EQ(view->notifierSubscriptions.size(), 2u);  // binding again keeps the first one

  view->unbind();
  EXPECT_TRUE(view->notifierSubscriptions.empty());
  EXPECT_EQ(view->viewModel, nullptr);
  model->title = "Changed";
  EXPECT_EQ(view->label->text(), "A");
}

// A list of rows shown through their configurations, the way list pages do.
class Rows : public UITableViewDataSource {
 public:
  std::vector<std::shared_ptr<RowViewModel>> rows;
  std::vector<std::shared_ptr<RowCell>> handedOut;

  int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(rows.size()); }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& path) override {
    const auto& row = rows[static_cast<std::size_t>(path.row)];
    auto config = TableViewCellConfiguration::of<RowCell>();
    auto cell = table.dequeueReusableCell<RowCell>(config.cellIdentifier, path);
    config.configuration(*cell, nullptr);
    cell->bind(row, nullptr);
    cell->adjustConstraints();
    cell->setRedacted(row->placeholder);
    handedOut.push_back(cell);
    return cell;
  }
};

TEST(TableCells, AReusedCellComesBackUnboundWithoutSubscriptionsOrPlaceholder) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto table = std::make_shared<UITableView>(CGRect{0, 0, 390, 844});
  window->addSubview(table);
  auto rows = std::make_shared<Rows>();
  auto placeholder = makeViewModel<RowViewModel>("…");
  placeholder->placeholder = true;
  rows->rows = {placeholder};
  table->registerCell<RowCell>();
  table->setDataSource(rows);
  table->setRowHeight(60);
  table->reloadData();
  table->layoutIfNeeded();
  ASSERT_EQ(rows->handedOut.size(), 1u);
  auto cell = rows->handedOut.front();
  EXPECT_EQ(subviewsOf<RedactingView>(*cell->cardView->label).size(), 1u);

  // Watch the cell as the table prepares it for its next row.
  auto real = makeViewModel<RowViewModel>("Real");
  rows->rows = {real};
  table->reloadData();
  table->layoutIfNeeded();
  ASSERT_EQ(rows->handedOut.size(), 2u);
  ASSERT_EQ(rows->handedOut.back(), cell);
  EXPECT_EQ(cell->viewModel, real);
  EXPECT_EQ(cell->cardView->viewModel, real);
  EXPECT_EQ(cell->cardView->notifierSubscriptions.size(), 1u);
  EXPECT_TRUE(subviewsOf<RedactingView>(*cell->cardView->label).empty());
  placeholder->title = "late";
  EXPECT_EQ(cell->cardView->label->text(), "Real");

  cell->prepareForReuse();
  EXPECT_EQ(cell->viewModel, nullptr);
  EXPECT_TRUE(cell->notifierSubscriptions.empty());
  EXPECT_EQ(cell->cardView->viewModel, nullptr);
  EXPECT_FALSE(cell->cardView->viewHeightChanged);
  EXPECT_TRUE(cell->cardView->notifierSubscriptions.empty());
}

TEST(TableCells, CardSitsInsetOnTheListBackground) {
  auto cell = std::make_shared<RowCell>(UITableViewCell::CellStyle::defaultStyle, "RowCell");
  cell->setFrame({0, 0, 390, 100});
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->cardView->frame(), (CGRect{8, 4, 374, 92}));
  EXPECT_EQ(cell->contentView()->backgroundColor(), Colors::backgroundLists());
  EXPECT_EQ(cell->cellView(), cell->cardView);
  // The plain base makes a new content view at each read.
  LazyBindableTableViewCell<RowViewModel> plain;
  EXPECT_NE(plain.cellView(), plain.cellView());
}

class BindingRow : public BaseViewModel, public TableViewCellBinding<BindingRow, RowCell> {
 public:
  void configureCell(RowCell& cell, HeightChanged callback) override {
    configured = &cell;
    cell.setRedacted(callback != nullptr);
  }
  RowCell* configured = nullptr;
};

TEST(TableCells, ConfigurationsNameTheCellClassByDefault) {
  EXPECT_EQ(cellIdentifier<RowCell>(), "RowCell");
  EXPECT_EQ(TableViewCellConfiguration::of<RowCell>().cellIdentifier, "RowCell");
  EXPECT_EQ(TableViewCellConfiguration::of<RowCell>("Custom").cellIdentifier, "Custom");
  EXPECT_EQ(TableViewCellConfiguration::of<RowCell>().cellType.typeName, "RowCell");

  auto row = makeViewModel<BindingRow>();
  auto config = row->configuration();
  EXPECT_EQ(config.cellIdentifier, "RowCell");
  RowCell cell;
  config.configuration(cell, [] {});
  EXPECT_EQ(row->configured, &cell);
  EXPECT_TRUE(cell.isRedacted());
}

TEST(TableCells, IndexPathsOfASectionAreNoneWhenEmpty) {
  auto table = std::make_shared<UITableView>(CGRect{0, 0, 390, 844});
  auto rows = std::make_shared<Rows>();
  table->registerCell<RowCell>();
  table->setDataSource(rows);
  EXPECT_EQ(indexPaths(*table, 0), std::nullopt);
  rows->rows = {makeViewModel<RowViewModel>("a"), makeViewModel<RowViewModel>("b"),
                makeViewModel<RowViewModel>("c")};
  table->reloadData();
  EXPECT_EQ(indexPaths(*table, 0), (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
}

}  // namespace
