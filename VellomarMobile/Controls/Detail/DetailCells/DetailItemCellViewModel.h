/*
 * Holds the strings of a title-and-value card and names the cell that draws them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"

class DetailItemCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  DetailItemCellViewModel(ItemDependencies dependencies, std::string title, std::string placeholder,
                          std::string text = "");
  // Takes keys where the constructor takes finished strings; both are string-like, so a mix-up
  // compiles.
  static std::shared_ptr<DetailItemCellViewModel> fromKeys(ItemDependencies dependencies,
                                                           std::string_view titleKey,
                                                           std::string_view placeholderKey,
                                                           std::string text = "");

  Published<std::string> title;
  Published<std::string> placeholder;
  // Empty when the creator passes no value.
  Published<std::string> text;
};
