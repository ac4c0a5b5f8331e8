/*
 * Runs the searches of one page and keeps what it shows in a single searchState. New terms,
 * further pages and refreshes all go through the four-argument search(), which records the
 * requests in flight, and processResult() turns each answer into cards and appends it to the
 * state. An empty term or a failure leads back to the recent records. Card actions arrive through
 * cardHandler() and end in displayState or in the selector and action sheet controllers, whose
 * answers are matched to this page by screen id.
 */
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewModel.h"

#include <algorithm>
#include <any>
#include <iostream>
#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Application/ViewModel/TrackedRequest.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Networking/NetworkError.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewModel.h"

using VellomarAPI::SearchRecordType;

// The dependencies are passed to the base without a move because settings_ still reads them
// afterwards. Without a placeholder creator the page has no placeholder cards.
SearchesDetailPageViewModel::SearchesDetailPageViewModel(PageDependencies dependencies,
                                                         std::int64_t pageIndex,
                                                         RecentsLoader recentsLoader,
                                                         SearchPublisher searchPublisher,
                                                         CardPlaceholderCreator placeholderCreator)
    : DetailPageViewModel(dependencies, pageIndex, false,
                          [creator = std::move(placeholderCreator)](
                              std::int64_t id) -> std::shared_ptr<DetailPageItemViewModel> {
                            return creator ? creator(id) : nullptr;
                          }),
      recentsLoader_(std::move(recentsLoader)),
      searchPublisher_(std::move(searchPublisher)),
      settings_(dependencies) {}

SearchesDetailPageViewModel::~SearchesDetailPageViewModel() = default;

// The observers need a weak pointer to this object, which does not exist until a shared_ptr owns
// it, so they are set up here and not in the constructor.
void SearchesDetailPageViewModel::didInit() {
  DetailPageViewModel::didInit();
  std::weak_ptr<SearchesDetailPageViewModel> weak = sharedAs<SearchesDetailPageViewModel>();
  recentRecordsObservation_ = NotificationCenter::defaultCenter()->addObserver(
      updateRecentRecordsNotification, [weak](const Notification& notification) {
        if (auto self = weak.lock()) self->onUpdateRecentRecords(notification);
      });
  followLeadingTitle(searchState);
  bindSelectorSelectedOption();
  bindContactMethodChoice();
}

std::vector<std::string> SearchesDetailPageViewModel::resultsTitles() const {
  return {uppercased(SearchTypes::searchTitle(searchType(), false))};
}

std::string SearchesDetailPageViewModel::recentsTitle() const {
  return uppercased(SearchTypes::searchTitle(searchType(), true));
}

// MARK: Searching

void SearchesDetailPageViewModel::search(const std::string& term) {
  const auto state = searchState.get();
  // An empty term means going back to the recents. A running search is cancelled first, so that
  // its late result cannot replace them; recents already on show are not loaded again.
  if (term.empty()) {
    cancelSearch();
    if (!std::holds_alternative<SearchesSearchState::recent>(state.value)) loadRecents();
    return;
  }
  // A repeated term whose result is on show changes nothing, and a further page being loaded for
  // it goes on. While the first page is still being searched the state is not `found`, so the same
  // term cancels that request and starts again.
  if (std::holds_alternative<SearchesSearchState::found>(state.value) && state.filter() == term) {
    return;
  }
  cancelSearch();
  // Set before the request starts: a result delivered at once would otherwise be overwritten by
  // `searching`.
  searchState = SearchesSearchState::searching{};
  search(term, 0, recordsPerPage, false);
}

void SearchesDetailPageViewModel::prepareForSearch(const std::string& term) {
  const auto state = searchState.get();
  // An empty state is cleared whatever the new term is, so that its message does not stay up.
  if (state.isEmpty()) {
    searchState = SearchesSearchState::none{};
    return;
  }
  // With results for "java" on show, "jav" clears them, while "java" or an empty term leaves them.
  // A state without a filter differs from any term and is cleared as well.
  if (!term.empty() && state.filter() != term) searchState = SearchesSearchState::none{};
}

void SearchesDetailPageViewModel::cancelSearch() {
  // With no search in flight the data subscriptions are left as they are.
  if (searchesInProgress_.empty()) return;
  dataSubscriptions.removeAll();
  // A cancelled request no longer reaches the completion that erases its entry. An entry left
  // behind would make search() take the same request for a duplicate and never send it.
  searchesInProgress_.clear();
}

void SearchesDetailPageViewModel::search(const std::string& term, std::int64_t offset,
                                         std::int64_t limit, bool isRefresh) {
  // Term, offset and limit identify a request; isRefresh is not part of the key. A second refresh
  // of "java" at offset 0 is therefore dropped while the first one runs.
  const SearchParameters parameters{term, offset, limit};
  if (std::find(searchesInProgress_.begin(), searchesInProgress_.end(), parameters) !=
      searchesInProgress_.end()) {
    return;
  }
  if (!searchPublisher_) return;
  // Recorded before the request starts, so that a completion delivered at once finds the entry to
  // erase.
  searchesInProgress_.push_back(parameters);
  trackRequest<SearchesDetailPageViewModel, SearchRecordList, NetworkError>(
      *this, searchPublisher_(term, static_cast<int>(offset), static_cast<int>(limit), isRefresh),
      [term, isRefresh](SearchesDetailPageViewModel& self, const SearchRecordList& list) {
        self.processResult(term, list, isRefresh);
      },
      [parameters](SearchesDetailPageViewModel& self,
                   const Subscribers::Completion<NetworkError>& completion) {
        // The entry is erased after success and failure alike, so the same page can be asked for
        // again.
        if (completion.isFailure()) self.handleFailure(completion.error());
        std::erase(self.searchesInProgress_, parameters);
      });
}

void SearchesDetailPageViewModel::processResult(const std::string& term,
                                                const SearchRecordList& list, bool isRefresh) {
  // Passed on to each card, so that the builder can tell a page over all record types from a page
  // of one type.
  const bool isSearchAll = searchType() == SearchType::all;
  auto builder = viewModelBuilder();
  std::vector<ListItemRef<SearchesItemViewModel>> cards;
  std::int64_t dropped = 0;
  for (const auto& record : list.items) {
    // A hit of a kind this app does not know has no card: it is left out,
    // and the total counts it no more, so that the list does not wait for
    // rows that will never come.
    if (auto card = builder->createSearchesItemViewModel(record, isSearchAll, cardHandler())) {
      cards.emplace_back(std::move(card));
    } else {
      ++dropped;
    }
  }
  // If 20 hits arrive and 2 have no card, the page carries 18 records and dropped = 2. The total
  // stays as the service sent it, and the state corrects it by the dropped count.
  SearchesSearchState::Page page{.records = std::move(cards),
                                 .isRefresh = isRefresh,
                                 .filter = term,
                                 .offset = list.offset,
                                 .limit = list.limit,
                                 .total = list.total,
                                 .dropped = dropped};
  // Has to come before the append, which moves the page away.
  reportPagingFault(SearchesSearchState::pagingFault(page));
  searchState = searchState.get().append(std::move(page));
}

// This covers a failed further page or refresh too: the results shown so far give way to the
// recents.
void SearchesDetailPageViewModel::handleFailure(const NetworkError& error) {
  reportAnyError(error);
  loadRecents();
}

void SearchesDetailPageViewModel::searchNext() {
  const auto state = searchState.get();
  // The table may call this repeatedly near its end. Once everything is loaded nothing is sent,
  // and while a page is on its way the same offset is asked for again and dropped as a duplicate
  // by search().
  if (state.finishedLoading()) return;
  const auto filter = state.filter();
  // A state without a term, such as the recents, has no further pages.
  if (!filter) return;
  search(*filter, state.nextOffset(), recordsPerPage, false);
}

void SearchesDetailPageViewModel::searchRefresh() {
  const auto filter = searchState.get().filter();
  if (!filter) {
    // No request will run and end the refresh, so it has to be ended here.
    updateRefreshing(false);
    return;
  }
  // A refresh starts over at offset 0 and asks for one page, however many were loaded before.
  search(*filter, 0, recordsPerPage, true);
}

void SearchesDetailPageViewModel::loadRecents() {
  std::vector<ListItemRef<SearchesItemViewModel>> cards;
  if (recentsLoader_) {
    for (auto& card : recentsLoader_()) {
      // Null cards from the loader are skipped, so the handler can be set without a further check.
      if (!card) continue;
      // Cards from the loader get this page's handler here, whereas result cards receive it from
      // the builder.
      card->cardAction = cardHandler();
      cards.emplace_back(std::move(card));
    }
  }
  // Published even when there are no cards or no loader: an empty `recent` state is what brings up
  // the view for missing recents.
  searchState = SearchesSearchState::recent{std::move(cards)};
}

void SearchesDetailPageViewModel::onUpdateRecentRecords(const Notification& notification) {
  // While results are on show the change can be ignored, because search() loads the recents anew
  // when the term becomes empty.
  if (!std::holds_alternative<SearchesSearchState::recent>(searchState.get().value)) return;
  // The pointer form of any_cast gives null for an object of another type, where the value form
  // would throw.
  const auto* kind = std::any_cast<SearchRecordType>(&notification.object);
  if (!kind) return;
  // A changed job record reloads the page for jobs and the page for all types; the other pages
  // keep their cards.
  if (searchType() == SearchType::all || searchType() == SearchTypes::searchType(*kind)) {
    loadRecents();
  }
}

void SearchesDetailPageViewModel::childViewModelDidDismiss(DismissMode mode) {
  DetailPageViewModel::childViewModelDidDismiss(mode);
  // Clearing the state makes the controller close the child. It also lets the same card open the
  // same screen again, since the controller skips a state equal to the last one.
  displayState = std::nullopt;
}

// MARK: Card actions

SearchesCardAction SearchesDetailPageViewModel::cardHandler() {
  // The cards live in searchState, which this object owns, so a strong pointer in their handler
  // would form a cycle. An action that arrives after the page is gone does nothing.
  std::weak_ptr<SearchesDetailPageViewModel> weak = sharedAs<SearchesDetailPageViewModel>();
  return [weak](CardMenuActionIndex index, const Card& card) {
    if (auto self = weak.lock()) self->handleCardAction(index, card);
  };
}

void SearchesDetailPageViewModel::handleCardAction(CardMenuActionIndex index, const Card& card) {
  if (!card) return;
  hideKeyboard();
  const SearchRecordType kind = card->entityType;
  switch (index) {
    case CardMenuActionIndex::first:
      if (kind == SearchRecordType::job) {
        std::cout << "New" << std::endl;
      } else {
        showContactMethods(*card);
      }
      break;
    case CardMenuActionIndex::second:
      if (kind == SearchRecordType::candidate) {
        // Stores the id and not the card; createDetailResumeViewModel() looks the card up when the
        // controller handles the state.
        displayState =
            SearchesDisplayState{SearchesDisplayState::isShowingDetailResume{card->id()}};
      } else {
        std::cout << "Add Note" << std::endl;
      }
      break;
    case CardMenuActionIndex::third:
      // Opens the selector and returns at once. The choice comes back through
      // bindSelectorSelectedOption(), which recognises it by the screen id passed here.
      selectorController()->chooseCardMenuAction(card->selectorName(), *card, index, screenId());
      break;
  }
}

void SearchesDetailPageViewModel::showContactMethods(const SearchesItemViewModel& card) {
  auto& settings = *settings_.get<HasSettingsController>().settingsController();
  // A preference that was never set, or that has no value, counts as `ask`, for calls and for
  // mail.
  const auto call = settings.value<ContactOption>(SettingsKey::callPreferences, ContactOption::ask)
                        .value_or(ContactOption::ask);
  const auto email =
      settings.value<ContactOption>(SettingsKey::emailPreferences, ContactOption::ask)
          .value_or(ContactOption::ask);
  // The item takes along the screen id, the numbers and the address. bindContactMethodChoice()
  // reads them from the item, so it does not need the card to be in the list still.
  actionSheetController()->show(ActionSheetOption{ActionSheetOption::contactMethod{
      std::make_shared<ContactMethodItem>(card.getContactMethodItem(screenId(), call, email))}});
}

// dropFirst() skips the choice the controller already holds at subscription, which was made before
// this page listened. The subscription is kept in notifierSubscriptions because cancelSearch()
// empties dataSubscriptions, and a new search must not end it.
void SearchesDetailPageViewModel::bindSelectorSelectedOption() {
  std::weak_ptr<SearchesDetailPageViewModel> weak = sharedAs<SearchesDetailPageViewModel>();
  selectorController()
      ->selectedOption.publisher()
      .dropFirst()
      .receive(viewModelQueue())
      .sink([weak](const std::optional<SelectorChoice>& choice) {
        auto self = weak.lock();
        if (!self || !choice) return;
        const auto* menu = std::get_if<SelectorChoice::cardMenuAction>(&choice->value);
        // The selector's choices can belong to another kind of menu or to another screen, so both
        // are checked before the page reacts.
        if (!menu || !menu->value || menu->value->screenId != self->screenId()) return;
        if (menu->value->menuAction == CardMenuAction::createTask) {
          self->displayState = SearchesDisplayState{
              SearchesDisplayState::isShowingCreateTask{menu->value->viewModelId}};
        }
      })
      .store(notifierSubscriptions);
}

// Works like bindSelectorSelectedOption(): the choice already held is skipped, and one with
// another screen id is ignored.
void SearchesDetailPageViewModel::bindContactMethodChoice() {
  std::weak_ptr<SearchesDetailPageViewModel> weak = sharedAs<SearchesDetailPageViewModel>();
  actionSheetController()
      ->actionSheetChoice.publisher()
      .dropFirst()
      .receive(viewModelQueue())
      .sink([weak](const std::optional<ActionSheetChoice>& choice) {
        auto self = weak.lock();
        if (!self || !choice) return;
        const auto* picked = std::get_if<ActionSheetChoice::contactMethodOption>(&choice->value);
        if (!picked || !picked->item || picked->item->screenId != self->screenId()) return;
        const ContactMethodItem& item = *picked->item;
        // Phone and Zoom calls use the contact number, text messages have a number of their own,
        // and the three mail options share one address and start with an empty subject and body.
        switch (picked->option) {
          case ContactOption::phone:
          case ContactOption::zoom:
            callNumber(picked->option, item.contactNumber);
            break;
          case ContactOption::sms:
            callNumber(picked->option, item.smsNumber);
            break;
          case ContactOption::gmail:
          case ContactOption::outlook:
          case ContactOption::apple:
            openMail(picked->option, item.contactEmail, "", "");
            break;
          case ContactOption::none:
          case ContactOption::ask:
            std::cout << name(picked->option) << std::endl;
            break;
        }
      })
      .store(notifierSubscriptions);
}

// Searches the cards of the current state, results or recents, and gives null for an id that is no
// longer among them. Callers have to check for that.
SearchesDetailPageViewModel::Card SearchesDetailPageViewModel::shownCard(
    const std::string& viewModelId) const {
  const auto card = searchState.get().firstRecord(
      [&](const auto& shown) { return shown && shown->id() == viewModelId; });
  return card ? card->shared() : nullptr;
}

// None of the four detail builders here checks the kind of the card, so the caller has to pick the
// one that fits it. Each passes this page on as the presenting view model.
std::shared_ptr<CandidateDetailViewModel>
SearchesDetailPageViewModel::createCandidateDetailViewModel(const SearchesItemViewModel& card) {
  return viewModelBuilder()->createCandidateDetailViewModel(card.candidate(),
                                                            sharedAs<PresentingViewModel>());
}

std::shared_ptr<ContactDetailViewModel> SearchesDetailPageViewModel::createContactDetailViewModel(
    const SearchesItemViewModel& card) {
  return viewModelBuilder()->createContactDetailViewModel(card.contact(),
                                                          sharedAs<PresentingViewModel>());
}

std::shared_ptr<CompanyDetailViewModel> SearchesDetailPageViewModel::createCompanyDetailViewModel(
    const SearchesItemViewModel& card) {
  return viewModelBuilder()->createCompanyDetailViewModel(card.company(),
                                                          sharedAs<PresentingViewModel>());
}

std::shared_ptr<JobDetailViewModel> SearchesDetailPageViewModel::createJobDetailViewModel(
    const SearchesItemViewModel& card) {
  return viewModelBuilder()->createJobDetailViewModel(card.job(), sharedAs<PresentingViewModel>());
}

// Takes an id because the display state carries one; by the time it is handled the list may have
// changed, and a missing card gives null.
std::shared_ptr<DetailResumeViewModel> SearchesDetailPageViewModel::createDetailResumeViewModel(
    const std::string& viewModelId) {
  auto card = shownCard(viewModelId);
  if (!card) return nullptr;
  return viewModelBuilder()->createDetailResumeViewModel(card->fullName(), card->resumeUrl,
                                                         asPresentingViewModel(*this));
}

std::shared_ptr<TaskEntryViewModel> SearchesDetailPageViewModel::createTaskEntryCreateViewModel(
    const std::string& viewModelId) {
  auto card = shownCard(viewModelId);
  if (!card) return nullptr;
  auto builder = viewModelBuilder();
  // The card is turned into the primary record of the new task, so the editor starts out tied to
  // the record it was opened from.
  return builder->createTaskEntryCreateViewModel(builder->createTaskPrimaryRecord(*card),
                                                 asPresentingViewModel(*this));
}
