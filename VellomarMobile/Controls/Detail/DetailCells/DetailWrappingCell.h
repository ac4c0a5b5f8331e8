#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCellViewModel.h"

// A card for a value that can be long: beside the title, right-aligned, in
// at most three lines; a value too long for three lines of that column
// moves below the title, left-aligned and whole. A placeholder of up to two
// lines stands in for an empty value. The rule needs the value column's
// width, which a cell bound before it is placed does not have yet: it is
// applied again whenever the table measures the row at another width.
class DetailWrappingCell : public DetailCell<DetailWrappingCellViewModel> {
  UI_TYPE_NAME(DetailWrappingCell)

 public:
  explicit DetailWrappingCell(CellStyle style = CellStyle::defaultStyle,
                              std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailWrappingCellViewModel> model,
            HeightChanged heightChanged) override;
  void prepareForReuse() override;
  // Judges the value at the width first: the table measures a row at its
  // width before it places the cell.
  CGFloat fittingHeight(CGFloat width) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UIStackView>& contentTextView() const { return contentTextView_; }
  const std::shared_ptr<UIButton>& actionTextView() const { return actionTextView_; }
  const std::shared_ptr<UILabel>& textView() const { return textView_; }
  const std::shared_ptr<UIButton>& actionLongTextView() const { return actionLongTextView_; }
  const std::shared_ptr<UILabel>& longTextView() const { return longTextView_; }
  const std::shared_ptr<UIView>& disclosureView() const { return disclosureView_; }

 private:
  // Shows the value beside the title or below it, as the rule says for the
  // value column's width at the cell's width.
  void applyTruncation(CGFloat width);

  std::shared_ptr<UIStackView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UILabel> textView_;
  std::shared_ptr<UIButton> actionTextView_;
  std::shared_ptr<UILabel> longTextView_;
  std::shared_ptr<UIButton> actionLongTextView_;
  std::shared_ptr<UIStackView> contentTextView_;
  std::shared_ptr<UIStackView> contentTitleView_;
  std::shared_ptr<UIStackView> contentStackView_;
  std::shared_ptr<UIView> disclosureView_;
  std::shared_ptr<UIStackView> containerView_;
  CGFloat ruledWidth_ = -1;
};
