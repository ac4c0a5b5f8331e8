/*
 * Renders the styling helpers in a 390 by 844 window and inspects the outcome: frames and shapes
 * in the node tree, environment values, and whether a label can really be seen. A test calls
 * show() first, because the lookups dereference host_, which is null until then. A further show()
 * replaces host_, so nodes looked up afterwards belong to the newest view.
 */
#include "VellomarMobile/Configuration/ViewStyling.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIWindow.h"

namespace {

using DeclarativeTesting::Node;

class ViewStylingTests : public testing::Test {
 protected:
  // Earlier hosts are not taken out of the window here. That does not disturb the checks, since
  // they search inside host_ and not in the window.
  HostingView& show(AnyView view) {
    host_ = std::make_shared<HostingView>(std::move(view));
    host_->setFrame(window_->bounds());
    window_->addSubview(host_);
    window_->layoutIfNeeded();
    return *host_;
  }

  CGSize sizeOf(std::string_view kind) const {
    const Node node = DeclarativeTesting::findNode(*host_, kind);
    EXPECT_NE(node, nullptr) << kind;
    return node ? node->frame().size : CGSize{};
  }

  // Whether the label showing `text` is drawn and can be seen: neither it
  // nor a view above it is hidden or transparent.
  bool isVisible(const std::string& text) const {
    // False covers two cases that tests may need to tell apart by size: the label is not in the
    // tree at all, or it is there but concealed.
    const UIView* label = findLabel(*host_, text);
    if (label == nullptr) return false;
    // Hiding or fading is often applied to a container, which leaves the label's own flags
    // untouched, so the walk goes up through each superview to the top.
    for (const UIView* view = label; view != nullptr; view = view->superview()) {
      if (view->isHidden() || view->alpha() < 0.01) return false;
    }
    return true;
  }

  std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<HostingView> host_;

 private:
  // Searches depth first and returns the first match, so a view under test should not show the
  // same text twice.
  static const UIView* findLabel(const UIView& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const declarative::HostedTextView*>(&view);
        label != nullptr && label->text() == text) {
      return label;
    }
    for (const auto& subview : view.subviews()) {
      if (const UIView* found = findLabel(*subview, text)) return found;
    }
    return nullptr;
  }
};

TEST_F(ViewStylingTests, CardsAndHeadersAreAtLeast44PointsHighWithTheShapeBehindThem) {
  struct Case {
    std::function<AnyView(const AnyView&)> style;
    const char* shape;
    CGFloat contentHeight;
    CGFloat expectedHeight;
  };
  const auto card = [](const AnyView& v) { return cardView(v); };
  const auto header = [](const AnyView& v) { return headerView(v); };
  // Contents of 0 and 20 points are raised to a band of 44, while 100 stays 100. With 20 points
  // the content keeps its height and sits in the middle, with 12 points above and below it.
  for (const Case& c :
       {Case{card, "RoundedRectangle", 0, 44}, Case{card, "RoundedRectangle", 20, 44},
        Case{card, "RoundedRectangle", 100, 100}, Case{header, "Rectangle", 20, 44},
        Case{header, "Rectangle", 100, 100}}) {
    SCOPED_TRACE(std::string(c.shape) + " around " + std::to_string(c.contentHeight));
    show(c.style(Color::red().frame(120, c.contentHeight)));

    const Node shape = DeclarativeTesting::findNode(*host_, c.shape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->frame().size, (CGSize{120, c.expectedHeight}));
    // The shadow belongs to the shape, not to the content.
    EXPECT_NE(DeclarativeTesting::ancestor(shape, "shadow"), nullptr);
    const Node content = DeclarativeTesting::findNode(*host_, "Color");
    // The content must not sit under the shadow node, or it would cast a shadow of its own; the
    // shape and the content are separate branches.
    EXPECT_EQ(DeclarativeTesting::ancestor(content, "shadow"), nullptr);
    EXPECT_EQ(content->frame().size.height, c.contentHeight);
    EXPECT_EQ(content->frame().midY(), shape->frame().midY());  // centred in the band
  }
}

TEST_F(ViewStylingTests, BackgroundsFillWithThePrimaryBackgroundUnlessToldOtherwise) {
  // Each call shows a new tree, so the comparisons below are between summaries taken one after the
  // other, not between two live nodes.
  const auto fillOf = [this](const AnyView& view, const char* shape) {
    show(view);
    return DeclarativeTesting::findNode(*host_, shape)->summary();
  };
  const Color& primary = DeclarativeColors::backgroundPrimary();
  EXPECT_EQ(fillOf(cardView(Text("x")), "RoundedRectangle"),
            fillOf(cardView(Text("x"), primary), "RoundedRectangle"));
  EXPECT_EQ(fillOf(headerView(Text("x")), "Rectangle"),
            fillOf(headerView(Text("x"), primary), "Rectangle"));
  // This inequality gives the equalities above their weight: it shows that the summary changes
  // with the fill colour.
  EXPECT_NE(fillOf(cardView(Text("x"), Color::red()), "RoundedRectangle"),
            fillOf(cardView(Text("x")), "RoundedRectangle"));
}

TEST_F(ViewStylingTests, VisibilityRulesHideOrRemoveTheContent) {
  struct Case {
    const char* name;
    std::function<AnyView(const AnyView&, bool)> rule;
    bool condition;
    bool visible;
    // Hidden content still takes up its space, whereas removed content gives it back.
    bool keepsSize;
  };
  for (const Case& c : {
           Case{"hiddenWhen(true)", hiddenWhen, true, false, true},
           Case{"hiddenWhen(false)", hiddenWhen, false, true, true},
           Case{"visibleWhen(true)", visibleWhen, true, true, true},
           Case{"visibleWhen(false)", visibleWhen, false, false, true},
           Case{"removeWhen(true)", removeWhen, true, false, false},
           Case{"removeWhen(false)", removeWhen, false, true, true},
       }) {
    SCOPED_TRACE(c.name);
    show(VStack({.spacing = 0},
                {c.rule(Text("content").frame(80, 30), c.condition), Text("below")}));

    EXPECT_EQ(isVisible("content"), c.visible);
    const Node stack = DeclarativeTesting::findNode(*host_, "VStack");
    // With no spacing, the stack is 30 points of content plus 21 for the "below" line, so 51, or
    // 21 alone once the content is removed.
    EXPECT_EQ(stack->frame().size.height, c.keepsSize ? 30 + 21 : 21);
  }
}

TEST_F(ViewStylingTests, RedactedWhenDrawsPlaceholdersOnlyWhileTheConditionHolds) {
  for (const bool when : {true, false}) {
    SCOPED_TRACE(when ? "redacted" : "not redacted");
    show(redactedWhen(Text("content"), when));
    const auto reasons = DeclarativeTesting::findText(*host_, "content")
                             ->context()
                             .environment.get<RedactionReasonsKey>();
    EXPECT_EQ(reasons.contains(RedactionReasons::placeholder()), when);
    EXPECT_EQ(reasons.isEmpty(), !when);
    // Redaction changes how the text is drawn, not whether it is there, so the label counts as
    // visible in both states.
    EXPECT_TRUE(isVisible("content"));
  }
}

TEST_F(ViewStylingTests, AConditionFlipKeepsTheWrappedViewsIdentity) {
  // The content stays the child of the same stack in both states.
  show(hiddenWhen(Text("content"), false));
  // Nodes are compared by identity. A helper that switched between two different trees would build
  // a new stack on the flip, and this check would fail.
  const Node before = DeclarativeTesting::findNode(*host_, "ZStack");
  host_->setRootView(hiddenWhen(Text("content"), true));
  window_->layoutIfNeeded();
  // Drains the work queued by the root change, so that the tree is read in its settled state.
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(DeclarativeTesting::findNode(*host_, "ZStack"), before);
  EXPECT_FALSE(isVisible("content"));
}

TEST_F(ViewStylingTests, PrintMessageWritesOncePerEvaluation) {
  // The capture has to start before show(), because the message is written while the view is
  // evaluated. The extra layout pass below must not add a second line.
  testing::internal::CaptureStdout();
  show(printMessage(Text("content"), "rendered"));
  window_->layoutIfNeeded();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "rendered\n");
  EXPECT_TRUE(isVisible("content"));
}

TEST_F(ViewStylingTests, SizeOverlayShowsTheSizeAtTheTopBelowTheOffset) {
  for (const CGFloat offset : {0.0, 20.0}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset);
    show(sizeOverlay(Color::blue().frame(300, 200), offset));

    // The sizes are printed with six decimals, so the text has to match to the last zero.
    const Node text = DeclarativeTesting::findText(
        *host_, "Size: 300.000000x200.000000, safeInsets: {0.000000, 0.000000}");
    ASSERT_NE(text, nullptr) << DeclarativeTesting::dumpTree(*host_);
    const Node content = DeclarativeTesting::findNode(*host_, "Color");
    // The offset is measured from the top of the content: with 20, the text starts 20 points below
    // that edge.
    EXPECT_EQ(text->frame().minY(), content->frame().minY() + offset);
    EXPECT_EQ(text->frame().midX(), content->frame().midX());
  }
}

}  // namespace
