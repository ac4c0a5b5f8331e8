#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

// What a description card shows: a record's summary or a job's compliance
// details (each opens in full when the row is selected, so a chevron shows),
// or a text that opens nothing.
enum class DetailDescriptionItemType { none, summary, compliance };

class DetailDescriptionCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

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
