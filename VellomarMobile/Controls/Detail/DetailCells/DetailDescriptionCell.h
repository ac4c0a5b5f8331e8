#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailDescriptionCellViewModel.h"

// A long rich text without a title: the HTML fragment drawn as styled text
// in at most three lines, ending in an ellipsis when cut; a one-line
// placeholder while there is none. No rule under it.
class DetailDescriptionCell : public DetailCell<DetailDescriptionCellViewModel> {
  UI_TYPE_NAME(DetailDescriptionCell)

 public:
  explicit DetailDescriptionCell(CellStyle style = CellStyle::defaultStyle,
                                 std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailDescriptionCellViewModel> model,
            HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& textView() const { return textView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UIView>& disclosureView() const { return disclosureView_; }

 private:
  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> textView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UIView> disclosureView_;
};
