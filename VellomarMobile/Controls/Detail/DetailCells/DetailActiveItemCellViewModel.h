#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

// What an active card's value is: a phone number, an e-mail address or a
// web address. It picks the text of the "other" line only.
enum class DetailActiveItemType { call, email, link };

// The active card's state; `other` holds the further values of the kind
// (only their number reaches the card).
class DetailActiveItemCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  using ActiveTextTapped = std::function<void(DetailActiveItemType, const std::string&)>;

  DetailActiveItemCellViewModel(ItemDependencies dependencies, std::string title,
                                std::string placeholder, std::string text,
                                DetailActiveItemType type);
  static std::shared_ptr<DetailActiveItemCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                 std::string_view titleKey,
                                                                 std::string_view placeholderKey,
                                                                 DetailActiveItemType type,
                                                                 std::string text = "");

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<DetailActiveItemType> type;
  Published<std::string> text;
  Published<std::vector<std::string>> other{this, {}};
  // Told the kind and the value when the value is tapped; set by the owner.
  ActiveTextTapped activeTextTapped;

  // Hands the current kind and value to `activeTextTapped`; nothing for an
  // empty value or without a callback.
  void didTapActiveText() const;
  // The "other" line: the fax title for a number, "+N more" for e-mail
  // addresses, nothing for a link.
  std::string updateTextOther() const;
};
