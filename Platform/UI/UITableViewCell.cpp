/*
 * Lays out and measures one table row: a content view across the row, an optional accessory image
 * at its right and a thin line along the bottom. The default labels and image are made when first
 * asked for and go into the content view; a constraint among its descendants switches the height
 * from measured text to the layout engine. Setters that affect geometry only ask for layout, and
 * layoutSubviews() places everything from the current state. Measuring and layout both hook the
 * cell to its content's engine, so that a later change inside reaches the table.
 */
#include "Platform/UI/UITableViewCell.h"

#include <algorithm>
#include <utility>

#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITableView.h"

namespace {

constexpr CGFloat kMinimumHeight = 44;
constexpr CGFloat kMargin = 16;
constexpr CGFloat kVerticalMargin = 11;
constexpr CGFloat kAccessoryWidth = 34;
// The background of a highlighted or selected row.
constexpr UIColor kSelectedBackground{0.82, 0.82, 0.84, 1};

// Searches the whole tree below the view but not the view itself, so a mask on the content view
// never counts. One constrained descendant at any depth is enough; no subviews gives false.
bool anyUsesConstraints(const UIView& view) {
  for (const auto& child : view.subviews()) {
    if (!child->translatesAutoresizingMaskIntoConstraints() || anyUsesConstraints(*child)) {
      return true;
    }
  }
  return false;
}

}  // namespace

UITableViewCell::UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect(0, 0, 320, kMinimumHeight)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<UIView>(CGRect(0, 0, 320, kMinimumHeight))),
      separator_(std::make_shared<UIView>()) {
  contentView_->setAutoresizingMask(UIView::AutoresizingMask::flexibleWidth() |
                                    UIView::AutoresizingMask::flexibleHeight());
  // The content is measured and laid out in an engine of its own, kept
  // while the cell is recycled.
  contentView_->setOwnsLayoutEngine(true);
  setBackgroundColor(UIColor::white());
  addSubview(contentView_);
  // Stays hidden until showSeparator() reveals it.
  separator_->setHidden(true);
  addSubview(separator_);
}

UITableViewCell::~UITableViewCell() = default;

// Asking for the label creates it, so the measuring and layout code tests textLabel_ instead: a
// row without a title then gains no empty view. The returned pointer is borrowed; the cell keeps
// ownership.
UILabel* UITableViewCell::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<UILabel>();
    contentView_->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_.get();
}

UILabel* UITableViewCell::detailTextLabel() {
  // The default style has no detail, so callers must be ready for null.
  if (style_ == CellStyle::defaultStyle) return nullptr;
  if (!detailTextLabel_) {
    detailTextLabel_ = std::make_shared<UILabel>();
    detailTextLabel_->setFont(UIFont::systemFont(style_ == CellStyle::subtitle ? 12 : 17));
    detailTextLabel_->setTextColor(UIColor::secondaryLabel());
    contentView_->addSubview(detailTextLabel_);
    setNeedsLayout();
  }
  return detailTextLabel_.get();
}

UIImageView* UITableViewCell::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<UIImageView>();
    contentView_->addSubview(imageView_);
    setNeedsLayout();
  }
  return imageView_.get();
}

// Goes through the virtual setters, so an override in a subclass sees the reset too. Texts, images
// and the accessory stay as the former row left them.
void UITableViewCell::prepareForReuse() {
  setHighlighted(false);
  setSelected(false);
}

void UITableViewCell::setSelected(bool selected, bool) {
  selected_ = selected;
  updateSelectionLook();
}

void UITableViewCell::setHighlighted(bool highlighted, bool) {
  highlighted_ = highlighted;
  updateSelectionLook();
}

void UITableViewCell::setSelectionStyle(SelectionStyle style) {
  selectionStyle_ = style;
  updateSelectionLook();
}

// The tint goes on the content view and replaces any background set there; taking it away lets the
// cell's own background show again. With the style none the flags are still kept, only nothing is
// drawn.
void UITableViewCell::updateSelectionLook() {
  const bool shows = (selected_ || highlighted_) && selectionStyle_ != SelectionStyle::none;
  contentView_->setBackgroundColor(shows ? std::optional<UIColor>(kSelectedBackground)
                                         : std::nullopt);
}

void UITableViewCell::setAccessoryType(AccessoryType type) {
  accessoryType_ = type;
  if (type == AccessoryType::none) {
    // Whether accessoryView_ exists is what fittingHeight() and layoutSubviews() test to reserve
    // the strip, so the view is dropped here and not just hidden.
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = nullptr;
  } else {
    if (!accessoryView_) {
      accessoryView_ = std::make_shared<UIImageView>();
      addSubview(accessoryView_);
    }
    const bool check = type == AccessoryType::checkmark;
    accessoryView_->setImage(UIImage::systemNamed(check ? "checkmark" : "chevron.forward"));
    accessoryView_->setTintColor(check ? UIColor::systemBlue() : UIColor::systemGray());
  }
  setNeedsLayout();
}

void UITableViewCell::setSeparatorInset(const UIEdgeInsets& insets) {
  separatorInset_ = insets;
  setNeedsLayout();
}

void UITableViewCell::showSeparator(bool shown, const UIEdgeInsets& inset, const UIColor& color) {
  // Visibility and colour need no layout, so they are applied before the early return below.
  separator_->setHidden(!shown);
  separator_->setBackgroundColor(color);
  // The table places its cells on every layout pass: only a new inset moves
  // the line.
  if (inset == tableSeparatorInset_) return;
  tableSeparatorInset_ = inset;
  setNeedsLayout();
}

bool UITableViewCell::contentUsesConstraints() const {
  return anyUsesConstraints(*contentView_);
}

// May be called on every pass: the engine is remembered, so the handler is installed once for it.
// Without an engine, or before a shared pointer owns the cell, nothing is recorded and a later
// call tries again.
void UITableViewCell::followContentChanges() {
  LayoutEngine* engine = contentView_->layoutEngine();
  if (!engine || engine == followedEngine_) return;
  const std::weak_ptr<NSObject> weak = weak_from_this();
  if (weak.expired()) return;
  followedEngine_ = engine;
  // The handler holds the cell weakly; a strong pointer would let the content's engine keep its
  // own cell alive.
  engine->setChangeHandler([weak] {
    const auto alive = weak.lock();
    if (!alive) return;
    auto& cell = static_cast<UITableViewCell&>(static_cast<UIResponder&>(*alive));
    // Only the first change after a measurement reaches the table. The rest stop here until the
    // table clears the flag.
    if (std::exchange(cell.contentChanged_, true)) return;
    if (auto* table = dynamic_cast<UITableView*>(cell.superview())) table->cellContentChanged();
  });
}

CGFloat UITableViewCell::fittingHeight(CGFloat width) {
  const CGFloat contentWidth = width - (accessoryView_ ? kAccessoryWidth : 0);
  if (contentUsesConstraints()) {
    // The width is required while the height of 0 is only a weak wish, so the constraints push the
    // height up to what they need. The 44 point minimum does not apply on this path.
    const CGFloat height =
        contentView_
            ->systemLayoutSizeFitting({contentWidth, 0}, UILayoutPriority::required(),
                                      UILayoutPriority::fittingSizeLevel())
            .height;
    followContentChanges();
    return height;
  }
  CGFloat text = 0;
  const CGFloat labelWidth = contentWidth - 2 * kMargin;
  if (textLabel_ && textLabel_->text()) text += textLabel_->sizeThatFits({labelWidth, 0}).height;
  // Only the subtitle style stacks the detail under the title; elsewhere it shares the title's
  // line and adds no height.
  if (detailTextLabel_ && detailTextLabel_->text() && style_ == CellStyle::subtitle) {
    text += detailTextLabel_->sizeThatFits({labelWidth, 0}).height;
  }
  // A title 20 high gives 20 + 22 = 42, raised to 44; a title of 21 over a detail of 15 gives 58.
  return std::max(kMinimumHeight, text + 2 * kVerticalMargin);
}

void UITableViewCell::layoutSubviews() {
  const CGSize size = bounds().size;
  const CGFloat contentWidth = size.width - (accessoryView_ ? kAccessoryWidth : 0);
  contentView_->setFrame({0, 0, contentWidth, size.height});
  if (accessoryView_) {
    const CGSize image = accessoryView_->intrinsicContentSize();
    // In a row 320 wide the content ends at 286, and an image 12 wide starts at 320 - 16 - 12 =
    // 292, inside the strip.
    accessoryView_->setFrame({size.width - kMargin - image.width, (size.height - image.height) / 2,
                              image.width, image.height});
  }
  const UIEdgeInsets line = separatorInset();
  // One device pixel: a third of a point at scale 3.
  const CGFloat thickness = 1 / UIScreen::main().scale();
  separator_->setFrame({line.left, size.height - thickness,
                        std::max(0.0, size.width - line.left - line.right), thickness});
  // Repeated on each pass, since a subview added later would otherwise cover the line.
  bringSubviewToFront(*separator_);
  UIView::layoutSubviews();
  followContentChanges();
  // The default content, left to right: image, title, and the detail beside
  // or under the title.
  CGFloat x = kMargin;
  if (imageView_ && imageView_->image()) {
    const CGSize image = imageView_->intrinsicContentSize();
    imageView_->setFrame({x, (size.height - image.height) / 2, image.width, image.height});
    x += image.width + kMargin;
  }
  // With an image 40 wide in a row of 320, x is 72 and 232 points remain. A very narrow row gives
  // 0, not a negative width.
  const CGFloat available = std::max(0.0, contentWidth - x - kMargin);
  if (style_ == CellStyle::subtitle && detailTextLabel_) {
    const CGFloat title = textLabel_ ? textLabel_->sizeThatFits({available, 0}).height : 0;
    const CGFloat detail = detailTextLabel_->sizeThatFits({available, 0}).height;
    // Centres the two labels as one block: in a row 60 high, 21 and 15 leave 24, so the title
    // starts at 12 and the detail at 33.
    const CGFloat top = (size.height - title - detail) / 2;
    if (textLabel_) textLabel_->setFrame({x, top, available, title});
    detailTextLabel_->setFrame({x, top + title, available, detail});
  } else {
    // Title and detail get the same rectangle here; the detail's right alignment is what sets them
    // apart.
    if (textLabel_) textLabel_->setFrame({x, 0, available, size.height});
    if (detailTextLabel_) {
      detailTextLabel_->setTextAlignment(NSTextAlignment::right);
      detailTextLabel_->setFrame({x, 0, available, size.height});
    }
  }
}

std::string UITableViewCell::debugDescription() const {
  std::string text = UIView::debugDescription();
  if (reuseIdentifier_) text += " reuseIdentifier=\"" + *reuseIdentifier_ + "\"";
  if (selected_) text += " selected";
  return text;
}
