#pragma once

#include <cstddef>
#include <memory>
#include <variant>

#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

// One card of a record's Details tab as a row of the list page: the card's
// view model with its kind, naming the card's cell class and binding it.
//
// A home page keeps its card view models and wraps them in new containers
// for every list state it publishes. Each container is a row of its own:
// its identity (and hash) is its own `id`, never the card it wraps, so two
// containers are never the same row, and a new state replaces every card
// row; the list binds each card again and it shows its view model's
// current values. (A container still finds itself in the state that holds
// it.) Containers are not compared by content: `==` is false for any two.
class DetailCellViewModelContainer : public DetailPageItemViewModel,
                                     public TableViewCellConfiguring {
 public:
  using CellType = std::variant<
      std::shared_ptr<DetailDescriptionCellViewModel>, std::shared_ptr<DetailTextCellViewModel>,
      std::shared_ptr<DetailActiveItemCellViewModel>, std::shared_ptr<DetailItemCellViewModel>,
      std::shared_ptr<DetailWrappingCellViewModel>, std::shared_ptr<DetailSocialMediaCellViewModel>,
      std::shared_ptr<DetailRecruitersCellViewModel>,
      std::shared_ptr<DetailCustomFieldsCellViewModel>>;

  // The card must not be null.
  explicit DetailCellViewModelContainer(CellType cellType);

  static std::shared_ptr<DetailCellViewModelContainer> descriptionCell(
      std::shared_ptr<DetailDescriptionCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> textCell(
      std::shared_ptr<DetailTextCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> activeItemCell(
      std::shared_ptr<DetailActiveItemCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> itemCell(
      std::shared_ptr<DetailItemCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> wrappingCell(
      std::shared_ptr<DetailWrappingCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> socialMediaCell(
      std::shared_ptr<DetailSocialMediaCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> recruitersCell(
      std::shared_ptr<DetailRecruitersCellViewModel> card);
  static std::shared_ptr<DetailCellViewModelContainer> customFieldsCell(
      std::shared_ptr<DetailCustomFieldsCellViewModel> card);

  const UUID id;
  const CellType cellType;

  // The card's own: its cell class under the class name, bound to the card.
  TableViewCellConfiguration configuration() const override;
  std::size_t hashValue() const override;

  friend bool operator==(const DetailCellViewModelContainer&, const DetailCellViewModelContainer&) {
    return false;
  }
};
