#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/MonitoringAgent.h"
#include "ServiceTest.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Controllers/Overlays/ToastController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Login/UserLoginViewModel.h"

namespace {

// The sign-in screen's logic against the stand-in, over a design-time root
// (in-memory keychain and settings) whose facade talks to the stand-in.
class SignInServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    root = makePreviewRoot();
    // Puts the fixture's own agent behind the analytics controller, which lets the tests read back
    // the events a sign-in sends.
    root->setAnalyticsController(
        std::make_shared<AnalyticsController>([] { return false; }, agent));
    root->toastController()
        ->toastMessage.publisher()
        .sink([this](const std::optional<ToastMessage>& toast) {
          if (toast) toasts.push_back(toast->message);
        })
        .store(subscriptions);
    model = root->createUserLoginViewModel(true, [this] { ++authenticated; });
  }
  void TearDown() override {
    subscriptions.clear();
    // The model's callback and the toast sink both capture this fixture, so they are released
    // before the root.
    model.reset();
    root.reset();
    RunLoop::main().reset();
    ServiceTest::TearDown();
  }

  void signIn(const std::string& user, const std::string& password) {
    model->userId = user;
    model->password = password;
    model->login();
    EXPECT_TRUE(model->isBusy.get());
    EXPECT_TRUE(testsupport::runMainLoopUntil([this] { return !model->isBusy.get(); },
                                              SchedulerStride::seconds(30)));
  }

  PreviewRoot root;
  std::shared_ptr<InMemoryMonitoringAgent> agent = std::make_shared<InMemoryMonitoringAgent>();
  std::shared_ptr<UserLoginViewModel> model;
  std::vector<std::string> toasts;
  CancellableSet subscriptions;
  int authenticated = 0;
};

// An unauthorised answer and the service's own refusal of a wrong password
// (HTTP 400 "invalid_grant") read the same: the wrong-credentials toast.
TEST_F(SignInServiceTest, AWrongPasswordOrAnUnauthorisedAnswerShowsOneToastAndSignsNobodyIn) {
  // The first pass sends the right password against an injected 401; the second sends a wrong
  // password and adds no fault.
  for (const bool wrongPassword : {false, true}) {
    SCOPED_TRACE(wrongPassword ? "wrong password" : "HTTP 401");
    toasts.clear();
    // Events pile up over both passes, so each pass checks that the count grew by exactly one.
    const std::size_t earlierEvents = agent->events().size();
    if (!wrongPassword) standIn().addFault("status=401", "/connect/token");
    signIn(standIn().user(), wrongPassword ? "not-the-password" : standIn().password());
    EXPECT_EQ(toasts, std::vector<std::string>{Translatable::localized("error-unauthorized")});
    EXPECT_FALSE(model->isBusy.get());
    EXPECT_EQ(authenticated, 0);
    ASSERT_EQ(agent->events().size(), earlierEvents + 1);
    EXPECT_EQ(agent->events().back().eventType, "login_unauthorized");
  }
}

TEST_F(SignInServiceTest, ASignInSendsTheUserIdLowerCasedAndAuthenticatesOnce) {
  std::string shouted = standIn().user();
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  signIn(shouted, standIn().password());

  EXPECT_EQ(authenticated, 1);
  EXPECT_TRUE(toasts.empty());
  ASSERT_FALSE(agent->events().empty());
  EXPECT_EQ(agent->events()[0].eventType, "login_success");
  const auto tokenRequests = standIn().requests("/connect/token");
  ASSERT_EQ(tokenRequests.size(), 1u);
  EXPECT_NE(tokenRequests[0].dump().find(standIn().user()), std::string::npos)
      << tokenRequests[0].dump();
  EXPECT_TRUE(root->apiController()->currentUser.get().has_value());
}

}  // namespace
