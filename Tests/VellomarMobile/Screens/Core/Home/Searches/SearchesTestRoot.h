#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/URLOpener.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

// The facade with the five quick searches answered by the test: each call
// is recorded with its kind and answered through a subject.
class SearchesAPIController : public ScriptedAPIController {
 public:
  using ScriptedAPIController::ScriptedAPIController;

  struct Request {
    std::string kind;
    std::string term;
    int offset;
    int limit;
    bool isRefresh;
    friend bool operator==(const Request&, const Request&) = default;
  };
  std::vector<Request> requests;
  std::vector<PassthroughSubject<SearchRecordList, NetworkError>> answers;

  AnyPublisher<SearchRecordList, NetworkError> searchAllRecordsPublisher(const std::string& text,
                                                                         int offset, int limit,
                                                                         bool isRefresh) override {
    return record("all", text, offset, limit, isRefresh);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchCandidatesPublisher(const std::string& text,
                                                                         int offset, int limit,
                                                                         bool isRefresh) override {
    return record("candidates", text, offset, limit, isRefresh);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchContactsPublisher(const std::string& text,
                                                                       int offset, int limit,
                                                                       bool isRefresh) override {
    return record("contacts", text, offset, limit, isRefresh);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchCompaniesPublisher(const std::string& text,
                                                                        int offset, int limit,
                                                                        bool isRefresh) override {
    return record("companies", text, offset, limit, isRefresh);
  }
  AnyPublisher<SearchRecordList, NetworkError> searchJobsPublisher(const std::string& text,
                                                                   int offset, int limit,
                                                                   bool isRefresh) override {
    return record("jobs", text, offset, limit, isRefresh);
  }

 private:
  AnyPublisher<SearchRecordList, NetworkError> record(const std::string& kind,
                                                      const std::string& text, int offset,
                                                      int limit, bool isRefresh) {
    requests.push_back({kind, text, offset, limit, isRefresh});
    answers.emplace_back();
    return answers.back();
  }
};

// A hit of the kind ("CANDIDATE", ...) with the id and names.
inline SearchRecord searchesHit(const std::string& kind, std::int64_t id,
                                const std::string& givenName = "Ann",
                                const std::string& familyName = "Lee") {
  SearchRecord record;
  record.entityType = GraphQLEnum<VellomarAPI::SearchRecordType>(kind);
  record.entityId = id;
  record.givenName = givenName;
  record.familyName = familyName;
  return record;
}

// A design-time root with the scripted searches, a virtual clock as the
// debounce queue, the toasts, events and opened URLs recorded.
struct SearchesTestRoot : ScreensTestRoot {
  std::shared_ptr<SearchesAPIController> searches =
      std::make_shared<SearchesAPIController>(root->unowned());
  TestScheduler debounce;
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
  std::shared_ptr<URLOpener> previousOpener = sharedURLOpener();

  SearchesTestRoot() {
    root->setAPIController(searches);
    root->setDebounceQueue(debounce);
    setSharedURLOpener(opener);
    recordToasts();
  }
  ~SearchesTestRoot() { setSharedURLOpener(previousOpener); }

  static void drain() { RunLoop::main().runUntilIdle(); }

  // The tab as the home screen shows it: built, appeared, on its first page.
  std::shared_ptr<SearchesViewModel> shownTab() {
    auto tab = root->createSearchesViewModel();
    tab->currentPageIndex = 0;
    tab->viewAppeared();
    drain();
    debounce.advance(SchedulerStride::seconds(1));
    drain();
    return tab;
  }

  // Types the text and lets `wait` seconds and the main queue pass.
  void type(SearchesViewModel& tab, const std::string& text, double wait = 0.5) {
    tab.search(text);
    drain();
    debounce.advance(SchedulerStride::seconds(wait));
    drain();
  }

  void answer(std::size_t request, std::vector<SearchRecord> items, std::int64_t total) {
    SearchRecordList list;
    list.items = std::move(items);
    list.offset = searches->requests.at(request).offset;
    list.limit = 10;
    list.total = total;
    searches->answers.at(request).send(list);
    searches->answers.at(request).sendFinished();
    drain();
  }

  // The "method" of every "search" event, in order.
  std::vector<std::string> searchMethods() const {
    std::vector<std::string> methods;
    for (const auto& event : agent->events()) {
      if (event.eventType != "search") continue;
      methods.push_back(std::get<std::string>(event.attributes.at("method")));
    }
    return methods;
  }
};
