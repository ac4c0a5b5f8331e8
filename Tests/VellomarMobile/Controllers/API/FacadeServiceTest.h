#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ServiceTest.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Foundation/Translatable.h"

// Tests of the facade against the stand-in: a fresh composition root per
// test, with the corporate wording back at its start value afterwards.
class FacadeServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    root_ = std::make_shared<FakeRoot>();
    Translatable::isCorporate = true;
  }
  void TearDown() override {
    if (root_) root_->tearDown();
    Translatable::isCorporate = true;
    ServiceTest::TearDown();
  }

  std::shared_ptr<APIController> api() { return root_->apiController(); }
  // Received on the main queue, as a view model receives it: the current
  // user is published there first.
  Result<AuthenticatedUser, NetworkError> signIn(const std::string& user,
                                                 const std::string& password) {
    return outcomeOf(
        api()->loginWithPasswordPublisher(user, password).receive(AnyScheduler::main()));
  }
  Result<AuthenticatedUser, NetworkError> signIn() {
    return signIn(standIn().user(), standIn().password());
  }
  // The journal entries of one GraphQL operation, oldest first.
  nlohmann::json graphQL(const std::string& operation) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : standIn().requests("/graphql")) {
      if (entry.value("operationName", "") == operation) entries.push_back(entry);
    }
    return entries;
  }

  std::shared_ptr<FakeRoot> root_;
};
