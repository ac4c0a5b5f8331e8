#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Reactive/Publisher.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailHeaderViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

template <class Owner, class State>
class ChildScreens;
template <class State>
class RecordDetailHomePage;
class APIController;
class NetworkError;
class RecordDetailHeaderCardViewModel;
struct DocumentsData;

// A record kind (candidate, company, contact, job) is one description, a
// struct in the kind's own header (`JobDetailKind` in Job/JobDetailKind.h)
// that holds only what differs between kinds; the record screen's shared
// machinery reads everything it needs from it. What every description
// declares the same way comes from its base, RecordKind over the kind's
// types, colour and key name (below), and three members each kind
// declares and defines (openHome, homeScreens, calls):
//
//   Screen, Home           the screen's view model and its Details tab
//                          (JobDetailViewModel, JobDetailHomePageViewModel)
//   HomeController         the Details tab's controller
//                          (RecordDetailKindHome, which the kind's header
//                          names JobDetailHomePageViewController), over
//                          the tab as its page
//                          (HomePage, RecordDetailHomePage of the display
//                          states), so that the controller's source reads
//                          no kind's tab
//   openHome               makes the Details tab's controller over the
//                          tab (made in RecordKindHomeControllers.cpp)
//   homeScreens            the screens the Details tab opens of its own
//                          (HomeScreens, each display state's screen over
//                          a factory of the kind's tab), made in the
//                          kind's `...DetailHomeScreens.cpp`, so that a
//                          description reads no controller
//   DisplayState           the screens the Details tab opens
//                          (JobDetailHomeDisplayState: first the ones
//                          every tab opens, isShowingDetailSummary,
//                          isShowingDetailOther and isShowingDetailFolder,
//                          then its own)
//   Configuration          the Details tab's cards, made empty by the
//                          builder (JobDetailHomeConfiguration)
//   Summary                the record's key (`SearchJob`, SummaryOf)
//   color                  the kind's colour key
//   keyName                the kind's name in its localisation keys
//                          ("job": "jobdetailview-nav-title", see
//                          RecordKindKeys)
//   calls                  the facade's calls that load the record (`Job`,
//                          RecordOf) and list its documents (made in
//                          RecordKindCalls.cpp)
//
// and what a description may say of its own:
//
//   headerCard             optional: the builder's call that makes its
//                          header card from the record's key (else
//                          createRecordDetailHeaderCardViewModel)
//   emailSectionTitleKey   optional: the e-mail screen's section title (a
//                          kind with an e-mail card)
//   furtherTabs            optional: the key names of tabs after Documents
//   namesOtherSection      optional: the other-details screen's section
//                          title is the kind's own
//   sharesSummary          optional: the screen and its tabs share one
//                          summary until the Details tab loads
//   HomeTitleView          optional: the class of the Details tab's
//                          section titles (else DetailPageTitleView)
//
// Each kind's header names its tabs' controllers
// (`JobDetailHomePageViewController`, `JobDetailNotesPageViewController`,
// `JobDetailDocumentsPageViewController`). From the description come
// the Notes and Documents tabs (below), the screen's view model
// (RecordDetailKindViewModel.h), the Details tab's loading and shared
// cards (RecordDetailHome), the screen's controller
// (RecordDetailKindViewController; RecordDetailKindScreen for a kind with
// no further tabs), the builder's create... functions
// (Application/Shell/StateControllerRecordBuilders.h) and the openers
// (Screens/Shared/Openers/RecordDetailOpeners.h).
template <class Kind, class ScreenModel, class HomeTab, class State, class Cards, class Key,
          ViewModelColorType Color, RecordTabName KeyName>
struct RecordKind {
  using Screen = ScreenModel;
  using Home = HomeTab;
  using HomeController = RecordDetailKindHome<Kind>;
  using DisplayState = State;
  using HomePage = RecordDetailHomePage<State>;
  using HomeScreens = ChildScreens<HomePage, State>;
  using OpenHome = OpenedTab<HomeController> (*)(const std::shared_ptr<HomePage>& tab);
  using Configuration = Cards;
  using Summary = Key;
  static constexpr ViewModelColorType color = Color;
  static constexpr auto keyName = KeyName;
};

// The facade's calls a kind loads through: its record by id, and a page of
// the record's documents. A description names them (`calls`); they are made
// beside the facade (RecordKindCalls.cpp), so that a description does
// not read APIController.h.
template <class Record>
struct RecordCalls {
  AnyPublisher<Record, NetworkError> (*detail)(APIController& api, std::int64_t id, bool isRefresh);
  AnyPublisher<DocumentsData, NetworkError> (*documents)(APIController& api, std::int64_t id,
                                                         int offset, int limit, bool isRefresh);
};

// The builder's call that makes the header card of a record's key.
template <class Summary>
using RecordHeaderCardCall = std::shared_ptr<RecordDetailHeaderCardViewModel> (
    DetailHeaderViewModelBuilder::*)(const Summary&);

template <class Calls>
struct RecordCallsTraits;
template <class Record>
struct RecordCallsTraits<const RecordCalls<Record>> {
  using Type = Record;
};

// A kind's record (`Job`), the one its calls load, and its key
// (`SearchJob`), the one its header card is made from.
template <class Kind>
using RecordOf = typename RecordCallsTraits<decltype(Kind::calls)>::Type;
template <class Kind>
using SummaryOf = typename Kind::Summary;

// The builder's call that makes a kind's header card: the kind's own, or
// the record's key's card as it is.
template <class Kind>
constexpr RecordHeaderCardCall<SummaryOf<Kind>> recordHeaderCard() {
  if constexpr (requires { Kind::headerCard; }) {
    return Kind::headerCard;
  } else {
    return &DetailHeaderViewModelBuilder::createRecordDetailHeaderCardViewModel;
  }
}

// A localisation key joined at compile time from its parts (a kind's key
// name and the text around it), as a null-terminated text.
template <RecordTabName... Parts>
struct RecordKey {
  static constexpr std::size_t size = (Parts.view().size() + ...);
  static constexpr std::array<char, size + 1> text = [] {
    std::array<char, size + 1> joined{};
    auto at = joined.begin();
    ((at = std::copy(Parts.view().begin(), Parts.view().end(), at)), ...);
    return joined;
  }();
  static constexpr const char* value = text.data();
};

// The keys that follow a kind's key name ("job"): the screen's title
// ("jobdetailview-nav-title"), its tabs' titles ("jobdetailview-tab-details",
// "-notes", "-documents" and the kind's further tabs), the summary screen's
// title ("detailsummary-job-title") and the other-details screen's section
// title ("otherdetailview-job-section-title" for a kind that names it, else
// the one every kind shares).
template <class Kind>
struct RecordKindKeys {
  static constexpr const char* title = RecordKey<Kind::keyName, "detailview-nav-title">::value;
  static constexpr const char* summaryTitle =
      RecordKey<"detailsummary-", Kind::keyName, "-title">::value;
  static constexpr const char* otherSectionTitle() {
    if constexpr (requires { Kind::namesOtherSection; }) {
      return RecordKey<"otherdetailview-", Kind::keyName, "-section-title">::value;
    } else {
      return "otherdetailview-section-title";
    }
  }
  static std::vector<std::string> tabTitles() {
    std::vector<std::string> names{"details", "notes", "documents"};
    if constexpr (requires { Kind::furtherTabs; }) {
      names.insert(names.end(), Kind::furtherTabs.begin(), Kind::furtherTabs.end());
    }
    std::vector<std::string> keys;
    for (const auto& name : names) {
      keys.push_back(std::string(Kind::keyName.view()) + "detailview-tab-" + name);
    }
    return keys;
  }
};

// The kind's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
template <class Kind>
using RecordNotesTab = RecordNotesPage<Kind::color>;

// The kind's Documents tab: the record documents page over the record's
// documents.
template <class Kind>
using RecordDocumentsTab = RecordDocumentsPage<Kind::color>;

// The filter of every Details tab's list states
// (RecordDetailHomePageViewModel.h), which each kind's header names.
struct DetailHomePageFilter;
