#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"

// A list row of the paged-screen tests: a text, 40 points high.
class TextRowItem : public DetailPageItemViewModel, public TableViewCellConfiguring {
 public:
  TextRowItem(ItemDependencies dependencies, std::string text, bool placeholder = false)
      : DetailPageItemViewModel(std::move(dependencies)), text(std::move(text)) {
    setIsPlaceholder(placeholder);
  }
  TableViewCellConfiguration configuration() const override;

  std::string text;
};

class TextRowCell : public TableViewCell<TextRowItem> {
  UI_TYPE_NAME(TextRowCell)

 public:
  TextRowCell(CellStyle style, const std::string& identifier) : TableViewCell(style, identifier) {
    const auto& content = contentView();
    addConstrainedSubviews(*content, {label});
    NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(content->topAnchor()),
        label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        label->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        label->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        label->heightAnchor().constraintEqualToConstant(40),
    });
  }

  void bind(std::shared_ptr<TextRowItem> model, HeightChanged heightChanged) override {
    TableViewCell::bind(model, heightChanged);
    label->setText(model->text);
    heightCallback = std::move(heightChanged);
  }
  std::vector<Redactable> redactables() const override { return {label}; }

  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  HeightChanged heightCallback;
};

inline TableViewCellConfiguration TextRowItem::configuration() const {
  return TableViewCellConfiguration::of<TextRowCell>();
}

using TextRowState = SearchState<int, ListItemRef<TextRowItem>, std::string>;
using TextRowDataSource = DetailPageDataSource<TextRowItem, std::string, int>;
