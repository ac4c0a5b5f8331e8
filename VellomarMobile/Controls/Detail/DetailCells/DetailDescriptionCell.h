#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCell.h"

// What a description card shows: a record's summary or a job's compliance
// details (each opens in full when the row is selected, so a chevron shows),
// or a text that opens nothing.
enum class DetailDescriptionItemType { none, summary, compliance };

class DetailDescriptionCellViewModel;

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

class DetailDescriptionCellViewModel
    : public DetailCellViewModel,
      public DetailCellBinding<DetailDescriptionCellViewModel, DetailDescriptionCell> {
 public:
  DetailDescriptionCellViewModel(ItemDependencies dependencies, std::string placeholder,
                                 std::string text, DetailDescriptionItemType type);
  static std::shared_ptr<DetailDescriptionCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                  std::string_view placeholderKey,
                                                                  DetailDescriptionItemType type,
                                                                  std::string text = "");

  Published<std::string> placeholder;
  // An HTML fragment; empty: no description.
  Published<std::string> text;
  Published<DetailDescriptionItemType> type;

  bool isNotDetailCell() const { return type.get() == DetailDescriptionItemType::none; }
};
