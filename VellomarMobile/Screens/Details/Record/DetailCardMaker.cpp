/*
 * Builds recipes for single detail cards: each pairs a deferred builder call with an optional tap
 * target, and no card exists until the recipe's function is run with a builder. The overloads that
 * take DetailCardKeys unpack the pair and forward to those that take strings. The named makers at
 * the end either fix the kind or call madeBy directly. A recipe holds its own copies of the keys,
 * so it may outlive the strings it was made from.
 */
#include "VellomarMobile/Screens/Details/Record/DetailCardMaker.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(std::string placeholderKey,
                                                                DetailDescriptionItemType type) {
  // Stays empty for any kind other than the two below, so a tap on such a card has nothing to
  // open.
  std::optional<DetailHomeRowTarget> target;
  if (type == DetailDescriptionItemType::summary) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::summary);
  } else if (type == DetailDescriptionItemType::compliance) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::compliance);
  }
  // The lambda owns the key and only reads it, so one recipe can be run repeatedly, with a fresh
  // builder call each time.
  return {[placeholderKey = std::move(placeholderKey), type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailDescriptionCellViewModel(placeholderKey, type);
          },
          target};
}

DetailCardMaker<DetailTextCellViewModel> textCard(std::string titleKey, std::string placeholderKey,
                                                  DetailTextItemType type) {
  // Unlike a description card, a text card gets a target whatever its kind: folder gives
  // Kind::text with text set to folder, which equals DetailHomeRowTarget::folder().
  return madeBy(DetailHomeRowTarget::textOf(type),
                &DetailCellViewModelBuilder::createDetailTextCellViewModel, std::move(titleKey),
                std::move(placeholderKey), type);
}

DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(std::string titleKey,
                                                              std::string placeholderKey,
                                                              DetailActiveItemType type) {
  // The target names the list of this kind, so email gives the same value as
  // DetailHomeRowTarget::emailList(). Whether that list has further entries is not looked at here.
  return madeBy(DetailHomeRowTarget::listOf(type),
                &DetailCellViewModelBuilder::createDetailActiveItemCellViewModel,
                std::move(titleKey), std::move(placeholderKey), type);
}

DetailCardMaker<DetailItemCellViewModel> itemCard(std::string titleKey,
                                                  std::string placeholderKey) {
  // An item card has no kind to pass and no tap target.
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailItemCellViewModel,
                std::move(titleKey), std::move(placeholderKey));
}

DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(std::string titleKey,
                                                          std::string placeholderKey,
                                                          DetailWrappingItemType type) {
  // Only the company kind leads anywhere; an address card, for one, keeps the empty target.
  std::optional<DetailHomeRowTarget> target;
  if (type == DetailWrappingItemType::company) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::company);
  }
  return madeBy(target, &DetailCellViewModelBuilder::createDetailWrappingCellViewModel,
                std::move(titleKey), std::move(placeholderKey), type);
}

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(const DetailCardKeys& keys,
                                                                DetailDescriptionItemType type) {
  // A description card takes no title key, so keys.title goes unused.
  return descriptionCard(keys.placeholder, type);
}

DetailCardMaker<DetailTextCellViewModel> textCard(const DetailCardKeys& keys,
                                                  DetailTextItemType type) {
  // The keys are const here, so both strings are copied and the caller's pair stays intact.
  return textCard(keys.title, keys.placeholder, type);
}

DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(const DetailCardKeys& keys,
                                                              DetailActiveItemType type) {
  return activeItemCard(keys.title, keys.placeholder, type);
}

DetailCardMaker<DetailItemCellViewModel> itemCard(const DetailCardKeys& keys) {
  return itemCard(keys.title, keys.placeholder);
}

DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(const DetailCardKeys& keys,
                                                          DetailWrappingItemType type) {
  return wrappingCard(keys.title, keys.placeholder, type);
}

DetailCardMaker<DetailDescriptionCellViewModel> summaryCardMaker(const DetailCardKeys& keys) {
  // The summary kind also brings the summary target with it.
  return descriptionCard(keys, DetailDescriptionItemType::summary);
}

DetailCardMaker<DetailActiveItemCellViewModel> callCardMaker(const DetailCardKeys& keys) {
  return activeItemCard(keys, DetailActiveItemType::call);
}

DetailCardMaker<DetailActiveItemCellViewModel> emailCardMaker(const DetailCardKeys& keys) {
  return activeItemCard(keys, DetailActiveItemType::email);
}

DetailCardMaker<DetailWrappingCellViewModel> addressCardMaker(const DetailCardKeys& keys) {
  return wrappingCard(keys, DetailWrappingItemType::address);
}

DetailCardMaker<DetailSocialMediaCellViewModel> socialMediaCardMaker(const DetailCardKeys& keys) {
  // madeBy takes its keys by value, so these become std::string copies inside the recipe rather
  // than references to the caller's pair.
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailSocialMediaCellViewModel,
                keys.title, keys.placeholder);
}

DetailCardMaker<DetailRecruitersCellViewModel> recruitersCardMaker(const DetailCardKeys& keys) {
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailRecruitersCellViewModel,
                keys.title, keys.placeholder);
}
