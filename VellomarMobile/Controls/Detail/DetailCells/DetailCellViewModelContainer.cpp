/*
 * Wraps a card view model of one of several kinds in a row object for the list page. The kind
 * lives in a variant, and std::visit reaches the card twice: during construction to take over its
 * dependencies, and later to ask it for its cell configuration. The row's identity comes from the
 * container's own id, so the card plays no part in it.
 */
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"

#include <functional>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailActiveItemCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailDescriptionCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailItemCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailRecruitersCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailSocialMediaCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCellViewModel.h"

namespace {

// Both visits compile for every alternative of CellType, so a new card kind must offer
// `dependencies` and configuration(). The pointer is dereferenced unchecked, which is why a card
// must not be null.
DetailPageItemViewModel::ItemDependencies cardDependencies(
    const DetailCellViewModelContainer::CellType& cellType) {
  return std::visit([](const auto& card) { return card->dependencies; }, cellType);
}

}  // namespace

// The base is initialised before the members, so the dependencies are read from the parameter
// while it still holds the card; only then is it moved into the member of the same name.
DetailCellViewModelContainer::DetailCellViewModelContainer(CellType cellType)
    : DetailPageItemViewModel(cardDependencies(cellType)), cellType(std::move(cellType)) {}

// In this and the other factories the pointer's static type selects the variant alternative, so no
// separate tag has to be kept in step with the card.
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::descriptionCell(
    std::shared_ptr<DetailDescriptionCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::textCell(
    std::shared_ptr<DetailTextCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::activeItemCell(
    std::shared_ptr<DetailActiveItemCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::itemCell(
    std::shared_ptr<DetailItemCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::wrappingCell(
    std::shared_ptr<DetailWrappingCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::socialMediaCell(
    std::shared_ptr<DetailSocialMediaCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::recruitersCell(
    std::shared_ptr<DetailRecruitersCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}
std::shared_ptr<DetailCellViewModelContainer> DetailCellViewModelContainer::customFieldsCell(
    std::shared_ptr<DetailCustomFieldsCellViewModel> card) {
  return std::make_shared<DetailCellViewModelContainer>(std::move(card));
}

// The closure in the returned configuration holds the card, not this container, so binding a row
// does not depend on the container's lifetime.
TableViewCellConfiguration DetailCellViewModelContainer::configuration() const {
  return std::visit([](const auto& card) { return card->configuration(); }, cellType);
}

// The id is const, so the hash stays the same for as long as the container sits in a hashed set.
// One card wrapped twice gives two rows with separate ids.
std::size_t DetailCellViewModelContainer::hashValue() const {
  return std::hash<UUID>{}(id);
}
