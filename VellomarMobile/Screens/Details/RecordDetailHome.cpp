/*
 * Each function pairs a deferred builder call with an optional tap target. No card exists when a
 * maker is returned: one is created when `make` runs with a builder, as
 * RecordDetailHome::emptyCards does, while the target is copied into the card's table entry for
 * routes() to match with a screen.
 */
#include "VellomarMobile/Screens/Details/RecordDetailHome.h"

#include <utility>

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(std::string placeholderKey,
                                                                DetailDescriptionItemType type) {
  // Stays empty for types other than the two below; routes() then skips the card unless `opens`
  // supplies a target.
  std::optional<DetailHomeRowTarget> target;
  if (type == DetailDescriptionItemType::summary) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::summary);
  } else if (type == DetailDescriptionItemType::compliance) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::compliance);
  }
  // The closure owns its key, so the maker can outlive this call and run more than once.
  return {[placeholderKey = std::move(placeholderKey), type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailDescriptionCellViewModel(placeholderKey, type);
          },
          target};
}

// The target comes from `type` alone; a route still has to be set on the table entry before
// routes() lists the card.
DetailCardMaker<DetailTextCellViewModel> textCard(std::string titleKey, std::string placeholderKey,
                                                  DetailTextItemType type) {
  return {[titleKey = std::move(titleKey), placeholderKey = std::move(placeholderKey),
           type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailTextCellViewModel(titleKey, placeholderKey, type);
          },
          DetailHomeRowTarget::textOf(type)};
}

DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(std::string titleKey,
                                                              std::string placeholderKey,
                                                              DetailActiveItemType type) {
  return {[titleKey = std::move(titleKey), placeholderKey = std::move(placeholderKey),
           type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailActiveItemCellViewModel(titleKey, placeholderKey, type);
          },
          DetailHomeRowTarget::listOf(type)};
}

// Carries no target, so a card such as the owner's adds no route by default.
DetailCardMaker<DetailItemCellViewModel> itemCard(std::string titleKey,
                                                  std::string placeholderKey) {
  return {[titleKey = std::move(titleKey),
           placeholderKey = std::move(placeholderKey)](DetailCellViewModelBuilder& builder) {
            return builder.createDetailItemCellViewModel(titleKey, placeholderKey);
          },
          std::nullopt};
}

DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(std::string titleKey,
                                                          std::string placeholderKey,
                                                          DetailWrappingItemType type) {
  std::optional<DetailHomeRowTarget> target;
  // An address card, as addressCard makes it, fails this test and keeps an empty target.
  if (type == DetailWrappingItemType::company) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::company);
  }
  return {[titleKey = std::move(titleKey), placeholderKey = std::move(placeholderKey),
           type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailWrappingCellViewModel(titleKey, placeholderKey, type);
          },
          target};
}
