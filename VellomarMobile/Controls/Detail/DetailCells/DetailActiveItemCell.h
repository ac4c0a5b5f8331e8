#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailActiveItemCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"

// A card with one value the user acts on (a number to call, an address to
// mail or open) beside its title: the value, right-aligned in the action
// colour, up to three lines; a tap on it hands the kind and the value to
// the owner's callback. With further values of the kind (`other`) an
// "other" line under the value and a chevron show. A placeholder of up to
// two lines stands in for an empty value.
class DetailActiveItemCell : public DetailCell<DetailActiveItemCellViewModel> {
  UI_TYPE_NAME(DetailActiveItemCell)

 public:
  explicit DetailActiveItemCell(CellStyle style = CellStyle::defaultStyle,
                                std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailActiveItemCellViewModel> model,
            HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UIStackView>& contentActiveView() const { return contentActiveView_; }
  const std::shared_ptr<UIButton>& mainActionTextView() const { return mainActionTextView_; }
  const std::shared_ptr<UILabel>& mainTextView() const { return mainTextView_; }
  const std::shared_ptr<UILabel>& otherTextView() const { return otherTextView_; }
  const std::shared_ptr<UIView>& disclosureView() const { return disclosureView_; }
  const Constraints& fieldsEmptyConstraints() const { return fieldsEmptyConstraints_; }
  const Constraints& fieldsValueConstraints() const { return fieldsValueConstraints_; }

 private:
  void updateOther(const std::vector<std::string>& other);

  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UILabel> mainTextView_;
  std::shared_ptr<UIButton> mainActionTextView_;
  std::shared_ptr<UILabel> otherTextView_;
  std::shared_ptr<UIStackView> contentActiveView_;
  std::shared_ptr<UIView> disclosureView_;
  Constraints fieldsEmptyConstraints_;
  Constraints fieldsValueConstraints_;
};
