#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCellViewModel.h"

// A record's custom fields summed up: the title, and at the trailing edge
// the localised count of the fields before a chevron, or the placeholder
// (and no chevron) when the record has none. The fields themselves show on
// the custom-fields screen the row opens.
class DetailCustomFieldsCell : public DetailCell<DetailCustomFieldsCellViewModel> {
  UI_TYPE_NAME(DetailCustomFieldsCell)

 public:
  explicit DetailCustomFieldsCell(CellStyle style = CellStyle::defaultStyle,
                                  std::optional<std::string> reuseIdentifier = std::nullopt);

  void bind(std::shared_ptr<DetailCustomFieldsCellViewModel> model,
            HeightChanged heightChanged) override;

  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& placeholderView() const { return placeholderView_; }
  const std::shared_ptr<UILabel>& fieldsView() const { return fieldsView_; }
  const std::shared_ptr<UIView>& disclosureView() const { return disclosureView_; }
  const Constraints& fieldsEmptyConstraints() const { return fieldsEmptyConstraints_; }
  const Constraints& fieldsValueConstraints() const { return fieldsValueConstraints_; }

 private:
  std::shared_ptr<UIView> cardView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> placeholderView_;
  std::shared_ptr<UILabel> fieldsView_;
  std::shared_ptr<UIView> disclosureView_;
  Constraints fieldsEmptyConstraints_;
  Constraints fieldsValueConstraints_;
};
