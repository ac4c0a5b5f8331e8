#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

// What a wrapping card shows: an address (in the action colour, tappable),
// a linked company (with a chevron) or a plain text.
enum class DetailWrappingItemType { none, address, company };

class DetailWrappingCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  using ActiveTextTapped = std::function<void(DetailWrappingItemType, const std::string&)>;

  DetailWrappingCellViewModel(ItemDependencies dependencies, std::string title,
                              std::string placeholder, std::string text,
                              DetailWrappingItemType type);
  static std::shared_ptr<DetailWrappingCellViewModel> fromKeys(ItemDependencies dependencies,
                                                               std::string_view titleKey,
                                                               std::string_view placeholderKey,
                                                               DetailWrappingItemType type,
                                                               std::string text = "");

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<DetailWrappingItemType> type;
  Published<std::string> text;
  // Told the kind and the value when an address is tapped.
  ActiveTextTapped activeTextTapped;

  // Not a card that leads to another record (no chevron).
  bool isNotDetailCell() const { return type.get() != DetailWrappingItemType::company; }
  // The value takes taps (an address).
  bool isActiveText() const { return type.get() == DetailWrappingItemType::address; }

  void didTapActiveText() const;
};
