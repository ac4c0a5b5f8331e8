/*
 * Turns text keys and an item type into makers, each pairing a builder call with an optional row
 * target, which the table in RecordDetailHome runs to create its empty cards. The makers taking
 * DetailCardKeys forward to the ones taking separate keys, or name the builder call themselves,
 * and the detailCard functions turn record values into card text. A maker only describes a card:
 * nothing is built until it is called with a builder, and the text arrives later, when a record is
 * filled in.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeServices.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(std::string placeholderKey,
                                                                DetailDescriptionItemType type) {
  // Only the summary and compliance types get a target here. RecordDetailHome::routes() skips a
  // card without one, so for another type opens(state) alone adds no route; the overload of opens
  // that takes a target has to be used.
  std::optional<DetailHomeRowTarget> target;
  if (type == DetailDescriptionItemType::summary) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::summary);
  } else if (type == DetailDescriptionItemType::compliance) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::compliance);
  }
  // The closure owns its copy of the key and passes it on without moving from it, because the
  // maker stays in the tab's static table and runs again for each new set of cards.
  return {[placeholderKey = std::move(placeholderKey), type](DetailCellViewModelBuilder& builder) {
            return builder.createDetailDescriptionCellViewModel(placeholderKey, type);
          },
          target};
}

DetailCardMaker<DetailTextCellViewModel> textCard(std::string titleKey, std::string placeholderKey,
                                                  DetailTextItemType type) {
  // The target is derived from the same type the builder receives, so the row's identity and the
  // card's kind cannot drift apart.
  return madeBy(DetailHomeRowTarget::textOf(type),
                &DetailCellViewModelBuilder::createDetailTextCellViewModel, std::move(titleKey),
                std::move(placeholderKey), type);
}

DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(std::string titleKey,
                                                              std::string placeholderKey,
                                                              DetailActiveItemType type) {
  return madeBy(DetailHomeRowTarget::listOf(type),
                &DetailCellViewModelBuilder::createDetailActiveItemCellViewModel,
                std::move(titleKey), std::move(placeholderKey), type);
}

DetailCardMaker<DetailItemCellViewModel> itemCard(std::string titleKey,
                                                  std::string placeholderKey) {
  // An item card has no type to derive a target from, so a tap opens a screen of the tab only if
  // the table supplies a target through opens.
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailItemCellViewModel,
                std::move(titleKey), std::move(placeholderKey));
}

DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(std::string titleKey,
                                                          std::string placeholderKey,
                                                          DetailWrappingItemType type) {
  // A company card gets a target; an address card stays without one and so yields no route by
  // default.
  std::optional<DetailHomeRowTarget> target;
  if (type == DetailWrappingItemType::company) {
    target = DetailHomeRowTarget::of(DetailHomeRowTarget::Kind::company);
  }
  return madeBy(target, &DetailCellViewModelBuilder::createDetailWrappingCellViewModel,
                std::move(titleKey), std::move(placeholderKey), type);
}

// An empty keyName gives the keys shared between kinds: "" and "mobile" make
// "detailview-detail-mobile-title" and "detailview-detail-mobile-placeholder", while "job" would
// put "job" directly in front, with no separator. The results must match the localization keys
// exactly.
DetailCardKeys detailCardKeys(std::string_view keyName, std::string_view card) {
  const std::string stem = std::string(keyName) + "detailview-detail-" + std::string(card);
  return {stem + "-title", stem + "-placeholder"};
}

// Follows the same prefix rule with a single key: "" and "folders" give
// "detailview-section-folders-title".
std::string detailSectionKey(std::string_view keyName, std::string_view section) {
  return std::string(keyName) + "detailview-section-" + std::string(section) + "-title";
}

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(const DetailCardKeys& keys,
                                                                DetailDescriptionItemType type) {
  // A description card takes no title, so keys.title goes unused.
  return descriptionCard(keys.placeholder, type);
}

DetailCardMaker<DetailTextCellViewModel> textCard(const DetailCardKeys& keys,
                                                  DetailTextItemType type) {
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
  return descriptionCard(keys, DetailDescriptionItemType::summary);
}

// The mobile and phone cards both use this maker, so they share one item type and differ only in
// their keys and in the record field that fills them.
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
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailSocialMediaCellViewModel,
                keys.title, keys.placeholder);
}

DetailCardMaker<DetailRecruitersCellViewModel> recruitersCardMaker(const DetailCardKeys& keys) {
  return madeBy(std::nullopt, &DetailCellViewModelBuilder::createDetailRecruitersCellViewModel,
                keys.title, keys.placeholder);
}

std::string detailCardDate(const std::optional<Date>& date) {
  // The date is tested before it is dereferenced; an empty optional gives empty text.
  return date ? Formatting::mediumDateTimeDateOnlyFormatter()->string(*date) : "";
}

std::string detailCardCurrencyName(std::string_view code, std::string_view defaultCode) {
  return Formatting::currencyFullName(code, defaultCode).value_or("");
}

std::string detailCardPersonName(const std::string& givenName, const std::string& familyName) {
  // A local type offering the two accessors lets bare strings go through the same name formatting
  // as a record. The initializer below is positional, so the given name must stay the first
  // member.
  struct Person {
    std::string given;
    std::string family;
    std::string givenName() const { return given; }
    std::string familyName() const { return family; }
  };
  return Formattable::fullName(Person{givenName, familyName});
}

// Made here rather than beside the facade's calls (RecordDetailHomeServices.cpp),
// whose source does not read the record screen's view model.
void RecordDetailHomeServices::updateRecordScreenHeader(
    const std::shared_ptr<DetailPagesViewModel>& parent,
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>& key) {
  // A parent that is null or not a record screen makes the cast null, and the call then does
  // nothing.
  if (const auto screen = std::dynamic_pointer_cast<RecordDetailViewModel>(parent)) {
    screen->updateHeaderCardView(key);
  }
}
