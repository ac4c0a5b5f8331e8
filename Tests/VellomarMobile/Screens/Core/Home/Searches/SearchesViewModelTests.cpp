// The Searches tab on a virtual clock: the typed term, the pages' searches,
// paging, failures and recents, the card actions, and the builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tests/VellomarMobile/Screens/Core/Home/Searches/SearchesTestRoot.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/SwiftUI/ActionSheetView.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewModel.h"

namespace {

using Request = SearchesAPIController::Request;
using VellomarAPI::SearchRecordType;

std::vector<std::string> searchesCardIds(const SearchesSearchState& state) {
  std::vector<std::string> ids;
  for (const auto& card : state.results()) ids.push_back(card->id());
  return ids;
}

class SearchesTabTest : public testing::Test, protected SearchesTestRoot {
 protected:
  // A contact with a mobile number and an e-mail address, stored as viewed.
  void viewContact(std::int64_t id, const std::string& name) {
    root->recentRecordsController()->storeRecentRecord(SearchContact::make(
        id, Status{"Active", true},
        {.firstName = name, .email = name + "@example.com", .mobile = "0400 111 222"}));
  }
};

TEST_F(SearchesTabTest, ATermOfThreeLettersSearchesThePageOnScreenOnceAndPagesOnDemand) {
  auto tab = shownTab();
  // Every page once, then the page shown and the first (empty) term.
  EXPECT_EQ(searchMethods(), (std::vector<std::string>{"all", "candidates", "contacts", "companies",
                                                       "jobs", "all", "all"}));
  ASSERT_TRUE(searches->requests.empty());

  type(*tab, "a", 0.2);
  type(*tab, "ab");
  EXPECT_TRUE(searches->requests.empty());
  EXPECT_EQ(tab->currentSearch.get(), "");

  type(*tab, "abc");
  ASSERT_EQ(searches->requests, (std::vector<Request>{{"all", "abc", 0, 10, false}}));
  EXPECT_EQ(searchMethods().back(), "all");
  EXPECT_TRUE(tab->page(SearchType::all)->searchState.get().isSearching());
  answer(0, {searchesHit("CANDIDATE", 1), searchesHit("JOB", 1, "Hal", "Ray")}, 25);
  auto all = tab->page(SearchType::all);
  EXPECT_EQ(searchesCardIds(all->searchState.get()),
            (std::vector<std::string>{"candidate-1", "job-1"}));
  EXPECT_TRUE(all->searchState.get().results().front()->isSearchAll.get());
  EXPECT_EQ(all->leadingTitleTexts.get().front(),
            uppercased(Translatable::localized("searchesview-search-results")) + " (25)");

  // Scrolling near the end asks for the next page, once while it loads.
  tab->loadMore();
  all->searchNext();
  ASSERT_EQ(searches->requests.size(), 2u);
  EXPECT_EQ(searches->requests[1], (Request{"all", "abc", 10, 10, false}));
  // The same term again sends nothing.
  all->search("abc");
  EXPECT_EQ(searches->requests.size(), 2u);

  // Another page searches the term when it shows.
  tab->currentPageIndex = 2;
  drain();
  ASSERT_EQ(searches->requests.size(), 3u);
  EXPECT_EQ(searches->requests[2], (Request{"contacts", "abc", 0, 10, false}));
  EXPECT_EQ(searchMethods().back(), "contacts");
  EXPECT_EQ(tab->searchType.get(), SearchType::contacts);
  // An index outside the five pages changes nothing.
  tab->currentPageIndex = 7;
  drain();
  EXPECT_EQ(tab->searchType.get(), SearchType::contacts);
  EXPECT_EQ(searches->requests.size(), 3u);
}

TEST_F(SearchesTabTest, AFailureShowsOneToastAndTheRecentsAndAnEmptyResultIsEmpty) {
  viewContact(3, "Cat");
  auto tab = shownTab();
  auto all = tab->page(SearchType::all);
  EXPECT_EQ(searchesCardIds(all->searchState.get()), std::vector<std::string>{"contact-3"});

  // Non-ASCII letters count once each.
  type(*tab, "Zo\u00eb");
  ASSERT_EQ(searches->requests.size(), 1u);
  EXPECT_EQ(searches->requests[0].term, "Zo\u00eb");
  searches->answers[0].sendFailure(NetworkError::serverError(500, "down"));
  drain();
  EXPECT_EQ(toasts.size(), 1u);
  EXPECT_EQ(searchesCardIds(all->searchState.get()), std::vector<std::string>{"contact-3"});

  type(*tab, "Zo\u00ebs");
  answer(1, {}, 0);
  EXPECT_TRUE(all->searchState.get().isEmpty());
  EXPECT_TRUE(std::holds_alternative<SearchesSearchState::found>(all->searchState.get().value));
  EXPECT_EQ(toasts.size(), 1u);

  // Emptying the term brings the recents back without a request.
  type(*tab, "");
  EXPECT_EQ(searchesCardIds(all->searchState.get()), std::vector<std::string>{"contact-3"});
  EXPECT_EQ(searches->requests.size(), 2u);
}

TEST_F(SearchesTabTest, AViewedRecordReloadsTheRecentsOfItsKindAndOfAllRecordsOnly) {
  auto tab = shownTab();
  auto all = tab->page(SearchType::all);
  auto candidates = tab->page(SearchType::candidates);
  tab->currentPageIndex = 1;
  drain();
  for (const auto& page : {candidates, all}) {
    EXPECT_TRUE(std::holds_alternative<SearchesSearchState::recent>(page->searchState.get().value));
  }
  viewContact(7, "Dee");
  root->recentRecordsController()->storeRecentRecord(
      SearchJob::make(7, std::nullopt, {.jobTitle = "Chef"}));
  drain();
  EXPECT_TRUE(candidates->searchState.get().results().empty());
  // A job and a contact that share an id are two recent records.
  EXPECT_EQ(searchesCardIds(all->searchState.get()),
            (std::vector<std::string>{"job-7", "contact-7"}));
  EXPECT_EQ(all->leadingTitleTexts.get().front(),
            uppercased(Translatable::localized("searchesview-recent-records")) + " (2)");
  EXPECT_TRUE(all->searchState.get().results().front()->isSearchAll.get());

  tab->currentPageIndex = 2;
  drain();
  const auto contacts = tab->page(SearchType::contacts)->searchState.get();
  EXPECT_EQ(searchesCardIds(contacts), std::vector<std::string>{"contact-7"});
  EXPECT_FALSE(contacts.results().front()->isSearchAll.get());
}

TEST_F(SearchesTabTest, AHitOfAnUnknownKindIsLeftOutOfThePage) {
  auto tab = shownTab();
  type(*tab, "abc");
  answer(0, {searchesHit("OPPORTUNITY", 1), searchesHit("COMPANY", 2)}, 2);
  const auto state = tab->page(SearchType::all)->searchState.get();
  EXPECT_EQ(searchesCardIds(state), std::vector<std::string>{"company-2"});
  EXPECT_TRUE(state.finishedLoading());
}

// The hits left out on every page count no more: the loading row ends at the
// last page, and the page past the end is never asked for.
TEST_F(SearchesTabTest, HitsOfAnUnknownKindOnSeveralPagesEndThePaging) {
  auto tab = shownTab();
  auto all = tab->page(SearchType::all);
  type(*tab, "abc");
  std::vector<SearchRecord> first;
  for (int id = 1; id <= 9; ++id) first.push_back(searchesHit("COMPANY", id));
  first.push_back(searchesHit("OPPORTUNITY", 10));
  answer(0, first, 12);
  EXPECT_FALSE(all->searchState.get().finishedLoading());
  all->searchNext();
  ASSERT_EQ(searches->requests.size(), 2u);
  answer(1, {searchesHit("OPPORTUNITY", 11), searchesHit("COMPANY", 12)}, 12);
  const auto state = all->searchState.get();
  EXPECT_EQ(state.count(), 10);
  EXPECT_EQ(state.total(), 10);
  EXPECT_TRUE(state.finishedLoading());
  all->searchNext();
  all->searchNext();
  EXPECT_EQ(searches->requests.size(), 2u);
}

// A page whose offset, limit or total the service cannot mean (its numbers
// are 32-bit) keeps its cards, shows one error and asks for no further page.
TEST_F(SearchesTabTest, AnAnswerOutsideThePagingRangeEndsThePagingWithAnError) {
  struct Case {
    std::int64_t offset, limit, total;
  };
  const Case cases[] = {{2147483647, 20, 2147483647}, {0, 10, -3}, {-10, 10, 30}};
  std::size_t request = 0;
  std::string term = "abc";
  auto tab = shownTab();
  auto all = tab->page(SearchType::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " " << c.limit << " " << c.total);
    const std::size_t shownToasts = toasts.size();
    term += "d";
    type(*tab, term);
    ASSERT_EQ(searches->requests.size(), request + 1);
    SearchRecordList list;
    list.items = {searchesHit("COMPANY", 1)};
    list.offset = c.offset;
    list.limit = c.limit;
    list.total = c.total;
    searches->answers.at(request).send(list);
    searches->answers.at(request).sendFinished();
    drain();
    ++request;
    EXPECT_EQ(searchesCardIds(all->searchState.get()), std::vector<std::string>{"company-1"});
    EXPECT_TRUE(all->searchState.get().finishedLoading());
    EXPECT_EQ(toasts.size(), shownToasts + 1);
    all->searchNext();
    EXPECT_EQ(searches->requests.size(), request);
  }
}

TEST_F(SearchesTabTest, CardButtonsActOnTheirOwnPageOnly) {
  viewContact(3, "Cat");
  auto tab = shownTab();
  auto all = tab->page(SearchType::all);
  auto contacts = tab->page(SearchType::contacts);
  tab->currentPageIndex = 2;
  drain();
  ASSERT_EQ(contacts->searchState.get().results().size(), 1u);
  const auto card = contacts->searchState.get().results().front().shared();

  // The first button asks how to reach the contact; an answer to another
  // page's sheet is ignored, the contacts page's own is acted on.
  card->tapCardAction(CardMenuActionIndex::first);
  const auto shown = root->actionSheetController()->actionSheetType.get();
  ASSERT_TRUE(shown);
  const auto& method = std::get<ActionSheetOption::contactMethod>(shown->value).item;
  EXPECT_EQ(method->contactNumber, "0400 111 222");
  EXPECT_EQ(method->screenId, contacts->screenId());
  auto foreign = std::make_shared<ContactMethodItem>(*method);
  foreign->screenId = UUID();
  root->actionSheetController()->actionSheetChoice =
      ActionSheetChoice{ActionSheetChoice::contactMethodOption{ContactOption::phone, foreign}};
  drain();
  EXPECT_TRUE(opener->openedURLs().empty());
  root->actionSheetController()->actionSheetChoice =
      ActionSheetChoice{ActionSheetChoice::contactMethodOption{ContactOption::phone, method}};
  drain();
  ASSERT_EQ(opener->openedURLs().size(), 1u);
  EXPECT_EQ(opener->openedURLs()[0].absoluteString(), "tel://0400111222");

  // The third button's create-task opens the editor about this contact.
  card->tapCardAction(CardMenuActionIndex::second);
  EXPECT_EQ(contacts->displayState.get(), std::nullopt);
  card->tapCardAction(CardMenuActionIndex::third);
  root->selectorController()->selectedOption = SelectorChoice{SelectorChoice::cardMenuAction{
      SelectedCardMenuAction{"contact-3", CardMenuAction::createTask, all->screenId()}}};
  drain();
  EXPECT_EQ(contacts->displayState.get(), std::nullopt);
  root->selectorController()->selectedOption = SelectorChoice{SelectorChoice::cardMenuAction{
      SelectedCardMenuAction{"contact-3", CardMenuAction::createTask, contacts->screenId()}}};
  drain();
  EXPECT_EQ(contacts->displayState.get(),
            SearchesDisplayState{SearchesDisplayState::isShowingCreateTask{"contact-3"}});
  auto editor = contacts->createTaskEntryCreateViewModel("contact-3");
  ASSERT_TRUE(editor);
  const auto primary = editor->primaryRecord.get();
  ASSERT_TRUE(primary && primary->contact);
  EXPECT_EQ(primary->contact->id, 3);
  EXPECT_EQ(primary->contact->firstName, "Cat");
  EXPECT_FALSE(primary->candidate || primary->company || primary->job);
  EXPECT_EQ(contacts->createTaskEntryCreateViewModel("contact-99"), nullptr);
  contacts->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_EQ(contacts->displayState.get(), std::nullopt);
}

// The contact sheet of a card offers, for what the record holds, the apps of
// the user's preferences (the apps the device can open when the preference
// is to ask, or when it is that no app was found: the settings screen stores
// that on a device without one, and it must not become a "None" row), and
// each row hands the record's number or address to its app.
TEST_F(SearchesTabTest, TheContactSheetOffersTheWaysToReachTheRecordAndEachRowHandsOff) {
  struct Record {
    std::int64_t id;
    SearchRecordKeyFields fields;
  };
  const Record records[] = {
      {11, {.firstName = "Ann", .email = "ann@example.com", .mobile = "0400 111 222"}},
      {12, {.firstName = "Ben", .phone = "02 9000 1111"}},
      {13, {.firstName = "Cat", .email = "cat@example.com"}},
      {14, {.firstName = "Dan"}},
  };
  for (const Record& record : records) {
    root->recentRecordsController()->storeRecentRecord(
        SearchContact::make(record.id, Status{"Active", true}, record.fields));
  }
  auto tab = shownTab();
  auto contacts = tab->page(SearchType::contacts);
  tab->currentPageIndex = 2;
  drain();

  struct Row {
    std::string label;
    std::string opens;
  };
  struct Case {
    const char* name;
    std::int64_t record;
    std::optional<ContactOption> call, email;
    std::set<std::string> apps;
    std::vector<Row> rows;
  };
  using enum ContactOption;
  const std::set<std::string> phoneTextMail = {"tel", "sms", "message", "mailto"};
  const Case cases[] = {
      {"nothing stored: ask",
       11,
       std::nullopt,
       std::nullopt,
       phoneTextMail,
       {{"Phone", "tel://0400111222"},
        {"Text Message", "sms://0400111222"},
        {"Mail", "mailto:ann@example.com?subject=&body="}}},
      {"no app was found when the settings were shown",
       11,
       none,
       none,
       phoneTextMail,
       {{"Phone", "tel://0400111222"},
        {"Text Message", "sms://0400111222"},
        {"Mail", "mailto:ann@example.com?subject=&body="}}},
      {"no app found, and still none but the messages app",
       11,
       none,
       none,
       {"sms"},
       {{"Text Message", "sms://0400111222"}}},
      {"chosen apps, a landline only",
       12,
       zoom,
       outlook,
       {"tel", "zoomphonecall"},
       {{"Zoom", "zoomphonecall://0290001111"}}},
      {"an address only, asking",
       13,
       ask,
       ask,
       {"tel", "googlegmail", "ms-outlook"},
       {{"Gmail", "googlegmail:///co?to=cat@example.com&subject=&body="},
        {"Outlook", "ms-outlook://compose?to=cat@example.com&subject=&body="}}},
      {"nothing to reach", 14, ask, ask, phoneTextMail, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = std::make_shared<RecordingURLOpener>(c.apps);
    setSharedURLOpener(device);
    root->settingsController()->setValue(c.call, SettingsKey::callPreferences);
    root->settingsController()->setValue(c.email, SettingsKey::emailPreferences);
    const auto card = contacts->searchState.get().firstRecord(
        [&](const auto& shown) { return shown->entityId == c.record; });
    ASSERT_TRUE(card);

    card->shared()->tapCardAction(CardMenuActionIndex::first);
    const auto shown = root->actionSheetController()->actionSheetType.get();
    ASSERT_TRUE(shown);
    const auto item = std::get<ActionSheetOption::contactMethod>(shown->value).item;
    const auto options = ActionSheetView::getAvailableContactOptions(*item);
    std::vector<std::string> labels;
    for (ContactOption option : options) labels.push_back(name(option));
    std::vector<std::string> expectedLabels;
    for (const Row& row : c.rows) expectedLabels.push_back(row.label);
    EXPECT_EQ(labels, expectedLabels);
    root->actionSheetController()->cancel();

    for (std::size_t index = 0; index < std::min(options.size(), c.rows.size()); ++index) {
      root->actionSheetController()->choose(
          {ActionSheetChoice::contactMethodOption{options[index], item}});
      drain();
      const auto opened = device->openedURLs();
      EXPECT_EQ(opened.size(), index + 1) << c.rows[index].label;
      if (opened.size() != index + 1) break;
      EXPECT_EQ(opened.back().absoluteString(), c.rows[index].opens);
    }
  }
  setSharedURLOpener(opener);
}

TEST_F(SearchesTabTest, TheBuilderMakesFivePagesAndMixedPlaceholders) {
  auto tab = root->createSearchesViewModel();
  const auto& pages = tab->pageViewModels();
  ASSERT_EQ(pages.size(), 5u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i]->pageIndex, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(std::dynamic_pointer_cast<SearchesDetailPageViewModel>(pages[i])->searchType(),
              SearchTypes::allCases()[i]);
  }
  std::vector<std::string> kinds;
  for (std::int64_t id = 0; id < 5; ++id) {
    auto card =
        std::dynamic_pointer_cast<SearchesItemViewModel>(pages[0]->createPlaceholderItem(id));
    kinds.push_back(card->id());
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"candidate-0", "contact-1", "company-2", "job-3",
                                             "candidate-4"}));
  // Nothing searched or loaded before the tab shows.
  EXPECT_TRUE(std::holds_alternative<SearchesSearchState::none>(
      tab->page(SearchType::jobs)->searchState.get().value));
}

}  // namespace
