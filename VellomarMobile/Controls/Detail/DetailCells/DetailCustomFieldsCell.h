#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"

class DetailCustomFieldsCellViewModel;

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

// One custom field: its name (as the service sends it) and its value text,
// with the web link found in the value when it was made.
class DetailCustomFieldViewModel : public DetailCellViewModel {
 public:
  DetailCustomFieldViewModel(ItemDependencies dependencies, std::string title, std::string text);

  Published<std::string> title;
  Published<std::string> text;
  // The last link in the value when the field was made (a later change of
  // `text` keeps it).
  std::optional<URL> url;
  bool isURL = false;

  // Opens the link when it is an http or https address; nothing otherwise.
  void openLink() const;
};

class DetailCustomFieldsCellViewModel
    : public DetailCellViewModel,
      public DetailCellBinding<DetailCustomFieldsCellViewModel, DetailCustomFieldsCell> {
 public:
  DetailCustomFieldsCellViewModel(ItemDependencies dependencies, std::string title,
                                  std::string placeholder);
  static std::shared_ptr<DetailCustomFieldsCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                   std::string_view titleKey,
                                                                   std::string_view placeholderKey);

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<std::vector<std::shared_ptr<DetailCustomFieldViewModel>>> fields{this, {}};
};
