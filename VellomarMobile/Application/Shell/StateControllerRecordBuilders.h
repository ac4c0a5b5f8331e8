#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// What the record screens' builders share; included by those builders only.

// The Documents tab of a record screen: the record's documents through the
// facade's documents call of its kind (`load`), on the API controller the
// root holds now.
template <class Page>
std::shared_ptr<Page> makeRecordDocumentsPage(
    StateController& root, const std::shared_ptr<SearchesItemViewModel>& searchItem,
    std::int64_t pageIndex,
    AnyPublisher<DocumentsData, NetworkError> (*load)(APIController&, std::int64_t, int, int,
                                                      bool)) {
  std::shared_ptr<APIController> api = root.apiController();
  return makeViewModel<Page>(
      root.shared_from_this(),
      DocumentsRecord{searchItem->entityId, searchItem->selectorName(), searchItem->entityType},
      [api, load](std::int64_t id, int offset, int limit, bool isRefresh) {
        return load(*api, id, offset, limit, isRefresh);
      },
      pageIndex);
}

// The builder's record screens, one template a function over the kind's
// description (Screens/Details/Record/RecordDetailKind.h); the root's
// create<Kind>Detail... functions call them.

// The Details tab, its cards made empty by the root.
template <class Kind>
std::shared_ptr<typename Kind::Home> makeRecordHomePage(
    StateController& root, const std::shared_ptr<SearchesItemViewModel>& searchItem,
    std::int64_t pageIndex) {
  return makeViewModel<typename Kind::Home>(root.shared_from_this(), searchItem,
                                            Kind::Home::emptyCards(root), pageIndex);
}

// A tab with nothing of its own to load (Notes).
template <class Page>
std::shared_ptr<Page> makeRecordPage(StateController& root, std::int64_t pageIndex) {
  return makeViewModel<Page>(root.shared_from_this(), pageIndex);
}

// The Documents tab over the kind's documents call.
template <class Kind>
std::shared_ptr<RecordDocumentsTab<Kind>> makeRecordDocumentsPage(
    StateController& root, const std::shared_ptr<SearchesItemViewModel>& searchItem,
    std::int64_t pageIndex) {
  return makeRecordDocumentsPage<RecordDocumentsTab<Kind>>(root, searchItem, pageIndex,
                                                           Kind::calls.documents);
}

// The screen of the record's key: its header card and its tabs, Details,
// Notes and Documents (pages 1 to 3), then those `further` make (each
// called with its page index, from 4 on), in that order. The screen holds
// a summary of its own, which the Details tab replaces, unless the kind
// `sharesSummary` with its tabs until the Details tab loads.
template <class Kind, class... Further>
std::shared_ptr<typename Kind::Screen> makeRecordScreen(
    StateController& root, const SummaryOf<Kind>& key,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel, Further... further) {
  auto card = root.createSearchesItemViewModel(key);
  auto header = (root.*recordHeaderCard<Kind>())(key);
  auto home = makeRecordHomePage<Kind>(root, card, 1);
  auto notes = makeRecordPage<RecordNotesTab<Kind>>(root, 2);
  auto documents = makeRecordDocumentsPage<Kind>(root, card, 3);
  std::int64_t pageIndex = 4;
  auto pages = std::tuple{further(pageIndex++)...};
  std::shared_ptr<SearchesItemViewModel> summary;
  if constexpr (requires { Kind::sharesSummary; }) {
    if (Kind::sharesSummary) summary = card;
  }
  if (!summary) summary = root.createSearchesItemViewModel(key);
  return std::apply(
      [&](auto&... furtherPages) {
        return makeViewModel<typename Kind::Screen>(root.shared_from_this(), summary, header, home,
                                                    notes, documents, furtherPages...,
                                                    presentingViewModel);
      },
      pages);
}
