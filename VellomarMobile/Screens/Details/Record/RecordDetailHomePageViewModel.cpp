/*
 * Holds the state behind a Details tab: it starts loads, lays the kind's cards out as sections,
 * and turns taps into calls, links or child screens. `search` drops the running load and asks the
 * kind for a new one, whose handlers are in the header's `loadDetail`; `updateState` publishes
 * whatever `sections()` gives at that moment. A tapped card travels from `selectedItem` through
 * `rowTarget`, which decides from the card's contents, to the kind's `open`. `didInit` must come
 * first, as it makes the title slots and the tap subscription.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Shared/Owner.h"
#include "VellomarMobile/Models/Shared/Recruiter.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeServices.h"

// This work cannot be in the constructor: `sharedAs` needs the tab to be owned by a shared_ptr
// already, and `updateState` calls the pure virtual `sections`, which the concrete class supplies.
void RecordDetailHomePageViewModel::didInit() {
  DetailPageViewModel::didInit();
  auto leading = leadingTitleTexts.get();
  auto trailing = trailingTitleTexts.get();
  // Each section gets an empty slot after the titles already there: with none there and a
  // `sectionCount_` of 4, indexes 0 to 3 exist before `updateState` writes titles by index.
  leading.resize(leading.size() + sectionCount_);
  trailing.resize(trailing.size() + sectionCount_);
  leadingTitleTexts = leading;
  trailingTitleTexts = trailing;
  bindSelectedItem();
  updateState();
}

// MARK: Facade

APIController& RecordDetailHomePageViewModel::api() const {
  return RecordDetailHomeServices::apiController(dependencies_.get<HasAPIController>());
}

std::optional<CurrentUser> RecordDetailHomePageViewModel::signedInUser() const {
  return RecordDetailHomeServices::signedInUser(dependencies_.get<HasAPIController>());
}

std::optional<std::string> RecordDetailHomePageViewModel::signedInCurrencyCode() const {
  const auto user = signedInUser();
  if (!user) return std::nullopt;
  return user->user.currencyCode;
}

std::optional<RecordDetailHomePageViewModel::SignedInUserLists>
RecordDetailHomePageViewModel::signedInUserLists() const {
  auto user = signedInUser();
  if (!user) return std::nullopt;
  return SignedInUserLists{.currencyCode = std::move(user->user.currencyCode),
                           .workflows = std::move(user->workflows),
                           .workTypes = std::move(user->workTypes)};
}

std::string RecordDetailHomePageViewModel::ownerName(const std::optional<Owner>& owner) {
  return owner ? Formattable::fullName(*owner) : "";
}

void RecordDetailHomePageViewModel::fillRecruiters(
    DetailRecruitersCellViewModel& card, const std::optional<std::vector<Recruiter>>& recruiters) {
  // No list leaves the card as it is; an empty list does not, and sets avatars made from no
  // configurations.
  if (!recruiters) return;
  std::vector<AvatarConfiguration> configurations;
  for (const auto& recruiter : *recruiters) {
    configurations.push_back(AvatarConfiguration{.url = recruiter.avatarUrl,
                                                 .initials = Formattable::initials(recruiter)});
  }
  card.recruiters =
      viewModelBuilderAs<AvatarViewModelBuilder>()->createMultiAvatarViewModel(configurations);
}

void RecordDetailHomePageViewModel::appendFolders(
    std::vector<std::shared_ptr<DetailTextCellViewModel>>& cards,
    const std::optional<std::vector<Folder>>& folders) {
  auto added =
      viewModelBuilderAs<DetailCellViewModelBuilder>()->createDetailFoldersViewModel(folders);
  // Earlier cards stay and keep their place in front, so a caller that wants a fresh set must pass
  // an empty vector.
  cards.insert(cards.end(), added.begin(), added.end());
}

std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>>
RecordDetailHomePageViewModel::customFieldsCards(
    const std::optional<std::vector<CustomField>>& fields) {
  return viewModelBuilderAs<DetailCellViewModelBuilder>()->createDetailCustomFieldsViewModel(
      fields);
}

// MARK: Loading

void RecordDetailHomePageViewModel::search(bool isRefresh) {
  // The order matters: cancelling after the request would drop the new load's own subscription.
  cancelSearch();
  requestDetail(isRefresh);
}

void RecordDetailHomePageViewModel::searchRefresh() {
  search(true);
}

void RecordDetailHomePageViewModel::cancelSearch() {
  if (searchesInProgress_.empty()) return;
  dataSubscriptions.removeAll();
  // The ids are cleared here because a cancelled load no longer reaches the completion handler
  // that erases its own. For record 42 the list goes from [42] to empty, and the next request
  // makes it [42] again.
  searchesInProgress_.clear();
}

void RecordDetailHomePageViewModel::updateState() {
  std::vector<DetailHomeSearchState::SearchResultSection> shown;
  std::int64_t sectionIndex = 0;
  std::int64_t rows = 0;
  for (auto& section : sections()) {
    // Skipped sections take no index, so titles and shown sections stay aligned. With 2, 0 and 3
    // rows, the first and third sections are shown under titles 0 and 1, and `rows` ends at 5.
    if (section.rows.empty()) continue;
    const std::string title = Translatable::localized(section.titleKey);
    const auto total = static_cast<std::int64_t>(section.rows.size());
    rows += total;
    shown.push_back(DetailHomeSearchState::SearchResultSection{title, std::move(section.rows),
                                                               title, false, total});
    updateLeadingTitleText(title, sectionIndex);
    ++sectionIndex;
  }
  searchState = DetailHomeSearchState::found{
      DetailHomeSearchState::SearchResult{std::move(shown), DetailHomePageFilter{}, 0, rows}};
}

// MARK: Taps

void RecordDetailHomePageViewModel::bindTextTap(DetailActiveItemCellViewModel& card) {
  // A strong capture would let a card that the tab holds keep the tab alive; with the tab gone a
  // tap does nothing.
  std::weak_ptr<RecordDetailHomePageViewModel> weak = sharedAs<RecordDetailHomePageViewModel>();
  card.activeTextTapped = [weak](DetailActiveItemType type, const std::string& value) {
    if (auto self = weak.lock()) self->handleActionTapItem(type, value);
  };
}

void RecordDetailHomePageViewModel::bindTextTap(DetailWrappingCellViewModel& card) {
  // Other kinds of wrapping card keep the handler they have. The address handler needs nothing
  // from the tab, so it captures nothing.
  if (card.type.get() != DetailWrappingItemType::address) return;
  card.activeTextTapped = [](DetailWrappingItemType, const std::string& value) {
    String::openAddress(value);
  };
}

void RecordDetailHomePageViewModel::handleActionTapItem(DetailActiveItemType type,
                                                        const std::string& value) {
  switch (type) {
    case DetailActiveItemType::call:
      tapItemCall(value);
      break;
    case DetailActiveItemType::email:
      tapItemEmail(value);
      break;
    case DetailActiveItemType::link:
      String::openLink(value);
      break;
  }
}

std::function<void(const std::shared_ptr<DetailCellViewModelContainer>&)>
RecordDetailHomePageViewModel::itemSelector() {
  return itemSelectedAction<DetailCellViewModelContainer>();
}

void RecordDetailHomePageViewModel::bindSelectedItem() {
  std::weak_ptr<RecordDetailHomePageViewModel> weak = sharedAs<RecordDetailHomePageViewModel>();
  // Stored apart from `dataSubscriptions`, which `cancelSearch` empties: kept in that set, the
  // first cancelled load would also end the handling of taps.
  selectedItem.publisher()
      .receive(viewModelQueue())
      .sink([weak](const DetailPageSelectedItem& selection) {
        auto self = weak.lock();
        if (!self || !selection.item) return;
        self->selected(*selection.item);
      })
      .store(notifierSubscriptions);
}

namespace {

// What a tapped card may open, before the tab's own rules: nothing for a
// card with nothing to show.
std::optional<DetailHomeRowTarget> rowTarget(const DetailCellViewModelContainer& container) {
  using Kind = DetailHomeRowTarget::Kind;
  // The branch is chosen at compile time from the card's class. A class no branch names, or a
  // description that is neither summary nor compliance, falls through to the final nullopt.
  return std::visit(
      [](const auto& card) -> std::optional<DetailHomeRowTarget> {
        using Card = typename std::decay_t<decltype(card)>::element_type;
        if constexpr (std::is_same_v<Card, DetailDescriptionCellViewModel>) {
          if (card->text.get().empty()) return std::nullopt;
          if (card->type.get() == DetailDescriptionItemType::summary)
            return DetailHomeRowTarget{Kind::summary};
          if (card->type.get() == DetailDescriptionItemType::compliance)
            return DetailHomeRowTarget{Kind::compliance};
        } else if constexpr (std::is_same_v<Card, DetailActiveItemCellViewModel>) {
          // Both parts are needed: `text` is the entry on the card and `other` the further ones,
          // so a card with a single e-mail address opens no list screen.
          if (!card->text.get().empty() && !card->other.get().empty())
            return DetailHomeRowTarget{.kind = Kind::activeList, .active = card->type.get()};
        } else if constexpr (std::is_same_v<Card, DetailTextCellViewModel>) {
          // The card's type goes along in the target, so the routes can tell one text card from
          // another.
          if (!card->text.get().empty())
            return DetailHomeRowTarget{.kind = Kind::text, .text = card->type.get()};
        } else if constexpr (std::is_same_v<Card, DetailWrappingCellViewModel>) {
          if (!card->text.get().empty() && card->type.get() == DetailWrappingItemType::company)
            return DetailHomeRowTarget{Kind::company};
        } else if constexpr (std::is_same_v<Card, DetailCustomFieldsCellViewModel>) {
          if (!card->fields.get().empty()) return DetailHomeRowTarget{Kind::otherDetails};
        }
        return std::nullopt;
      },
      container.cellType);
}

}  // namespace

void RecordDetailHomePageViewModel::selected(const DetailPageItemViewModel& item) {
  const auto* container = dynamic_cast<const DetailCellViewModelContainer*>(&item);
  if (!container) return;
  const auto target = rowTarget(*container);
  // A card with nothing behind it on this record's tab opens nothing.
  if (target) open(*target);
}

// MARK: Secondary screens

std::shared_ptr<DetailSummaryViewModel>
RecordDetailHomePageViewModel::createDetailSummaryViewModel() {
  // Read when the screen is made, so it shows the card's present text. The kind's `sharedCards`
  // must supply `summary`, which is used without a null test.
  const SharedCards cards = sharedCards();
  // Called directly, as the title comes before the subtitle here, while `secondaryScreen` passes
  // the subtitle first.
  return viewModelBuilderAs<DetailSecondaryViewModelBuilder>()->createDetailSummaryViewModel(
      Translatable::localized(cards.summaryTitleKey), subtitle(), cards.summary->text.get(),
      searchItem_, floatingActionItems.get(), sharedAs<PresentingViewModel>());
}

std::shared_ptr<DetailEmailViewModel> RecordDetailHomePageViewModel::createDetailEmailViewModel() {
  const SharedCards cards = sharedCards();
  if (!cards.email) return nullptr;
  // Becomes a builder call with the subtitle, section title, first entry, other entries, summary,
  // floating actions and this tab, in that order.
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailEmailViewModel,
                         Translatable::localized(cards.emailSectionTitleKey),
                         cards.email->text.get(), cards.email->other.get());
}

std::shared_ptr<DetailCustomFieldsViewModel>
RecordDetailHomePageViewModel::createDetailOtherViewModel() {
  const SharedCards cards = sharedCards();
  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
  // Just the first card is read, as the custom fields share one; without a card the screen is made
  // with an empty list.
  if (!cards.customFields.empty()) fields = cards.customFields.front()->fields.get();
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailCustomFieldsViewModel,
                         Translatable::localized(cards.otherSectionTitleKey), std::move(fields));
}

std::shared_ptr<DetailFolderViewModel>
RecordDetailHomePageViewModel::createDetailFolderViewModel() {
  return secondaryScreen(&DetailSecondaryViewModelBuilder::createDetailFolderViewModel);
}
