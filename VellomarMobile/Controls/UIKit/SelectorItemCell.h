#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"

// Whether a picker row is one of exclusive choices (a radio button) or one
// of several that may be chosen together (a check box).
enum class SelectorItemType { single, multiple };

class SelectorItemViewModel;

// Told which row's selection control was tapped (none for a cell without a
// row).
class SelectorItemCellDelegate {
 public:
  virtual ~SelectorItemCellDelegate() = default;
  virtual void didSelectItem(std::optional<std::int64_t> selectorId) = 0;
};

// The 96-point picker row: an avatar, the name, up to three further lines
// (role, location, contact) and, for a row that may not be changed, the
// upper-case primary-record tag; a selection control at the trailing edge.
// Only the control takes taps; it reports them to the delegate and never
// changes its own state, which follows the row. An enabled row shows every
// line that has a text (lines too tall for the row's fixed height take its
// lower margin, and close up when they need more); a disabled row shows the
// name, its first secondary line and the tag.
class SelectorItemCell : public TableViewCell<SelectorItemViewModel> {
  UI_TYPE_NAME(SelectorItemCell)

 public:
  explicit SelectorItemCell(CellStyle style = CellStyle::defaultStyle,
                            std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<SelectorItemViewModel> model, HeightChanged heightChanged) override;

  std::weak_ptr<SelectorItemCellDelegate> delegate;

  const std::shared_ptr<AvatarView>& selectorAvatarView() const { return selectorAvatarView_; }
  const std::shared_ptr<UILabel>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<UILabel>& roleLabel() const { return roleLabel_; }
  const std::shared_ptr<UILabel>& locationLabel() const { return locationLabel_; }
  const std::shared_ptr<UILabel>& contactLabel() const { return contactLabel_; }
  const std::shared_ptr<UILabel>& primaryLabel() const { return primaryLabel_; }
  // The selection controls, made the first time a row needs them.
  const std::shared_ptr<CheckButton>& checkButtonView();
  const std::shared_ptr<RadioButton>& radioButtonView();
  const std::shared_ptr<UIStackView>& contentStackView() const { return contentStackView_; }

 private:
  void handleActionItemSelected();
  void fitSecondaryLines();
  void applyEnabled(bool enabled, UIButton& control);
  void configureSelectionControl(UIButton& control);

  std::shared_ptr<AvatarView> selectorAvatarView_;
  std::shared_ptr<UILabel> nameLabel_;
  std::shared_ptr<UILabel> roleLabel_;
  std::shared_ptr<UILabel> locationLabel_;
  std::shared_ptr<UILabel> contactLabel_;
  std::shared_ptr<UILabel> primaryLabel_;
  std::shared_ptr<UIStackView> selectorContainerView_;
  std::shared_ptr<UIStackView> contentDataView_;
  std::shared_ptr<UIStackView> contentStackView_;
  std::shared_ptr<CheckButton> checkButtonView_;
  std::shared_ptr<RadioButton> radioButtonView_;
};

// The state of one picker row, made from one selectable item. Its avatar
// starts loading as soon as the row exists.
class SelectorItemViewModel : public ObservableObject,
                              public std::enable_shared_from_this<SelectorItemViewModel>,
                              public TableViewCellBinding<SelectorItemViewModel, SelectorItemCell> {
 public:
  SelectorItemViewModel(AvatarViewModel::AvatarDependencies dependencies,
                        const SelectableItem& selectableItem, SelectorItemType selectorItemType);

  std::int64_t selectorId;
  SelectorItemType selectorItemType;
  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel{this, nullptr};
  Published<std::string> fullName{this, ""};
  Published<std::string> role{this, ""};
  Published<std::string> location{this, ""};
  Published<std::string> contact{this, ""};
  Published<bool> isSelected{this, false};
  Published<bool> isEnabled{this, true};

  // Binds the cell to this row.
  void configureCell(SelectorItemCell& cell,
                     TableViewCellConfiguration::HeightChanged callback) override;
};
