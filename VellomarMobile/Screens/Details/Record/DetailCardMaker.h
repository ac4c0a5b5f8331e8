/*
 * Describes a detail card before it exists, as a function that makes it and the target its tap
 * asks for. The card functions below choose the builder call, the keys and the target, most of
 * them through madeBy, which works out the card type from the builder call. Whoever holds the
 * recipe runs make with a builder and reads target separately; neither step triggers the other.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Screens/Details/Record/DetailCardKeys.h"
#include "VellomarMobile/Screens/Details/Record/DetailHomeRowTarget.h"

// A forward declaration is enough to name the builder in signatures. Code that calls madeBy with
// one of the builder's member functions needs the full class, since the call's result type is
// worked out there.
class DetailCellViewModelBuilder;
// A scoped enum declared without its values is already a complete type with int beneath it, so it
// can be passed by value here; naming a value needs the full definition.
enum class DetailDescriptionItemType;
enum class DetailWrappingItemType;

// How a single card is made empty (the builder call, with its keys and
// kind) and what a tap on it asks to open.
template <class Card>
struct DetailCardMaker {
  // Must hold a function before it is run: calling an empty std::function throws
  // std::bad_function_call.
  std::function<std::shared_ptr<Card>(DetailCellViewModelBuilder&)> make;
  // Empty when a tap has nothing to open.
  std::optional<DetailHomeRowTarget> target;
};

// A card that the builder's call `make` makes empty from `keys` (its
// title and placeholder keys, and its kind), opening `target` when tapped.
template <class Make, class... Keys>
auto madeBy(std::optional<DetailHomeRowTarget> target, Make make, Keys... keys) {
  using Card =
      typename std::invoke_result_t<Make, DetailCellViewModelBuilder&, Keys...>::element_type;
  // Card comes from the pointer the builder call returns: a call giving
  // std::shared_ptr<DetailTextCellViewModel> yields a DetailCardMaker<DetailTextCellViewModel>.
  // The keys are captured by copy, because the parameters are gone by the time the lambda runs.
  return DetailCardMaker<Card>{[make, keys...](DetailCellViewModelBuilder& builder) {
                                 // std::invoke lets make be a pointer to a builder member
                                 // function, called on builder. The captured keys are const here,
                                 // so the call must accept them by value or by const reference.
                                 return std::invoke(make, builder, keys...);
                               },
                               target};
}

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(std::string placeholderKey,
                                                                DetailDescriptionItemType type);
// Uses only the placeholder of the pair.
DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(const DetailCardKeys& keys,
                                                                DetailDescriptionItemType type);
DetailCardMaker<DetailTextCellViewModel> textCard(const DetailCardKeys& keys,
                                                  DetailTextItemType type);
DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(const DetailCardKeys& keys,
                                                              DetailActiveItemType type);
DetailCardMaker<DetailItemCellViewModel> itemCard(const DetailCardKeys& keys);
DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(const DetailCardKeys& keys,
                                                          DetailWrappingItemType type);
DetailCardMaker<DetailTextCellViewModel> textCard(std::string titleKey, std::string placeholderKey,
                                                  DetailTextItemType type);
DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(std::string titleKey,
                                                              std::string placeholderKey,
                                                              DetailActiveItemType type);
DetailCardMaker<DetailItemCellViewModel> itemCard(std::string titleKey, std::string placeholderKey);
DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(std::string titleKey,
                                                          std::string placeholderKey,
                                                          DetailWrappingItemType type);
// The summary's card, a number's, an e-mail address's and an address's.
DetailCardMaker<DetailDescriptionCellViewModel> summaryCardMaker(const DetailCardKeys& keys);
DetailCardMaker<DetailActiveItemCellViewModel> callCardMaker(const DetailCardKeys& keys);
DetailCardMaker<DetailActiveItemCellViewModel> emailCardMaker(const DetailCardKeys& keys);
DetailCardMaker<DetailWrappingCellViewModel> addressCardMaker(const DetailCardKeys& keys);
// This card and the recruiters' card below have no kind and no tap target.
DetailCardMaker<DetailSocialMediaCellViewModel> socialMediaCardMaker(const DetailCardKeys& keys);
DetailCardMaker<DetailRecruitersCellViewModel> recruitersCardMaker(const DetailCardKeys& keys);
