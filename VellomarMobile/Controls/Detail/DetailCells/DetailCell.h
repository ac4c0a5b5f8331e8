#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

// The base of every card cell: a TableViewCell over its view model, whose
// class (not an instance) the list page registers by its type name.
template <class ViewModel>
class DetailCell : public TableViewCell<ViewModel> {
 public:
  using CellStyle = UITableViewCell::CellStyle;

  explicit DetailCell(CellStyle style = CellStyle::defaultStyle,
                      std::optional<std::string> reuseIdentifier = std::nullopt)
      : TableViewCell<ViewModel>(style, std::move(reuseIdentifier)) {}
};

// The configuration of a card view model's row: its cell class (Cell)
// under the class name, bound to the card itself.
template <std::derived_from<UITableViewCell> Cell, class ViewModel>
TableViewCellConfiguration detailCellConfiguration(const ViewModel& card) {
  auto self = std::const_pointer_cast<ViewModel>(
      std::static_pointer_cast<const ViewModel>(card.shared_from_this()));
  return TableViewCellConfiguration::binding<Cell>(
      [self](Cell& cell, TableViewCellConfiguration::HeightChanged heightChanged) {
        cell.bind(self, std::move(heightChanged));
      });
}

// MARK: Parts the cards share

namespace DetailCellParts {

// The card surface: the cell background with a 1-point rule in the
// secondary background colour along its bottom edge (none when `withRule`
// is false).
std::shared_ptr<UIView> cardView(bool withRule = true);
// The one-line title at the leading edge, which gives way across before
// anything but a required width (a card's cap on its title), where it is
// cut at its end.
std::shared_ptr<UILabel> titleLabel();
// The placeholder: right-aligned, in the placeholder colour, `lines` lines
// at most.
std::shared_ptr<UILabel> placeholderLabel(int lines);
// A value: right-aligned, in the secondary text colour, `lines` lines at
// most (0: no limit).
std::shared_ptr<UILabel> valueLabel(int lines);
// Puts the card into the cell's content view, pinned to its four edges.
void install(UIView& contentView, const std::shared_ptr<UIView>& card);
// The value's leading edge drawn towards the title's (24 points after it),
// below every size the labels keep: a long value spreads over the room the
// title leaves it instead of wrapping in a narrow column.
std::shared_ptr<NSLayoutConstraint> spread(const UIView& value, const UIView& title);
// Shows a card's title, its placeholder and its value; the placeholder
// only while the value is empty.
void showValue(UILabel& titleView, UILabel& placeholderView, UILabel& valueView,
               const std::string& title, const std::string& placeholder, const std::string& text);

}  // namespace DetailCellParts
