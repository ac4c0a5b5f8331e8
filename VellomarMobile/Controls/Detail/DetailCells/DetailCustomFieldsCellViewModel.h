#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

class URL;

// One custom field: its name (as the service sends it) and its value text,
// with the web link found in the value when it was made.
class DetailCustomFieldViewModel : public DetailCellViewModel {
 public:
  DetailCustomFieldViewModel(ItemDependencies dependencies, std::string title, std::string text);

  Published<std::string> title;
  Published<std::string> text;
  // Whether the value held a link when the field was made.
  bool isURL = false;
  // The last link in the value when the field was made (a later change of
  // `text` keeps it); none without one.
  const URL* url() const { return url_.get(); }

  // Opens the link when it is an http or https address; nothing otherwise.
  void openLink() const;

 private:
  // Behind a pointer, so that the cards' header reads no URL.
  std::shared_ptr<const URL> url_;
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
