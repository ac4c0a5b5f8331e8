#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

// The cards of a record's Details tab: each kind is a table cell built in
// code (a DetailCell) over a card view model (a DetailCellViewModel) that
// the record's home page fills. A cell reads its view model when the table
// binds it and keeps no subscription: the home page wraps its card view
// models in new list items on every list state
// (DetailCellViewModelContainer), so every card row is bound again and
// shows what its view model holds then.
//
// A card's labels show String::preLayout until the first bind.

// The base of every card view model. No two card view models are ever the
// same row: a list state that shows them again replaces every card row, and
// equality says so explicitly (it is false, even for a view model and
// itself). Their hash stays the object's identity, so a card view model in
// a hashed set still finds itself; the list difference never relies on it.
class DetailCellViewModel : public DetailPageItemViewModel {
 public:
  explicit DetailCellViewModel(ItemDependencies dependencies)
      : DetailPageItemViewModel(std::move(dependencies)) {}

  // A new random UUID (upper-case, 8-4-4-4-12) on every read.
  std::string id() const;

  friend bool operator==(const DetailCellViewModel&, const DetailCellViewModel&) { return false; }
};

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

// The binding of a card view model (Self) to its cell: the cell shows the
// view model itself.
template <class Self, std::derived_from<UITableViewCell> Cell>
class DetailCellBinding : public TableViewCellBinding<Self, Cell> {
 public:
  using HeightChanged = TableViewCellConfiguration::HeightChanged;

  void configureCell(Cell& cell, HeightChanged callback) override {
    cell.bind(std::static_pointer_cast<Self>(static_cast<Self*>(this)->shared_from_this()),
              std::move(callback));
  }
};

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
