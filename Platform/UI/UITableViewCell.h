#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UITableViewCellClass.h"
#include "Platform/UI/UIView.h"

class UIImageView;
class UILabel;

// One row of a table. The table makes cells from the class registered for a
// reuse identifier and hands a cell that scrolled away out again for another
// row, after `prepareForReuse()`. Content goes in `contentView`: with
// constraints from its subviews to its edges the row is as high as they
// make it (automatic row heights); the default labels and image serve simple
// rows.
class UITableViewCell : public UIView {
  UI_TYPE_NAME(UITableViewCell)

 public:
  using CellStyle = UITableViewCellStyle;
  enum class SelectionStyle { none, blue, gray, defaultStyle };
  enum class AccessoryType {
    none,
    disclosureIndicator,
    detailDisclosureButton,
    checkmark,
    detailButton
  };

  // A cell class as a value: its type name and how a table makes one.
  using Class = UITableViewCellClass;

  explicit UITableViewCell(CellStyle style = CellStyle::defaultStyle,
                           std::optional<std::string> reuseIdentifier = std::nullopt);
  ~UITableViewCell() override;

  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
  CellStyle style() const { return style_; }
  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  // The default content (made on first use): a title, a detail text (not in
  // the default style) and an image.
  UILabel* textLabel();
  UILabel* detailTextLabel();
  UIImageView* imageView();

  // Called before the table hands the cell out again; subclasses clear what
  // the former row left (calling the base first).
  virtual void prepareForReuse();

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated = false);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated = false);
  SelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(SelectionStyle style);

  AccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(AccessoryType type);
  // The insets of the line under the row: the cell's own once set, else
  // its table's.
  UIEdgeInsets separatorInset() const { return separatorInset_.value_or(tableSeparatorInset_); }
  void setSeparatorInset(const UIEdgeInsets& insets);

  // The height the row needs at a width: what the constraints in the content
  // view give, or for the default content its text with the standard margins
  // (44 points at least). A cell whose content is arranged by its width
  // (a value that moves under its title when it is too long beside it)
  // overrides it to arrange itself first.
  //
  // Once measured (or laid out), the cell follows its content view: any
  // change inside it that could change this height (a text, a constraint,
  // a view shown or hidden), at any time after, has its table measure the
  // row again at its next layout, as long as the cell is on screen.
  virtual CGFloat fittingHeight(CGFloat width);

  void layoutSubviews() override;
  std::string debugDescription() const override;

 private:
  friend class UITableView;
  // The table decides whether the line under the row shows, and its look.
  void showSeparator(bool shown, const UIEdgeInsets& inset, const UIColor& color);
  bool contentUsesConstraints() const;
  void updateSelectionLook();
  // Has the content view's layout engine tell of its changes, once it has
  // one.
  void followContentChanges();

  CellStyle style_;
  std::optional<std::string> reuseIdentifier_;
  std::shared_ptr<UIView> contentView_;
  std::shared_ptr<UILabel> textLabel_;
  std::shared_ptr<UILabel> detailTextLabel_;
  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UIImageView> accessoryView_;
  bool selected_ = false;
  bool highlighted_ = false;
  SelectionStyle selectionStyle_ = SelectionStyle::defaultStyle;
  AccessoryType accessoryType_ = AccessoryType::none;
  std::optional<UIEdgeInsets> separatorInset_;
  UIEdgeInsets tableSeparatorInset_{0, 16, 0, 0};
  std::shared_ptr<UIView> separator_;
  // The engine whose changes the cell follows; whether the content changed
  // since the table last measured the row (the table clears it).
  const void* followedEngine_ = nullptr;
  bool contentChanged_ = false;
};
