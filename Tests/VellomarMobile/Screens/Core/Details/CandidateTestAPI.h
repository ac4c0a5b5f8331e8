#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Reactive/Subjects.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"

// The facade with the candidate's details answered by the test (one
// subject per load) and the candidate's documents answered at once, empty.
class CandidateAPIController : public ScriptedAPIController {
 public:
  using ScriptedAPIController::ScriptedAPIController;

  std::vector<bool> loads;  // the refresh flag of each load
  std::vector<PassthroughSubject<Candidate, NetworkError>> answers;
  int documentLoads = 0;

  AnyPublisher<Candidate, NetworkError> candidateDetailHomePublisher(std::int64_t,
                                                                     bool isRefresh) override {
    loads.push_back(isRefresh);
    answers.emplace_back();
    return answers.back();
  }
  AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(std::int64_t, int,
                                                                              int, bool) override {
    ++documentLoads;
    return Just(DocumentsData{}).setFailureType<NetworkError>();
  }
};
