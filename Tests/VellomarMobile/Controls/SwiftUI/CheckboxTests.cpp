/*
 * Checks that the checkbox holds no state of its own and draws what it is given. In the first test
 * a tap hands the wished state to a closure, and the box changes only if the owner stores that
 * wish, which evaluates the view again. The second test renders fixed boxes and compares pixels at
 * the edge, inside the margin and in the checkmark.
 */
#include <gtest/gtest.h>

#include <optional>

#include "HostedControl.h"
#include "Platform/Reactive/Reactive.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/Checkbox.h"

namespace {

// The owner of the state: it follows the box's wishes only when told to.
class Owner : public ObservableObject {
 public:
  Published<bool> isChecked{this, false};
  std::vector<bool> wishes;
  bool follows = false;
};

class OwnedBox : public View {
 public:
  explicit OwnedBox(std::shared_ptr<Owner> owner) : owner_(this, std::move(owner)) {}
  AnyView body() const override {
    auto owner = owner_.get();
    // Reports the opposite of what is shown. Storing it in the published property is what makes
    // OwnedBox evaluate its body again with the new value.
    return Checkbox(owner->isChecked.get(), [owner](bool wish) {
      owner->wishes.push_back(wish);
      if (owner->follows) owner->isChecked = wish;
    });
  }

 private:
  ObservedObject<Owner> owner_;
};

TEST(Checkbox, TapsReportTheWishedStateAndTheOwnerDecides) {
  auto owner = std::make_shared<Owner>();
  HostedControl hosted{OwnedBox(owner)};
  hosted.tap(hosted.node("Checkbox"));
  EXPECT_EQ(owner->wishes, std::vector<bool>{true});
  EXPECT_FALSE(hosted.node("Image"));

  owner->follows = true;
  hosted.tap(hosted.node("Checkbox"));
  ASSERT_TRUE(hosted.node("Image"));
  hosted.tap(hosted.node("Checkbox"));
  // The first wish was ignored, so the box was still unchecked and the second tap wished true
  // again; only the third, on a checked box, wishes false.
  EXPECT_EQ(owner->wishes, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(hosted.node("Image"));
}

TEST(Checkbox, CheckedFillsWithColourAndUncheckedOnlyOutlines) {
  const Color fill = DeclarativeColors::alertError();
  const Color border = DeclarativeColors::brandPrimary();
  struct Case {
    bool isChecked;
    std::optional<Color> border;
    UIColor edge;  // drawn on the box's left edge
  };
  // A border colour matters only while unchecked: checked boxes have the fill colour at the edge
  // either way, and an unchecked box without a border colour is outlined in the fill colour.
  const std::vector<Case> cases = {
      {true, std::nullopt, fill.uiColor()},
      {true, border, fill.uiColor()},
      {false, std::nullopt, fill.uiColor()},
      {false, border, border.uiColor()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &c - cases.data());
    HostedControl hosted(Checkbox(c.isChecked, fill, c.border, [](bool) {}), {});
    const CGRect box = hosted.frameOf("Checkbox");
    EXPECT_EQ(box.size, (CGSize{24, 24}));
    const CGPoint middle{box.midX(), box.midY()};
    EXPECT_EQ(hosted.pixel({box.minX(), middle.y}), rgba(c.edge));
    // Inside the 6-point margin around the checkmark: fill or nothing.
    const auto inner = hosted.pixel({box.minX() + 3, middle.y});
    if (c.isChecked) {
      EXPECT_EQ(inner, rgba(fill.uiColor()));
      // The mark is drawn in the inverse text colour inside its 12-point square.
      const CGRect mark = hosted.frameOf("Image");
      EXPECT_EQ(mark, box.insetBy(6, 6));
      // Rendered once at scale 1, so that points serve directly as pixel positions in the loops
      // below.
      const auto image = ViewRenderer::image(*hosted.window, 1);
      bool drawn = false;
      for (int x = static_cast<int>(mark.minX()); x < mark.maxX(); ++x) {
        for (int y = static_cast<int>(mark.minY()); y < mark.maxY(); ++y) {
          // One pixel of the exact colour is enough; the mark's blended edges need not match.
          drawn = drawn || image->pixel(x, y) == rgba(DeclarativeColors::textInverse().uiColor());
        }
      }
      EXPECT_TRUE(drawn);
    } else {
      EXPECT_NE(inner, rgba(fill.uiColor()));
      EXPECT_NE(inner, rgba(border.uiColor()));
      EXPECT_FALSE(hosted.node("Image"));
    }
  }
}

}  // namespace
