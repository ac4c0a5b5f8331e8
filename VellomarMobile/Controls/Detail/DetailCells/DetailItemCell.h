#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailItemCellViewModel.h"

// The plainest card: a one-line title (at most 45 % of the card) and a
// read-only value at the trailing edge, wrapped over as many lines as it
// needs within 60 % of the card, the card growing with it; a placeholder of
// up to two lines while there is no value. It takes no taps.
class DetailItemCell : public DetailCell<DetailItemCellViewModel> {
  UI_TYPE_NAME(DetailItemCell)

 public:
  explicit DetailItemCell(CellStyle style = CellStyle::defaultStyle,
                          std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailItemCellViewModel> model, HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UILabel>& textView() const { return textView_; }

 private:
  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UILabel> textView_;
};
