#pragma once

#include <cstdint>
#include <memory>

#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

// What the record screens' builders share; included by those builders only.

// The Documents tab of a record screen: the record's documents through the
// facade's documents call of its kind (`load`), on the API controller the
// root holds now.
template <class Page>
std::shared_ptr<Page> makeRecordDocumentsPage(
    StateController& root, const std::shared_ptr<SearchesItemViewModel>& searchItem,
    std::int64_t pageIndex,
    AnyPublisher<DocumentsData, NetworkError> (APIController::*load)(std::int64_t, int, int,
                                                                     bool)) {
  std::shared_ptr<APIController> api = root.apiController();
  return makeViewModel<Page>(
      root.shared_from_this(),
      DocumentsRecord{searchItem->entityId, searchItem->selectorName(), searchItem->entityType},
      [api, load](std::int64_t id, int offset, int limit, bool isRefresh) {
        return ((*api).*load)(id, offset, limit, isRefresh);
      },
      pageIndex);
}
