// Proposal-and-response layout of stacks, frames, padding, spacers and the
// modifiers that change sizes or positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostedScreen.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UILabel.h"

namespace {

// The size a view answers for a proposal, hosted on its own.
CGSize sizeOf(const AnyView& view, ProposedViewSize proposal) {
  HostingView host(view);
  return host.sizeThatFits(proposal);
}

CGSize textSize(const std::string& text) {
  return sizeOf(Text(text), ProposedViewSize::unspecified());
}

struct SizeCase {
  const char* name;
  AnyView view;
  ProposedViewSize proposal;
  CGSize expected;
};

TEST(Layout, ViewsAnswerProposalsAsThePlatformDoes) {
  const CGSize hi = textSize("Hi");
  const std::vector<SizeCase> cases = {
      {"colour takes what is offered", Color::red(), {300, 200}, {300, 200}},
      {"colour without a proposal", Color::red(), {}, {10, 10}},
      {"text takes its ideal size", Text("Hi"), {300, 200}, hi},
      {"fixed frame", Text("Hi").frame(50, 60), {300, 200}, {50, 60}},
      {"frame with one fixed side", Color::red().frame(std::nullopt, 40), {300, 200}, {300, 40}},
      {"minimum width above the content",
       Text("Hi").frame({.minWidth = 100}),
       {300, 200},
       {100, hi.height}},
      {"minimum width below the content",
       Color::red().frame({.minWidth = 100}),
       {300, 200},
       {300, 200}},
      {"infinite maximum fills the proposal",
       Text("Hi").frame({.maxWidth = infinity}),
       {300, 200},
       {300, hi.height}},
      {"infinite maximum without a proposal is ideal",
       Text("Hi").frame({.maxWidth = infinity}),
       {},
       hi},
      {"maximum caps a flexible view",
       Color::red().frame({.maxWidth = 120, .maxHeight = 80}),
       {300, 200},
       {120, 80}},
      {"ideal size answers an open proposal",
       Color::red().frame({.idealWidth = 70, .idealHeight = 30}),
       {},
       {70, 30}},
      {"default padding", Text("Hi").padding(), {300, 200}, {hi.width + 32, hi.height + 32}},
      {"padding on chosen edges",
       Color::red().frame(10, 10).padding(EdgeSet::leading(), 5),
       {300, 200},
       {15, 10}},
      {"fixed size ignores the proposal",
       Color::red().frame({.idealWidth = 500}).fixedSize(),
       {300, 200},
       {500, 10}},
      {"fitting aspect ratio",
       Color::red().aspectRatio(2.0, ContentMode::fit),
       {300, 300},
       {300, 150}},
      {"filling aspect ratio",
       Color::red().aspectRatio(2.0, ContentMode::fill),
       {300, 300},
       {600, 300}},
      {"offset keeps the size", Color::red().frame(20, 20).offset(100, 100), {300, 200}, {20, 20}},
      {"background takes the content's size", Text("Hi").background(Color::red()), {300, 200}, hi},
      {"empty view", EmptyView(), {300, 200}, {0, 0}},
  };
  for (const auto& c : cases) {
    const CGSize size = sizeOf(c.view, c.proposal);
    EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.name;
    EXPECT_DOUBLE_EQ(size.height, c.expected.height) << c.name;
  }
}

TEST(Layout, TextWrapsToTheWidthOfferedUpToItsLineLimit) {
  const std::string text = "A long line of text that cannot fit in a narrow column";
  const CGSize line = textSize(text);
  const CGSize wrapped = sizeOf(Text(text), {120, 1000});
  EXPECT_LE(wrapped.width, 120);
  EXPECT_GE(wrapped.height, 3 * line.height);
  EXPECT_DOUBLE_EQ(sizeOf(Text(text).lineLimit(2), {120, 1000}).height, 2 * line.height);
  // A height that holds one line cuts the text to one line.
  EXPECT_DOUBLE_EQ(sizeOf(Text(text), {120, line.height + 4}).height, line.height);
}

// A text keeps its measured sizes from one layout to the next only while
// its string, font and line limit stay: each change is measured afresh,
// also where the height offered cuts it to the lines it holds.
TEST(Layout, TextIsMeasuredAgainWhenItsContentOrLookChanges) {
  struct Look {
    std::string text;
    Font font;
    std::optional<int> lineLimit;
  };
  class Looks : public ObservableObject {
   public:
    Published<int> index{this, 0};
  };
  const std::string longText = "A long line of text that cannot fit in a narrow column";
  const std::vector<Look> looks{{"Hi", Font::body(), std::nullopt},
                                {longText, Font::body(), std::nullopt},
                                {longText, Font::title(), std::nullopt},
                                {longText, Font::title(), 1},
                                {"Hi", Font::body(), std::nullopt}};
  const std::vector<std::optional<CGFloat>> heights{std::nullopt, 30};
  std::size_t height = 0;
  auto view = [&heights, &height](const Look& look) {
    return AnyView(Text(look.text).font(look.font))
        .lineLimit(look.lineLimit)
        .frame({.maxWidth = 120, .maxHeight = heights[height].value_or(infinity)});
  };
  class Changing : public View {
   public:
    Changing(std::shared_ptr<Looks> model, const std::vector<Look>* looks,
             std::function<AnyView(const Look&)> view)
        : model_(this, std::move(model)), looks_(looks), view_(std::move(view)) {}
    AnyView body() const override { return view_((*looks_)[model_->index.get()]); }

   private:
    ObservedObject<Looks> model_;
    const std::vector<Look>* looks_;
    std::function<AnyView(const Look&)> view_;
  };
  for (height = 0; height < heights.size(); ++height) {
    auto model = std::make_shared<Looks>();
    HostedScreen screen{Changing(model, &looks, view)};
    for (std::size_t i = 0; i < looks.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "height " << height << ", look " << i);
      model->index = static_cast<int>(i);
      screen.settle();
      HostedScreen fresh{view(looks[i])};
      EXPECT_EQ(screen.frameOfText(looks[i].text).size, fresh.frameOfText(looks[i].text).size);
    }
  }
}

// A font set on the text itself (with its modifiers) sizes, cuts and draws
// the text exactly as the same font set on an enclosing view does, whatever
// font surrounds them.
TEST(Layout, TextLaysOutItsLinesInItsOwnFont) {
  const std::string toast = "Check your connection and try again in a moment";
  struct FontCase {
    const char* name;
    std::string text;
    Font font;
    std::optional<Font::Weight> weight;
    std::optional<int> lineLimit;
    CGFloat width;
    Font surrounding;
    int lines;  // drawn
    bool cut;
  };
  const std::vector<FontCase> cases = {
      {"smaller than around it", toast, Font::system(16), {}, 3, 150, Font::body(), 3, false},
      {"smaller, cut at the limit", toast, Font::system(16), {}, 2, 150, Font::body(), 2, true},
      {"larger, unlimited", toast, Font::title(), {}, {}, 150, Font::caption(), 5, false},
      {"bold on top", toast, Font::footnote(), Font::Weight::bold, 5, 120, Font::title(), 4, false},
      {"one line that fits", "Saved", Font::system(16), {}, 1, 60, Font::body(), 1, false},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    Text styled = Text(c.text).font(c.font);
    if (c.weight) styled = styled.fontWeight(*c.weight);
    const Font enclosingFont = c.weight ? c.font.weight(*c.weight) : c.font;
    const AnyView own = styled.lineLimit(c.lineLimit).font(c.surrounding);
    const AnyView enclosing =
        AnyView(Text(c.text)).font(enclosingFont).lineLimit(c.lineLimit).font(c.surrounding);

    // Measured: openly, and offered exactly the height it asks for.
    const CGSize ideal = sizeOf(enclosing, {c.width, std::nullopt});
    EXPECT_EQ(sizeOf(own, {c.width, std::nullopt}), ideal);
    EXPECT_EQ(sizeOf(own, {c.width, ideal.height}), ideal);
    EXPECT_EQ(sizeOf(own, {c.width, ideal.height - 5}),
              sizeOf(enclosing, {c.width, ideal.height - 5}));

    // Laid out and drawn in a column of that width.
    HostedScreen ownScreen(ZStack({Color::white(), own.frame(c.width, std::nullopt)}));
    HostedScreen enclosingScreen(ZStack({Color::white(), enclosing.frame(c.width, std::nullopt)}));
    EXPECT_EQ(ownScreen.frameOfText(c.text), enclosingScreen.frameOfText(c.text));
    const auto ownLabels = UITesting::findViews<UILabel>(ownScreen.window);
    const auto enclosingLabels = UITesting::findViews<UILabel>(enclosingScreen.window);
    ASSERT_EQ(ownLabels.size(), 1u);
    ASSERT_EQ(enclosingLabels.size(), 1u);
    EXPECT_EQ(ownLabels[0]->numberOfLines(), c.lines);
    EXPECT_EQ(enclosingLabels[0]->numberOfLines(), c.lines);
    EXPECT_EQ(ownLabels[0]->isTextTruncated(), c.cut);
    EXPECT_EQ(ViewRenderer::image(*ownScreen.window, 1)->pngData(),
              ViewRenderer::image(*enclosingScreen.window, 1)->pngData());
  }
}

// Runs of different fonts wrap into lines of different heights: a text
// offered the height it asked for keeps every line, and a few points less
// drops the last one.
TEST(Layout, TextOfferedItsOwnHeightKeepsEveryLine) {
  const std::vector<std::pair<const char*, Text>> cases = {
      {"a headline run before caption runs",
       Text("Interview moved").font(Font::headline()) +
           Text(" to Thursday at ten in the small meeting room on the second floor")
               .font(Font::caption())},
      {"a raised run", Text("Offer sent to the candidate ") + Text("new").baselineOffset(6) +
                           Text(" and awaiting a reply from them")},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const CGSize ideal = sizeOf(text, {140, std::nullopt});
    EXPECT_EQ(sizeOf(text, {140, ideal.height}), ideal);
    EXPECT_LT(sizeOf(text, {140, ideal.height - 5}).height, ideal.height);

    HostedScreen screen(text.frame(140, ideal.height));
    const auto labels = UITesting::findViews<UILabel>(screen.window);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_FALSE(labels[0]->isTextTruncated());
  }
}

TEST(Layout, HorizontalStackSharesRoomByFlexibilityThenPriority) {
  HostedScreen screen(HStack({Color::red().frame(50, std::nullopt).id("fixed"),
                              Color::green().accessibilityIdentifier("a"),
                              Color::blue().accessibilityIdentifier("b")})
                          .frame(300, 10));
  auto frameOf = [&](std::string_view id) {
    return DeclarativeTesting::findIdentifier(*screen.host, id)->globalFrame();
  };
  EXPECT_DOUBLE_EQ(frameOf("a").size.width, (300 - 50 - 16) / 2.0);
  EXPECT_DOUBLE_EQ(frameOf("b").minX(), frameOf("a").maxX() + 8);

  HostedScreen prioritised(HStack({Color::red().frame(50, std::nullopt),
                                   Color::green().layoutPriority(1).accessibilityIdentifier("a"),
                                   Color::blue().accessibilityIdentifier("b")})
                               .frame(300, 10));
  const auto a = DeclarativeTesting::findIdentifier(*prioritised.host, "a")->globalFrame();
  const auto b = DeclarativeTesting::findIdentifier(*prioritised.host, "b")->globalFrame();
  EXPECT_DOUBLE_EQ(a.size.width, 300 - 50 - 16);
  EXPECT_DOUBLE_EQ(b.size.width, 0);
}

// Children that grow without limit share the room equally (the same width
// for each) unless a share is less than one's ideal width: that one then
// gets its ideal and the others share the rest, where all the ideals fit.
TEST(Layout, HorizontalStackGivesAChildThatGrowsItsIdealWidthWhereAllIdealsFit) {
  const std::string longer = "Keep this title whole";
  const std::string shorter = "Go";
  const CGFloat wide = textSize(longer).width, narrow = textSize(shorter).width;
  struct Case {
    const char* name;
    CGFloat width;
    CGFloat longerWidth;  // of the longer title's frame
  };
  const CGFloat equalShare = (wide + narrow + 30 - 8) / 2;
  const Case cases[] = {
      {"equal shares hold both", 2 * wide + 8 + 20, wide + 10},
      {"an equal share is too narrow for one", wide + narrow + 30, wide},
      {"the ideals do not fit", wide + narrow - 10, (wide + narrow - 10 - 8) / 2},
  };
  ASSERT_LT(equalShare, wide);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto grown = [](const std::string& text) {
      return AnyView(Text(text)).frame({.maxWidth = infinity}).accessibilityIdentifier(text);
    };
    HostedScreen screen(HStack({grown(longer), grown(shorter)}).frame(c.width, std::nullopt));
    auto frameOf = [&](std::string_view id) {
      return DeclarativeTesting::findIdentifier(*screen.host, id)->globalFrame();
    };
    EXPECT_DOUBLE_EQ(frameOf(longer).size.width, c.longerWidth);
    EXPECT_DOUBLE_EQ(frameOf(shorter).size.width, c.width - 8 - c.longerWidth);
    if (c.longerWidth >= wide) EXPECT_EQ(screen.frameOfText(longer).size, textSize(longer));
  }
}

// A platform view that notes the widths it is asked about: between its
// least and greatest width it takes what is offered.
class WidthProbe : public UIViewRepresentable {
 public:
  WidthProbe(std::vector<std::optional<CGFloat>>* asked, CGFloat least, CGFloat greatest = infinity)
      : asked_(asked), least_(least), greatest_(greatest) {}
  std::shared_ptr<UIView> makeUIView(Context&) const override { return std::make_shared<UIView>(); }
  void updateUIView(UIView&, Context&) const override {}
  std::optional<CGSize> sizeThatFits(const ProposedViewSize& proposal, UIView&,
                                     Context&) const override {
    asked_->push_back(proposal.width);
    return CGSize{std::clamp(proposal.width.value_or(least_), least_, greatest_), 20};
  }

 private:
  std::vector<std::optional<CGFloat>>* asked_;
  CGFloat least_;
  CGFloat greatest_;
};

// A stack probes its children's least and greatest widths to order them;
// beside children whose width no offer changes, a single other child is
// offered what they leave without probes, and the stack lays out as if it
// had probed.
TEST(Layout, HorizontalStackProbesOnlyTheChildrenItMustOrder) {
  struct Case {
    const char* name;
    std::function<AnyView(std::vector<std::optional<CGFloat>>*)> stack;
    bool probed;
    std::vector<CGFloat> widths;  // of the children tagged 0, 1, ...
  };
  auto tag = [](const AnyView& view, int i) {
    return view.accessibilityIdentifier("child " + std::to_string(i));
  };
  const std::vector<Case> cases{
      {"beside a fixed frame",
       [&](auto* asked) {
         return HStack({tag(Color::red().frame(50, 10), 0), tag(WidthProbe(asked, 20), 1)});
       },
       false,
       {50, 300 - 50 - 8}},
      {"beside a frame of equal limits, an image and a spacer",
       [&](auto* asked) {
         return HStack({tag(Color::red().frame({.minWidth = 40, .maxWidth = 40}), 0),
                        tag(WidthProbe(asked, 20, 100), 1), Spacer(),
                        tag(Image::systemName("chevron.forward").padding(4), 2)});
       },
       false,
       {40, 100, -1}},
      {"beside a flexible frame",
       [&](auto* asked) {
         return HStack({tag(Color::red().frame({.minWidth = 30, .maxWidth = 60}), 0),
                        tag(WidthProbe(asked, 20), 1)});
       },
       true,
       {60, 300 - 60 - 8}},
      {"beside another flexible view",
       [&](auto* asked) {
         return HStack({tag(WidthProbe(asked, 10, 50), 0), tag(WidthProbe(asked, 20), 1)});
       },
       true,
       {50, 300 - 50 - 8}},
      {"alone with an inflexible answer, before a fixed frame",
       [&](auto* asked) {
         return HStack({tag(WidthProbe(asked, 30, 30), 0), tag(Color::red().frame(50, 10), 1)});
       },
       false,
       {30, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::optional<CGFloat>> asked;
    HostedScreen screen(c.stack(&asked).frame(300, 20));
    auto frameOf = [&](int i) {
      return DeclarativeTesting::findIdentifier(*screen.host, "child " + std::to_string(i))
          ->globalFrame();
    };
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      if (c.widths[i] < 0) continue;
      EXPECT_DOUBLE_EQ(frameOf(static_cast<int>(i)).size.width, c.widths[i]) << "child " << i;
    }
    EXPECT_DOUBLE_EQ(frameOf(1).minX(), frameOf(0).maxX() + 8);
    const bool probed = std::find(asked.begin(), asked.end(), 0.0) != asked.end() ||
                        std::find(asked.begin(), asked.end(), infinity) != asked.end();
    EXPECT_EQ(probed, c.probed);
  }
}

// What a stack leaves its one flexible child follows its other children and
// its own width as they change, and an environment that changes the child.
TEST(Layout, AChildOfferedWithoutProbesIsOfferedAnewWhenItsSurroundingsChange) {
  class Look : public ObservableObject {
   public:
    Published<CGFloat> fixed{this, 50};
    Published<CGFloat> width{this, 300};
    Published<bool> large{this, false};
  };
  class Row : public View {
   public:
    explicit Row(std::shared_ptr<Look> look) : look_(this, std::move(look)) {}
    AnyView body() const override {
      const auto& look = *look_;
      return HStack({Color::red().frame(look.fixed.get(), 10),
                     AnyView(Text("A line of text that wraps when narrow"))
                         .accessibilityIdentifier("text")})
          .font(look.large.get() ? Font::title() : Font::body())
          .frame(look.width.get(), std::nullopt);
    }

   private:
    ObservedObject<Look> look_;
  };
  const std::vector<std::pair<const char*, std::function<void(Look&)>>> changes{
      {"a wider fixed child", [](Look& look) { look.fixed = 120; }},
      {"a narrower stack", [](Look& look) { look.width = 200; }},
      {"a larger font around it", [](Look& look) { look.large = true; }},
  };
  auto frameOf = [](HostedScreen& screen) {
    return DeclarativeTesting::findIdentifier(*screen.host, "text")->globalFrame();
  };
  HostedScreen unchanged{Row(std::make_shared<Look>())};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    auto look = std::make_shared<Look>();
    HostedScreen screen{Row(look)};
    change(*look);
    screen.settle();
    auto fresh = std::make_shared<Look>();
    change(*fresh);
    HostedScreen expected{Row(fresh)};
    EXPECT_EQ(frameOf(screen), frameOf(expected));
    EXPECT_NE(frameOf(screen), frameOf(unchanged));
  }
}

TEST(Layout, TextBesideASpacerKeepsItsWholeLine) {
  const std::string text = "A label that fits on one line";
  HostedScreen screen(HStack({Text(text), Spacer()}).frame(300, std::nullopt));
  const CGRect frame = screen.frameOfText(text);
  EXPECT_EQ(frame.size, textSize(text));
  EXPECT_DOUBLE_EQ(frame.minX(), (390 - 300) / 2.0);
}

TEST(Layout, StacksAlignTheirChildrenAcrossTheAxis) {
  HostedScreen screen(VStack(
      {.spacing = 0}, {HStack({.alignment = VerticalAlignment::top, .spacing = 0},
                              {Color::red().frame(10, 40).accessibilityIdentifier("tall"),
                               Color::green().frame(10, 10).accessibilityIdentifier("top")}),
                       VStack({.alignment = HorizontalAlignment::trailing, .spacing = 0},
                              {Color::red().frame(40, 10).accessibilityIdentifier("wide"),
                               Color::green().frame(10, 10).accessibilityIdentifier("right")}),
                       ZStack({.alignment = Alignment::bottomLeading()},
                              {Color::red().frame(40, 40).accessibilityIdentifier("square"),
                               Color::green().frame(10, 10).accessibilityIdentifier("corner")})}));
  auto frameOf = [&](std::string_view id) {
    return DeclarativeTesting::findIdentifier(*screen.host, id)->globalFrame();
  };
  EXPECT_DOUBLE_EQ(frameOf("top").minY(), frameOf("tall").minY());
  EXPECT_DOUBLE_EQ(frameOf("right").maxX(), frameOf("wide").maxX());
  EXPECT_DOUBLE_EQ(frameOf("corner").minX(), frameOf("square").minX());
  EXPECT_DOUBLE_EQ(frameOf("corner").maxY(), frameOf("square").maxY());
}

// A row whose body is a group: its text, then a rule unless it is removed
// (a modifier whose body is an empty view).
struct RuledRow : View {
  RuledRow(std::string title, bool removesRule)
      : title(std::move(title)), removesRule(removesRule) {}
  AnyView body() const override {
    AnyView rule = Color::red().frame(std::nullopt, 1).accessibilityIdentifier("rule " + title);
    if (removesRule) rule = rule.modifier(Removed());
    return Group({Text(title).padding(EdgeSet::vertical(), 12), rule});
  }
  struct Removed : ViewModifier {
    AnyView body(const AnyView&) const override { return EmptyView(); }
  };
  std::string title;
  bool removesRule;
};

TEST(Layout, AGroupThatIsAViewsBodyTakesTheSpacingOfTheStackAroundIt) {
  const std::vector<AnyView> rows{RuledRow("One", false), RuledRow("Two", true),
                                  RuledRow("Three", false)};
  const std::vector<std::pair<const char*, AnyView>> stacks{
      {"stack", VStack({.spacing = 0}, rows)},
      {"lazy stack", ScrollView(LazyVStack({.spacing = 0}, rows))},
      {"stack of 4", VStack({.spacing = 4}, rows)}};
  for (const auto& [name, stack] : stacks) {
    SCOPED_TRACE(name);
    HostedScreen screen(stack);
    const CGFloat spacing = std::string(name) == "stack of 4" ? 4 : 0;
    auto rule = [&](std::string_view title) {
      const auto node =
          DeclarativeTesting::findIdentifier(*screen.host, "rule " + std::string(title));
      return node ? node->globalFrame() : CGRect::null();
    };
    // The rule sits the text's padding under it, the next row the stack's
    // spacing under the rule; a removed rule leaves no spacing of its own.
    EXPECT_DOUBLE_EQ(rule("One").minY(), screen.frameOfText("One").maxY() + 12 + spacing);
    EXPECT_DOUBLE_EQ(screen.frameOfText("Two").minY(), rule("One").maxY() + spacing + 12);
    EXPECT_DOUBLE_EQ(screen.frameOfText("Three").minY(),
                     screen.frameOfText("Two").maxY() + 12 + spacing + 12);
  }
}

TEST(Layout, IgnoringTheSafeAreaExtendsIntoTheEdgesItTouches) {
  const UIEdgeInsets insets{47, 0, 34, 0};
  auto frameIn = [&](const std::function<AnyView(AnyView)>& modify) {
    HostedScreen screen(modify(Color::red().accessibilityIdentifier("view")), insets);
    return DeclarativeTesting::findIdentifier(*screen.host, "view")->globalFrame();
  };
  EXPECT_EQ(frameIn([](AnyView v) { return v; }), (CGRect{0, 47, 390, 763}));
  EXPECT_EQ(frameIn([](AnyView v) { return v.ignoresSafeArea(); }), (CGRect{0, 0, 390, 844}));
  EXPECT_EQ(frameIn([](AnyView v) {
              return v.ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
            }),
            (CGRect{0, 47, 390, 797}));
  // A view that does not reach an edge stays where it is.
  EXPECT_EQ(frameIn([](AnyView v) { return v.frame(100, 100).ignoresSafeArea(); }),
            (CGRect{145, 47 + (763 - 100) / 2.0, 100, 100}));
}

TEST(Layout, OffsetMovesTheViewButNotItsNeighbours) {
  HostedScreen screen(
      VStack({Color::red().accessibilityIdentifier("moved").frame(20, 20).offset(30, 5),
              Color::green().accessibilityIdentifier("next").frame(20, 20)}));
  const CGRect moved = DeclarativeTesting::findIdentifier(*screen.host, "moved")->globalFrame();
  const CGRect next = DeclarativeTesting::findIdentifier(*screen.host, "next")->globalFrame();
  EXPECT_DOUBLE_EQ(next.minX(), 185);
  EXPECT_DOUBLE_EQ(moved.minX(), 185 + 30);
  EXPECT_DOUBLE_EQ(next.minY(), moved.minY() - 5 + 20 + 8);
}

}  // namespace

// A text laid out as Text lays it out: a point wide, within `lines` (0:
// all), aligned so.
TextLayout pointWide(const std::string& text, NSTextAlignment alignment, int lines) {
  NSParagraphStyle paragraph;
  paragraph.alignment = alignment;
  paragraph.lineBreakMode = NSLineBreakMode::byTruncatingTail;
  const NSAttributedString attributed(text,
                                      {{NSAttributedString::Key::font, Font::body().uiFont()},
                                       {NSAttributedString::Key::foregroundColor, UIColor::label()},
                                       {NSAttributedString::Key::paragraphStyle, paragraph}});
  TextLayout::Style style;
  style.font = Font::body().uiFont();
  style.color = UIColor::label();
  style.alignment = alignment;
  style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
  style.numberOfLines = lines;
  style.width = 1;
  return TextLayout(attributed, style);
}

CGSize ceiled(CGSize size) {
  return {std::ceil(size.width), std::ceil(size.height)};
}

// Asked how narrow it can be (no width offered, as a stack asks), a text
// answers its layout a point wide, a character a line, up to the lines the
// height offered holds.
TEST(Layout, TextOfferedNoWidthAnswersItsLayoutAPointWide) {
  for (const std::string text :
       {"Dr Alexandra-Josephine Montgomery-Smythe 17", "Kingston upon Thames, Greater London"}) {
    SCOPED_TRACE(text);
    const CGSize expected = ceiled(pointWide(text, NSTextAlignment::left, 0).size());
    EXPECT_EQ(sizeOf(Text(text), {0, std::nullopt}), expected);
    EXPECT_EQ(sizeOf(Text(text), {0, expected.height + 10}), expected);
    const CGSize line = textSize(text);
    // Fewer lines where the height holds fewer: two of them here.
    const CGFloat cut = sizeOf(Text(text), {0, line.height * 2.5}).height;
    EXPECT_GT(cut, line.height);
    EXPECT_LE(cut, line.height * 2.5);
  }
}

// Cut to a few lines a point wide (a line limit, or the height offered), a
// text comes to what its whole layout a point wide cut so comes to, the
// last line holding the rest truncated, whatever its alignment: an
// address's lines beside its title, probed with heights of none, one line
// and none at all.
TEST(Layout, TextCutToAFewLinesAPointWideAnswersAsItsWholeLayoutCut) {
  const std::vector<std::string> texts = {
      "17 Canal Side Industrial Estate Road, Kingston upon Thames, Greater London, United Kingdom",
      "Saint-Jean-sur-Richelieu, Québec, Canada", "Palmerston North, Manawatū-Whanganui", "1 A B",
      "Dr Alexandra-Josephine Montgomery-Smythe 17"};
  const std::vector<std::optional<int>> limits = {std::nullopt, 1, 2, 3};
  const std::vector<std::optional<CGFloat>> heights = {std::nullopt, 0, 21, 50, 400};
  for (const std::string& text : texts) {
    for (const auto alignment : {NSTextAlignment::left, NSTextAlignment::right}) {
      for (const auto limit : limits) {
        const TextLayout whole = pointWide(text, alignment, limit.value_or(0));
        for (const auto height : heights) {
          SCOPED_TRACE(text + " lines " + std::to_string(limit.value_or(0)) + " height " +
                       std::to_string(height.value_or(-1)));
          int lines = whole.lineCount();
          if (height) {
            while (lines > 1 && whole.heightWithNumberOfLines(lines) > *height + 0.5) --lines;
          }
          const CGSize expected = ceiled(whole.withNumberOfLines(lines).size());
          AnyView view = AnyView(Text(text))
                             .multilineTextAlignment(alignment == NSTextAlignment::right
                                                         ? TextAlignment::trailing
                                                         : TextAlignment::leading);
          if (limit) view = view.lineLimit(*limit);
          EXPECT_EQ(sizeOf(view, {0, height}), expected);
        }
      }
    }
  }
}
