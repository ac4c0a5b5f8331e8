#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Subjects.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Lookup/CandidatesByName.h"

// One call of the facade as a test scripts it. Every request is noted.
// With `holds` set each request gets a subject of its own (in `held`) that
// the test sends on; else with `answer` set it is answered at once; with
// neither the facade's own call runs.
template <class Request, class Answer>
struct ScriptedCall {
  std::optional<Answer> answer;
  bool holds = false;
  std::vector<Request> requests;
  std::vector<PassthroughSubject<Answer, NetworkError>> held;

  template <class Unscripted>
  AnyPublisher<Answer, NetworkError> take(Request request, Unscripted unscripted) {
    requests.push_back(std::move(request));
    if (holds) {
      held.emplace_back();
      return held.back();
    }
    if (answer) return Just(*answer).template setFailureType<NetworkError>();
    return unscripted();
  }
  // Answers the last request held, and ends it.
  void send(const Answer& value) {
    held.back().send(value);
    held.back().sendFinished();
  }
  void fail(const NetworkError& error) { held.back().sendFailure(error); }
};

// A record's Details load: the request is its refresh flag.
template <class Record>
using ScriptedRecord = ScriptedCall<bool, Record>;

// The facade of the record screens' tests: each kind's Details load, the
// candidate's documents and the keyword search of candidates, scripted as
// each test needs (see ScriptedCall); the sign-in calls as in
// ScriptedAPIController.
class RecordsAPIController : public ScriptedAPIController {
 public:
  using ScriptedAPIController::ScriptedAPIController;

  ScriptedRecord<Candidate> candidate;
  ScriptedRecord<Company> company;
  ScriptedRecord<Contact> contact;
  ScriptedRecord<Job> job;
  // The request is the page's offset.
  ScriptedCall<int, DocumentsData> candidateDocuments;
  struct MatchesRequest {
    std::vector<std::string> keywords;
    bool matchAll;
    std::int64_t excludingJobId;
    int offset;
    int limit;
  };
  ScriptedCall<MatchesRequest, CandidatesByName> matches;

  AnyPublisher<Candidate, NetworkError> candidateDetailHomePublisher(std::int64_t id,
                                                                     bool isRefresh) override {
    return candidate.take(isRefresh, [&] {
      return ScriptedAPIController::candidateDetailHomePublisher(id, isRefresh);
    });
  }
  AnyPublisher<Company, NetworkError> companyDetailHomePublisher(std::int64_t id,
                                                                 bool isRefresh) override {
    return company.take(isRefresh, [&] {
      return ScriptedAPIController::companyDetailHomePublisher(id, isRefresh);
    });
  }
  AnyPublisher<Contact, NetworkError> contactDetailHomePublisher(std::int64_t id,
                                                                 bool isRefresh) override {
    return contact.take(isRefresh, [&] {
      return ScriptedAPIController::contactDetailHomePublisher(id, isRefresh);
    });
  }
  AnyPublisher<Job, NetworkError> jobDetailHomePublisher(std::int64_t id, bool isRefresh) override {
    return job.take(isRefresh,
                    [&] { return ScriptedAPIController::jobDetailHomePublisher(id, isRefresh); });
  }
  AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(
      std::int64_t id, int offset, int limit, bool isRefresh) override {
    return candidateDocuments.take(offset, [&] {
      return ScriptedAPIController::candidateDetailDocumentsPublisher(id, offset, limit, isRefresh);
    });
  }
  AnyPublisher<CandidatesByName, NetworkError> candidatesByKeywordPublisher(
      const std::vector<std::string>& keywords, bool matchAll, std::int64_t excludingJobId,
      int offset, int limit) override {
    return matches.take({keywords, matchAll, excludingJobId, offset, limit}, [&] {
      return ScriptedAPIController::candidatesByKeywordPublisher(keywords, matchAll, excludingJobId,
                                                                 offset, limit);
    });
  }
};
