#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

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

class DetailCustomFieldsCellViewModel : public DetailCellViewModel,
                                        public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  DetailCustomFieldsCellViewModel(ItemDependencies dependencies, std::string title,
                                  std::string placeholder);
  static std::shared_ptr<DetailCustomFieldsCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                   std::string_view titleKey,
                                                                   std::string_view placeholderKey);

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<std::vector<std::shared_ptr<DetailCustomFieldViewModel>>> fields{this, {}};
};
