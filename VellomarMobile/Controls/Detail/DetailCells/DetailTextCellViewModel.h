#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

// What a text card stands for, and so what a tap on it opens on the home
// page. Only `candidateMatches` changes the card's look (its value is a
// pill).
enum class DetailTextItemType {
  skills,
  locations,
  career,
  folder,
  candidate,
  contact,
  job,
  otherContacts,
  suitability,
  subsidiaries,
  companyterms,
  candidateMatches,
};

// The text card's state. Title and placeholder come localised; an empty
// `text` is no value; `textMore` is the optional second line.
class DetailTextCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  DetailTextCellViewModel(ItemDependencies dependencies, std::string title, std::string placeholder,
                          std::string text, std::string textMore, DetailTextItemType type);
  // The same from two translation keys.
  static std::shared_ptr<DetailTextCellViewModel> fromKeys(
      ItemDependencies dependencies, std::string_view titleKey, std::string_view placeholderKey,
      DetailTextItemType type, std::string text = "", std::string textMore = "");

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<DetailTextItemType> type;
  Published<std::string> text;
  Published<std::string> textMore;

  // The value is the localised "View" link to a secondary screen.
  bool isViewArrowField() const;
  bool isCandidateMatches() const { return type.get() == DetailTextItemType::candidateMatches; }
};
