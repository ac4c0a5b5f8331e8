// Scroll views, lazy stacks and grids, geometry readers and preferences.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "HostedScreen.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"

namespace {

TEST(Scrolling, LazyStackBuildsRowsWhenTheyComeIntoView) {
  std::set<int> appeared;
  HostedScreen screen(ScrollView(LazyVStack({ForEach(0, 100, [&](int i) {
    return Text("Sample " + std::to_string(i)).frame(std::nullopt, 40).onAppear([&, i] {
      appeared.insert(i);
    });
  })})));
  // 844 points show 18 rows of 40 points and 8 between.
  EXPECT_EQ(appeared.size(), 18u);
  EXPECT_FALSE(appeared.count(30));
  EXPECT_TRUE(screen.text("Sample 0"));
  EXPECT_FALSE(screen.text("Sample 30"));
  // The content is as tall as all rows would be.
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, 100 * 40 + 99 * 8);

  scroll->setContentOffset({0, 30 * 48});
  screen.settle();
  EXPECT_TRUE(appeared.count(30));
  EXPECT_TRUE(screen.text("Sample 30"));
  EXPECT_FALSE(appeared.count(99));
}

TEST(Scrolling, LazyStackOverALongForEachDescribesOnlyTheRowsItBuilds) {
  // Ten thousand rows: the body of a row is asked for when the row is
  // built, so that a long list costs the rows near the view and not the
  // rest, before and after a scroll deep into it.
  std::set<int> described;
  HostedScreen screen(ScrollView(LazyVStack({ForEach(0, 10000, [&](int i) {
    described.insert(i);
    return Text("Sample " + std::to_string(i)).frame(std::nullopt, 40);
  })})));
  EXPECT_LT(described.size(), 40u);
  EXPECT_FALSE(described.count(100));
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, 10000 * 40 + 9999 * 8);
  described.clear();
  scroll->setContentOffset({0, 5000 * 48});
  screen.settle();
  EXPECT_TRUE(screen.text("Sample 5000"));
  EXPECT_FALSE(screen.text("Sample 0"));
  EXPECT_LT(described.size(), 80u);
  EXPECT_TRUE(described.count(5000));
}

TEST(Scrolling, LazyStackKeepsRowsInViewInPlaceWhenRowsAboveTurnOutTallerThanEstimated) {
  // The first 20 rows are 40 points, the rest 100: rows never measured
  // count as 40 until they come into view.
  HostedScreen screen(ScrollView(LazyVStack({.spacing = 0}, {ForEach(0, 200, [](int i) {
                                              return Text("Row " + std::to_string(i))
                                                  .frame(std::nullopt, i < 20 ? 40 : 100)
                                                  .accessibilityIdentifier("row " +
                                                                           std::to_string(i));
                                            })})));
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  scroll->setContentOffset({0, 150 * 40});
  screen.settle();
  auto top = [&](int i) {
    const auto node = DeclarativeTesting::findIdentifier(*screen.host, "row " + std::to_string(i));
    return node ? std::optional(node->globalFrame().minY()) : std::nullopt;
  };
  int first = -1;
  for (int i = 0; i < 200 && first < 0; ++i) {
    if (const auto y = top(i); y && *y >= 0) first = i;
  }
  ASSERT_GT(first, 20);
  const CGFloat shown = *top(first);
  // Scrolled up by 30 points, the row above comes into view and measures
  // 100 points where 40 were counted: the rows in view move by the 30
  // points alone.
  scroll->setContentOffset({0, scroll->contentOffset().y - 30});
  screen.settle();
  ASSERT_TRUE(top(first - 1));
  EXPECT_DOUBLE_EQ(*top(first), shown + 30);
  EXPECT_DOUBLE_EQ(*top(first) - *top(first - 1), 100);
}

// A platform view that counts the layout passes measuring it (each pass
// asks once for the size its frame fixes).
class MeasureCounter : public UIViewRepresentable {
 public:
  explicit MeasureCounter(int* measures) : measures_(measures) {}
  std::shared_ptr<UIView> makeUIView(Context&) const override { return std::make_shared<UIView>(); }
  void updateUIView(UIView&, Context&) const override {}
  std::optional<CGSize> sizeThatFits(const ProposedViewSize&, UIView&, Context&) const override {
    ++*measures_;
    return CGSize{390, 44};
  }

 private:
  int* measures_;
};

TEST(Scrolling, LazyStackScrolledOntoRowsNeverBuiltLaysOutOnceAFrame) {
  // Rows of uneven heights, none of them the estimate: scrolled a screen
  // at a time, the stack counts the rows it builds in what it answers, and
  // lays them out end to end over the part in view in that one pass.
  int passes = 0;
  HostedScreen screen(VStack(
      {.spacing = 0}, {AnyView(MeasureCounter(&passes)).frame(390, 44),
                       ScrollView(LazyVStack({.spacing = 0}, {ForEach(0, 300, [](int i) {
                                               return Text("Row " + std::to_string(i))
                                                   .frame(std::nullopt, 40 + (i % 7) * 10)
                                                   .accessibilityIdentifier("row " +
                                                                            std::to_string(i));
                                             })}))}));
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  auto frameOf = [&](int i) {
    const auto node = DeclarativeTesting::findIdentifier(*screen.host, "row " + std::to_string(i));
    return node ? std::optional(node->frame()) : std::nullopt;
  };
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const int before = passes;
    const CGRect visible{{0, scroll->contentOffset().y + scroll->bounds().height()},
                         scroll->bounds().size};
    scroll->setContentOffset(visible.origin);
    screen.settle();
    EXPECT_EQ(passes - before, 1);
    std::optional<CGRect> previous;
    bool coversTop = false;
    bool coversBottom = false;
    for (int i = 0; i < 300; ++i) {
      const auto row = frameOf(i);
      if (!row || row->maxY() < visible.minY() || row->minY() > visible.maxY()) continue;
      EXPECT_DOUBLE_EQ(row->height(), 40 + (i % 7) * 10) << "row " << i;
      if (previous) {
        EXPECT_DOUBLE_EQ(row->minY(), previous->maxY()) << "row " << i;
      }
      coversTop = coversTop || row->minY() <= visible.minY();
      coversBottom = row->maxY() >= visible.maxY();
      previous = row;
    }
    EXPECT_TRUE(coversTop);
    EXPECT_TRUE(coversBottom);
  }
}

// A list's rows, a page of them at a time, and what the list is drawn in.
struct ListRow {
  int id = 0;
  std::string text;
  CGFloat height = 40;
  bool operator==(const ListRow&) const = default;
};

class ListModel : public ObservableObject {
 public:
  Published<std::vector<ListRow>> rows{this, {}};
  Published<bool> red{this, false};
  void addPage(int count) {
    auto all = rows.get();
    for (int i = 0; i < count; ++i) {
      const int id = static_cast<int>(all.size());
      all.push_back({id, "Row " + std::to_string(id)});
    }
    rows = std::move(all);
  }
};

// The rows in a lazy stack, each row's description noted as it is made.
class EquatableRows : public View {
 public:
  EquatableRows(std::shared_ptr<ListModel> model, std::vector<std::string>& described)
      : model_(this, std::move(model)), described_(&described) {}
  AnyView body() const override {
    return ScrollView(LazyVStack({EquatableForEach(
        model_->rows.get(), &ListRow::id, [described = described_](const ListRow& row) {
          described->push_back(row.text);
          return Text(row.text).frame(std::nullopt, row.height);
        })}));
  }

 private:
  ObservedObject<ListModel> model_;
  std::vector<std::string>* described_;
};

// The rows in a colour `colour` picks: the environment around the list.
class ColouredRows : public View {
 public:
  ColouredRows(std::shared_ptr<ListModel> colour, std::shared_ptr<ListModel> rows,
               std::vector<std::string>& described)
      : colour_(this, std::move(colour)), rows_(std::move(rows), described) {}
  AnyView body() const override {
    return AnyView(rows_).foregroundColor(colour_->red.get() ? Color::red() : Color::blue());
  }

 private:
  ObservedObject<ListModel> colour_;
  EquatableRows rows_;
};

TEST(Scrolling, LazyStackOverEquatableElementsLeavesBuiltRowsAsTheyAre) {
  auto model = std::make_shared<ListModel>();
  auto colour = std::make_shared<ListModel>();
  model->addPage(50);
  std::vector<std::string> described;
  HostedScreen screen{ColouredRows(colour, model, described)};
  ASSERT_TRUE(screen.text("Row 0"));
  const std::size_t built = described.size();
  ASSERT_GT(built, 10u);
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  const CGFloat page = 50 * 40 + 49 * 8;
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, page);

  // A page more: the rows built are not described again, and the list is
  // as tall as all its rows.
  described.clear();
  model->addPage(50);
  screen.settle();
  EXPECT_TRUE(described.empty());
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, 100 * 40 + 99 * 8);

  // A row whose element changed is described again, and measured again:
  // 60 points taller, it raises the average the rows never built count
  // with.
  auto rows = model->rows.get();
  rows[3] = {3, "Row 3, taller", 100};
  model->rows = rows;
  screen.settle();
  EXPECT_EQ(described, std::vector<std::string>{"Row 3, taller"});
  EXPECT_TRUE(screen.text("Row 3, taller"));
  const auto measured = static_cast<CGFloat>(built);
  const CGFloat average = ((measured - 1) * 40 + 100) / measured;
  EXPECT_NEAR(scroll->contentSize().height, 100 * average + 99 * 8, 1e-6);

  // A new environment around the list: every row built shows it.
  described.clear();
  colour->red = true;
  screen.settle();
  EXPECT_EQ(described.size(), built);
  const auto shown = UITesting::findViewsWithText(screen.window, "Row 0");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(shown.front())->textColor(), Color::red().uiColor());
}

TEST(Scrolling, LazyStackMeasuresItsRowsAgainAtANewWidth) {
  // Rows that wrap to more lines in a narrower list: the measures kept at
  // one width are not those of another.
  const auto list = [] {
    return ScrollView(LazyVStack({ForEach(0, 40, [](int i) {
      return Text("A row of words that wraps in a narrow column, number " + std::to_string(i));
    })}));
  };
  HostedScreen screen(list());
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  const CGFloat wide = scroll->contentSize().height;
  screen.window->setFrame({0, 0, 160, 844});
  screen.host->setFrame(screen.window->bounds());
  screen.settle();
  HostedScreen narrow(list(), {}, {160, 844});
  const CGFloat expected = UITesting::findView<UIScrollView>(narrow.window)->contentSize().height;
  EXPECT_GT(expected, wide);
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, expected);
}

TEST(Scrolling, ScrollViewOffersItsWidthAndAllTheHeightItsContentWants) {
  HostedScreen screen(
      ScrollView(VStack(
          {Color::red().frame(std::nullopt, 2000).accessibilityIdentifier("tall"), Text("End")})),
      {47, 0, 34, 0});
  const CGRect tall = DeclarativeTesting::findIdentifier(*screen.host, "tall")->globalFrame();
  EXPECT_EQ(tall, (CGRect{0, 47, 390, 2000}));
  auto scroll = UITesting::findView<UIScrollView>(screen.window);
  EXPECT_EQ(scroll->frame(), (CGRect{0, 47, 390, 763}));
  // Dragging scrolls the content, and frames follow it.
  UITesting::drag(*screen.window, {195, 700}, {195, 400});
  screen.settle();
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 300);
  EXPECT_DOUBLE_EQ(DeclarativeTesting::findIdentifier(*screen.host, "tall")->globalFrame().minY(),
                   47 - 300);
}

TEST(Scrolling, GridPutsCellsInFlexibleColumns) {
  std::vector<AnyView> cells;
  for (int i = 0; i < 7; ++i) {
    cells.push_back(Color::red().frame(30, 30).accessibilityIdentifier(std::to_string(i)));
  }
  HostedScreen screen(
      LazyVGrid({GridItem::flexible(0), GridItem::flexible(0), GridItem::flexible(0)},
                {.spacing = 10}, cells)
          .frame(316, std::nullopt));
  auto cell = [&](int i) {
    return DeclarativeTesting::findIdentifier(*screen.host, std::to_string(i))->globalFrame();
  };
  // Three columns of (316 - 2 × 8) / 3 = 100 points; cells centred in them.
  const CGFloat left = (390 - 316) / 2.0;
  EXPECT_DOUBLE_EQ(cell(0).midX(), left + 50);
  EXPECT_DOUBLE_EQ(cell(1).midX(), left + 158);
  EXPECT_DOUBLE_EQ(cell(2).midX(), left + 266);
  EXPECT_DOUBLE_EQ(cell(3).minY(), cell(0).maxY() + 10);
  EXPECT_DOUBLE_EQ(cell(6).midX(), left + 50);
  EXPECT_DOUBLE_EQ(cell(6).minY(), cell(3).maxY() + 10);
}

TEST(Geometry, ReaderReportsItsSizeSafeAreaAndNamedFrames) {
  std::optional<CGSize> size;
  std::optional<EdgeInsets> insets;
  std::optional<CGRect> inPanel;
  HostedScreen screen(GeometryReader([&](const GeometryProxy& proxy) {
                        size = proxy.size();
                        insets = proxy.safeAreaInsets();
                        return VStack({Color::red().frame(std::nullopt, 100),
                                       GeometryReader([&](const GeometryProxy& inner) {
                                         inPanel = inner.frame(CoordinateSpace::named("panel"));
                                         return EmptyView();
                                       }).frame(50, 50)})
                            .coordinateSpace("panel");
                      }),
                      {47, 0, 34, 0});
  EXPECT_EQ(size, (CGSize{390, 763}));
  EXPECT_EQ(insets, (EdgeInsets{47, 0, 34, 0}));
  ASSERT_TRUE(inPanel);
  // The VStack sits at the reader's top leading corner, the inner reader
  // below the 100-point bar, centred across.
  EXPECT_EQ(*inPanel, (CGRect{170, 108, 50, 50}));
}

struct HeightKey {
  using Value = CGFloat;
  static inline Value defaultValue = 0;
  // Keeps the first value and never asks for the next.
  static void reduce(Value&, const std::function<Value()>&) {}
};

TEST(Preferences, KeepFirstReductionAndDeliveryOnlyOnChange) {
  std::vector<CGFloat> delivered;
  class Screen : public View {
   public:
    explicit Screen(std::vector<CGFloat>* delivered) : delivered_(delivered) {}
    AnyView body() const override {
      return VStack({Color::red()
                         .frame(std::nullopt, height_.get())
                         .preference<HeightKey>(height_.get())
                         .onTapGesture([height = height_] { height.set(height + 10); })
                         .accessibilityIdentifier("first"),
                     Color::blue().frame(std::nullopt, 99).preference<HeightKey>(99)})
          .onPreferenceChange<HeightKey>(
              [delivered = delivered_](const CGFloat& value) { delivered->push_back(value); });
    }

   private:
    std::vector<CGFloat>* delivered_;
    State<CGFloat> height_{this, 20};
  };
  HostedScreen screen{Screen(&delivered)};
  EXPECT_EQ(delivered, (std::vector<CGFloat>{20}));
  // A layout that changes nothing delivers nothing.
  screen.host->setNeedsLayout();
  screen.settle();
  EXPECT_EQ(delivered.size(), 1u);
  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "first"));
  EXPECT_EQ(delivered, (std::vector<CGFloat>{20, 30}));
}

}  // namespace
