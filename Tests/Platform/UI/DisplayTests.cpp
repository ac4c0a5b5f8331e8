// Which changes mark a view as needing display: what a window host reads to
// know whether a frame has anything new to show.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"

namespace {

// A label in a container, both drawn once (so neither needs display).
struct DrawnTree {
  std::shared_ptr<UIView> root = std::make_shared<UIView>(CGRect{0, 0, 200, 100});
  std::shared_ptr<UILabel> label = std::make_shared<UILabel>(CGRect{10, 10, 100, 20});
  std::shared_ptr<UIButton> button = std::make_shared<UIButton>(CGRect{10, 50, 100, 30});
  std::shared_ptr<UIImageView> image = std::make_shared<UIImageView>(CGRect{150, 10, 20, 20});

  // Text and title are set before the draw, since a change made after it would leave a view marked
  // and break the starting state the tests rely on.
  DrawnTree() {
    label->setText("Hello");
    button->setTitle("Tap", UIControl::State::normal());
    root->addSubview(label);
    root->addSubview(button);
    root->addSubview(image);
    draw();
  }
  // The returned image is dropped; the draw is run for its effect of clearing the marks on the
  // tree.
  void draw() const { ViewRenderer::image(*root, 1); }
};

TEST(DisplayTest, EveryPropertyThatChangesTheDrawingMarksTheView) {
  struct Case {
    std::string name;
    // Makes one change and returns the view expected to be marked, which need not be the view the
    // change was made on.
    std::function<UIView&(DrawnTree&)> change;
  };
  const std::vector<Case> cases = {
      {"background colour",
       [](DrawnTree& t) -> UIView& {
         t.label->setBackgroundColor(UIColor::red());
         return *t.label;
       }},
      {"alpha",
       [](DrawnTree& t) -> UIView& {
         t.label->setAlpha(0.5);
         return *t.label;
       }},
      {"hidden",
       [](DrawnTree& t) -> UIView& {
         t.label->setHidden(true);
         return *t.label;
       }},
      {"frame",
       [](DrawnTree& t) -> UIView& {
         // Only x differs from the starting frame (10 becomes 12), so a move without a resize has
         // to count.
         t.label->setFrame({12, 10, 100, 20});
         return *t.label;
       }},
      {"scroll position (bounds origin)",
       [](DrawnTree& t) -> UIView& {
         // The size stays 200 by 100 and only the origin moves, as scrolling does.
         t.root->setBounds({0, 30, 200, 100});
         return *t.root;
       }},
      {"a layer property",
       [](DrawnTree& t) -> UIView& {
         // Set on the layer directly, past the view's own setters, yet the view must report it.
         t.label->layer().setCornerRadius(4);
         return *t.label;
       }},
      {"a shadow",
       [](DrawnTree& t) -> UIView& {
         t.label->layer().setShadowOpacity(0.3f);
         return *t.label;
       }},
      {"a subview added",
       [](DrawnTree& t) -> UIView& {
         t.root->addSubview(std::make_shared<UIView>());
         return *t.root;
       }},
      {"a subview removed",
       [](DrawnTree& t) -> UIView& {
         // The label has left the tree, so the view whose drawing changed is its former parent.
         t.label->removeFromSuperview();
         return *t.root;
       }},
      {"subviews reordered",
       [](DrawnTree& t) -> UIView& {
         // The button was added second of three, so this turns label, button, image into button,
         // label, image; moving the label, already at the back, would change nothing.
         t.root->sendSubviewToBack(*t.button);
         return *t.root;
       }},
      {"the tint, on a view that inherits it",
       [](DrawnTree& t) -> UIView& {
         // The tint is set on the root but looked for on the image view, which has none of its own
         // here and so must be marked through its ancestor.
         t.root->setTintColor(UIColor::red());
         return *t.image;
       }},
      {"a label's text",
       [](DrawnTree& t) -> UIView& {
         t.label->setText("World");
         return *t.label;
       }},
      {"a label's colour",
       [](DrawnTree& t) -> UIView& {
         t.label->setTextColor(UIColor::red());
         return *t.label;
       }},
      {"an image",
       [](DrawnTree& t) -> UIView& {
         t.image->setImage(UIImage::fromBitmap({4, 4, std::vector<std::uint32_t>(16, 0xff0000ff)}));
         return *t.image;
       }},
      {"a control's state",
       [](DrawnTree& t) -> UIView& {
         t.button->setHighlighted(true);
         return *t.button;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tree for each case, so that a mark left by one change can't satisfy the next.
    DrawnTree tree;
    ASSERT_FALSE(tree.root->needsDisplay());
    ASSERT_FALSE(tree.label->needsDisplay());
    // Read after the tree is built and drawn, because the counter is shared by all layers and
    // setting up the tree may move it.
    const std::uint64_t before = CALayer::displayGeneration();
    const UIView& marked = c.change(tree);
    EXPECT_TRUE(marked.needsDisplay());
    EXPECT_GT(CALayer::displayGeneration(), before);
  }
}

// Each setter gets the value the view already has. As the counter is shared, the single comparison
// at the end catches a mark made on any view of the tree.
TEST(DisplayTest, SettingWhatAViewAlreadyShowsAndDrawingItMarkNothing) {
  DrawnTree tree;
  const std::uint64_t before = CALayer::displayGeneration();
  tree.label->setBackgroundColor(std::nullopt);
  tree.label->setAlpha(1);
  tree.label->setHidden(false);
  tree.label->setFrame({10, 10, 100, 20});
  tree.label->layer().setCornerRadius(0);
  tree.image->setImage(nullptr);
  tree.button->setHighlighted(false);
  // Drawing must not advance the counter either, or a host that draws whenever it grows would
  // never come to rest.
  tree.draw();
  EXPECT_EQ(CALayer::displayGeneration(), before);
  EXPECT_FALSE(tree.label->needsDisplay());
}

}  // namespace
