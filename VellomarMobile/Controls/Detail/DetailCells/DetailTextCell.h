#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCellViewModel.h"

// The most common card: a one-line title at the leading edge and a short
// value at the trailing edge (up to three lines, or one above a "more"
// line), followed by a chevron; a grey placeholder of up to two lines while
// there is no value. A candidate-matches card shows its value as a green
// pill. A card whose value is the "View" link lets its title wrap to three
// lines and take any width; any other title keeps to one line and 45 % of
// the card. The card takes no taps of its own: a tap selects the row.
class DetailTextCell : public DetailCell<DetailTextCellViewModel> {
  UI_TYPE_NAME(DetailTextCell)

 public:
  explicit DetailTextCell(CellStyle style = CellStyle::defaultStyle,
                          std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailTextCellViewModel> model, HeightChanged heightChanged) override;

  const std::shared_ptr<UIView>& cardView() const { return cardView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UIStackView>& textStackView() const { return textStackView_; }
  const std::shared_ptr<UILabel>& textView() const { return textView_; }
  const std::shared_ptr<UILabel>& textMoreView() const { return textMoreView_; }
  const std::shared_ptr<UIButton>& textBackgroundView() const { return textBackgroundView_; }
  const std::shared_ptr<UIView>& disclosureView() const { return disclosureView_; }
  // The trailing layout for an empty and for a filled card, and the
  // title's width cap; exactly one of the first two is active.
  const Constraints& fieldsEmptyConstraints() const { return fieldsEmptyConstraints_; }
  const Constraints& fieldsValueConstraints() const { return fieldsValueConstraints_; }
  const Constraints& fieldsMaxTitleConstraints() const { return fieldsMaxTitleConstraints_; }

 private:
  void updateFormatCell(const DetailTextCellViewModel& model);
  void updateSelection(const DetailTextCellViewModel& model);

  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UILabel> textView_;
  std::shared_ptr<UILabel> textMoreView_;
  std::shared_ptr<UIStackView> textStackView_;
  std::shared_ptr<UIButton> textBackgroundView_;
  std::shared_ptr<UIView> disclosureView_;
  Constraints fieldsEmptyConstraints_;
  Constraints fieldsValueConstraints_;
  Constraints fieldsMaxTitleConstraints_;
};
