/*
 * Runs the chained setters that fluent() offers for text controls, buttons, image views, page
 * controllers and tables, and reads the results back from the control. A chain works on the
 * control it was given and converts back to that same object, so a test can keep the pointer and
 * start a second chain on it. Many checks look at the edges: an absent value, a text without
 * characters, a setter that must leave a neighbouring property alone.
 */
#include <gtest/gtest.h>

#include "Platform/UI/UIPageViewController.h"
#include "Platform/UI/UITableView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"

namespace {

using Key = NSAttributedString::Key;

std::shared_ptr<UILabel> styledLabel() {
  NSParagraphStyle paragraph;
  // Differs from the 0 of a fresh paragraph style, so a test can see whether the style survived an
  // edit.
  paragraph.lineSpacing = 6;
  return fluent(std::make_shared<UILabel>())
      .withAttributedText(NSAttributedString("Old", {{Key::font, UIFont::boldSystemFont(20)},
                                                     {Key::foregroundColor, UIColor::red()},
                                                     {Key::paragraphStyle, paragraph}}));
}

TEST(TextConfigurators, NewTextKeepsTheStyleOfTheFirstCharacter) {
  auto label = styledLabel();
  fluent(label).withAttributedText(std::optional<std::string>("New words"));
  const auto& text = *label->attributedText();
  EXPECT_EQ(text.string(), "New words");
  // Index 5 lies past the three characters of the old text, so the red found there comes from the
  // first character's style being spread over the new text.
  EXPECT_EQ(*NSAttributedString::get<UIColor>(text.attributes(5), Key::foregroundColor),
            UIColor::red());
  // An absent string empties the text but leaves an attributed string in place, so
  // attributedText() can still be dereferenced.
  fluent(label).withAttributedText(std::optional<std::string>());
  EXPECT_EQ(label->attributedText()->length(), 0);
}

TEST(TextConfigurators, AttributeEditsReplaceOverTheWholeText) {
  auto label = styledLabel();
  // Null removes the colour attribute. The alignment step replaces the paragraph style with one
  // made afresh, which is why the line spacing of 6 is gone below.
  fluent(label)
      .withAttributedTextColor(std::nullopt)
      .withAttributedTextAlignment(NSTextAlignment::center);
  const auto& attributes = label->attributedText()->attributes(0);
  EXPECT_EQ(NSAttributedString::get<UIColor>(attributes, Key::foregroundColor), nullptr);
  const auto* paragraph =
      NSAttributedString::get<NSParagraphStyle>(attributes, Key::paragraphStyle);
  ASSERT_TRUE(paragraph);
  EXPECT_EQ(paragraph->alignment, NSTextAlignment::center);
  EXPECT_EQ(paragraph->lineSpacing, 0);  // other paragraph settings are dropped

  // Without text there is no range to style: the steps must go through on a label that was never
  // given a text, and leave an empty string.
  auto empty = fluent(std::make_shared<UILabel>())
                   .withAttributedFont(UIFont::systemFont(12))
                   .withAttributedStrikethroughStyle(NSUnderlineStyle::single())
                   .get();
  EXPECT_EQ(empty->attributedText()->length(), 0);
}

TEST(TextConfigurators, PlaceholderColourFollowsThePlaceholderAndTintSparesTheField) {
  // Colouring before a placeholder exists gives an empty one, not a null.
  auto field = fluent(std::make_shared<UITextField>()).withPlaceholderColor(UIColor::red()).get();
  EXPECT_EQ(field->attributedPlaceholder()->string(), "");
  auto icon = std::make_shared<UIImageView>();
  field->setLeftView(icon);
  field->setTintColor(UIColor::green());
  // The field starts this chain with a green tint so that the blue can be told apart: it reaches
  // the icon in the left view, while the field's own tint stays green.
  fluent(field)
      .withPlaceholder("Search")
      .withPlaceholderColor(UIColor::red())
      .withTintColor(UIColor::blue());
  EXPECT_EQ(field->attributedPlaceholder()->string(), "Search");
  EXPECT_EQ(icon->tintColor(), UIColor::blue());
  EXPECT_EQ(field->tintColor(), UIColor::green());

  auto bar = fluent(std::make_shared<UISearchBar>())
                 .withPlaceholder("Find")
                 .withPlaceholderColor(UIColor::red())
                 .get();
  EXPECT_EQ(bar->searchTextField()->attributedPlaceholder()->string(), "Find");
}

TEST(ButtonConfigurators, EnabledTintsActionsAndInsets) {
  auto button =
      fluent(std::make_shared<UIButton>()).withEnabled(false).withImageTitleSpacing(8).get();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->tintColor(), Colors::textDisabled());
  // The spacing of 8 is made with insets alone, in the order top, left, bottom, right. The title
  // moves right by 8 and its right inset of -8 offsets that, so it is not squeezed, while the
  // content gains 8 at the right to hold it.
  EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 0, 0, 8}));
  EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, -8}));
  fluent(button).withEnabled(true);
  EXPECT_EQ(button->tintColor(), Colors::brandPrimary());

  UIControl* sender = nullptr;
  // A null action is accepted and must not displace the one added before it.
  fluent(button)
      .withAction([&](UIControl* from) { sender = from; })
      .withAction(std::shared_ptr<UIAction>());
  button->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(sender, button.get());
}

TEST(ImageConfigurators, MissingImageClearsAndNoTintLeavesTheTint) {
  auto view = std::make_shared<UIImageView>();
  view->setImage(UIImage::systemNamed("chevron.forward"));
  view->setTintColor(UIColor::red());
  // An unknown name clears the old image rather than keeping it, and with no colour passed the red
  // tint stays.
  fluent(view).withImageNamed("no-such-asset");
  EXPECT_EQ(view->image(), nullptr);
  EXPECT_EQ(view->tintColor(), UIColor::red());
  fluent(view).withTemplateSystemImage("chevron.forward", UIColor::blue());
  ASSERT_TRUE(view->image());
  EXPECT_EQ(view->image()->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
  EXPECT_EQ(view->tintColor(), UIColor::blue());
}

}  // namespace

namespace {

class Pages : public UIPageViewControllerDataSource, public UIPageViewControllerDelegate {
 public:
  std::shared_ptr<UIViewController> viewControllerBefore(UIPageViewController&,
                                                         UIViewController&) override {
    return nullptr;
  }
  std::shared_ptr<UIViewController> viewControllerAfter(UIPageViewController&,
                                                        UIViewController&) override {
    return nullptr;
  }
};

TEST(ContainerConfigurators, PageControllerSettersChainOnTheSameController) {
  // The controller hands out its delegate and data source as weak pointers, as the lock() calls
  // show, so this pointer has to live until the checks are done.
  auto pages = std::make_shared<Pages>();
  auto controller = std::make_shared<UIPageViewController>();
  std::shared_ptr<UIPageViewController> chained =
      fluent(controller).withDelegate(pages).withDataSource(pages);
  EXPECT_EQ(chained, controller);
  EXPECT_EQ(controller->delegate().lock(), pages);
  EXPECT_EQ(controller->dataSource().lock(), pages);
}

TEST(ContainerConfigurators, ATableTakesItsBackgroundView) {
  auto table = std::make_shared<UITableView>();
  auto background = std::make_shared<UIView>();
  std::shared_ptr<UITableView> chained = fluent(table).withBackgroundView(background);
  EXPECT_EQ(chained, table);
  EXPECT_EQ(table->backgroundView(), background);
  EXPECT_EQ(background->superview(), table.get());
}

// A control's own subclass starts its control's chain, with the steps of
// the classes above it: a table's and a scroll view's for a table, a text
// view's (which is a scroll view too) for a text view.
class InsetTable : public UITableView {
 public:
  InsetTable() : UITableView(CGRect{}, Style::insetGrouped) {}
};

TEST(ContainerConfigurators, SubclassesTakeTheStepsOfTheirControl) {
  auto table = std::make_shared<InsetTable>();
  // Scroll bars and alpha belong to classes above the table, yet the chain converts to InsetTable:
  // the steps keep the type the chain was started with.
  std::shared_ptr<InsetTable> chained =
      fluent(table).withEstimatedRowHeight(44).withScrollBars(false, false).withAlpha(0.5);
  EXPECT_EQ(chained, table);
  EXPECT_EQ(table->estimatedRowHeight(), 44);
  EXPECT_FALSE(table->showsVerticalScrollIndicator());
  EXPECT_EQ(table->alpha(), 0.5);

  auto text = std::make_shared<UITextView>();
  fluent(text).withEditable(false).withText("Notes").withAttributedTextColor(UIColor::red());
  EXPECT_FALSE(text->isEditable());
  EXPECT_EQ(text->text(), "Notes");
}

}  // namespace
