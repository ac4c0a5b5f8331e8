#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIControl.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"

// Cards of rows for the screens that show or edit one record, described
// instead of built by hand:
//
//   auto details = makeDetailCard({"taskdetailview-details-title",
//                                  {{"taskdetailview-date-title", dateLabel},
//                                   {"taskdetailview-time-title", timeLabel, true}}});
//   details.section->updateItem(details.row(1), false);  // shows the time row
//
// A card is a FormSection: the upper-case title above a rounded container
// with a divider under every visible row but the last.

// How a row lays out its title and value.
enum class DetailRowStyle {
  // The title at the leading edge, the value at the trailing edge (a
  // read-only detail).
  sideBySide,
  // The title above the value with a disclosure chevron when the row has an
  // action (a form field that opens a picker).
  field,
  // The value alone fills the row (a record row, a button).
  value,
};

// One row: the translation key of its title (none for the value style),
// the view that shows its value, whether it starts hidden, and what a tap
// on it does (none: the row does not react).
struct DetailRow {
  std::string titleKey{};
  std::shared_ptr<UIView> value{};
  bool isHidden = false;
  DetailRowStyle style = DetailRowStyle::sideBySide;
  std::shared_ptr<UIAction> action = nullptr;
  // A field whose title is marked as required.
  bool isMandatory = false;
};

// A card: the translation key of its title (empty: no title) and its rows.
struct DetailCard {
  std::string titleKey{};
  std::vector<DetailRow> rows{};
};

// A made card: the section and the row views, in the description's order
// (hide or show a row with `section->updateItem(row(i), hidden)`).
struct DetailCardViews {
  std::shared_ptr<FormSection> section;
  std::vector<std::shared_ptr<UIView>> rows;

  const std::shared_ptr<UIView>& row(std::size_t index) const { return rows.at(index); }
};

// The view of one row.
std::shared_ptr<UIView> makeDetailRow(const DetailRow& row);
// The card with its rows, each row hidden as described.
DetailCardViews makeDetailCard(const DetailCard& card);
