#include <glib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"
#include "Tests/Platform/Services/PromptingKeychain/OtherBusClient.h"
#include "Tests/Platform/Services/PromptingKeychain/PrivateSecretService.h"

namespace {

// GLib's and libsecret's complaints (an asynchronous answer given twice, a
// result of the wrong type) fail the test they come in.
void failOnComplaint(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
  ADD_FAILURE() << domain << ": " << message;
}

class PromptingKeychainTest : public PrivateSecretServiceTest {
 protected:
  static void SetUpTestSuite() {
    for (const char* domain : {"GLib", "GLib-GIO", "GLib-GObject", "libsecret"}) {
      g_log_set_handler(domain,
                        static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                        &failOnComplaint, nullptr);
    }
  }
  void SetUp() override {
    PrivateSecretServiceTest::SetUp();
    ASSERT_TRUE(service().control("SetMode", {"prompt"}));
  }

  // Starts an add of `item`, and returns once the service has opened its
  // prompt, whose name it gives.
  std::future<OSStatus> addThroughPrompt(const KeychainItemQuery& item, std::string& prompt) {
    auto added = std::async(std::launch::async,
                            [this, item] { return keychain.add(item, Data::fromString("{}")); });
    prompt = service().nextPrompt();
    EXPECT_FALSE(prompt.empty());
    return added;
  }

  static bool pending(std::future<OSStatus>& call) {
    return call.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
  }

  SecretServiceKeychain keychain;
  const KeychainItemQuery session{"vellomar.tests.prompts", "dataAPI"};
  const KeychainItemQuery pin{"vellomar.tests.prompts", "pin"};
};

// A store into a keyring that prompts waits while the prompt is up; the
// user dismissing it ends the store as cancelled, whichever way the service
// words the dismissal (libsecret alone takes one for a success and never
// ends on the other).
TEST_F(PromptingKeychainTest, AStoreWaitsOnItsPromptAndEndsWhenTheUserDismissesIt) {
  for (const char* wording : {"object", "text"}) {
    SCOPED_TRACE(wording);
    std::string prompt;
    auto stored = addThroughPrompt(session, prompt);
    ASSERT_FALSE(prompt.empty());
    EXPECT_TRUE(pending(stored));
    ASSERT_TRUE(service().control("Answer", {prompt, wording}));
    EXPECT_EQ(stored.get(), errSecUserCanceled);
  }
}

// Only the service's own completion of the call's own prompt answers it: a
// dismissal another client of the bus broadcasts, on the prompt's path or
// any other, is not heard, and the store the user then accepts is stored.
TEST_F(PromptingKeychainTest, AnotherClientsCompletionsDoNotAnswerTheCall) {
  OtherBusClient other;
  std::string prompt;
  auto stored = addThroughPrompt(session, prompt);
  ASSERT_FALSE(prompt.empty());
  for (const std::string& path :
       {PrivateSecretService::promptPath(prompt), std::string("/org/example/NotTheService")}) {
    ASSERT_TRUE(other.broadcastCompleted(path, true)) << path;
  }
  ASSERT_TRUE(service().control("Answer", {prompt, "accepted"}));
  EXPECT_EQ(stored.get(), errSecSuccess);
}

// Two calls in flight, each on a prompt of its own: dismissing one prompt
// cancels only its call, and the other gets its own answer.
TEST_F(PromptingKeychainTest, TwoCallsInFlightEachGetTheirOwnPromptsAnswer) {
  std::string first;
  std::string second;
  auto firstStore = addThroughPrompt(session, first);
  auto secondStore = addThroughPrompt(pin, second);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_NE(first, second);

  ASSERT_TRUE(service().control("Answer", {first, "object"}));
  EXPECT_EQ(firstStore.get(), errSecUserCanceled);
  EXPECT_TRUE(pending(secondStore));
  ASSERT_TRUE(service().control("Answer", {second, "accepted"}));
  EXPECT_EQ(secondStore.get(), errSecSuccess);
}

// In a process of its own (the process keeps its connection to the service
// that left): a store waiting on its prompt when the service leaves the bus
// (it crashed, or was stopped). The call runs on a thread of its own, which a
// call that never ends keeps, so that the process ends rather than hangs.
// Its exit status tells how the call ended.
int storeOnAPromptOfAServiceThatLeaves(PrivateSecretService& service,
                                       const KeychainItemQuery& item) {
  const auto ended = std::make_shared<std::promise<OSStatus>>();
  std::thread([ended, item] {
    SecretServiceKeychain keychain;
    ended->set_value(keychain.add(item, Data::fromString("{}")));
  }).detach();
  int wrong = 0;
  if (service.nextPrompt().empty()) wrong |= 1;
  if (!PrivateSecretService::control("Leave", {})) wrong |= 2;
  auto status = ended->get_future();
  // Only against a hang: the call ends as soon as the bus tells the service left.
  if (status.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    wrong |= 4;
  } else if (status.get() != errSecNotAvailable) {
    wrong |= 8;
  }
  service.stop();
  return wrong;
}

// The service leaving the bus while its prompt is up ends the call waiting
// on the prompt with an error: a sign-in would otherwise wait for an answer
// that never comes.
TEST_F(PromptingKeychainTest, ACallOnAPromptEndsWithAnErrorWhenTheServiceLeaves) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(storeOnAPromptOfAServiceThatLeaves(service(), session)),
              testing::ExitedWithCode(0), "");
}

TEST_F(PromptingKeychainTest, AKeyringThatStaysLockedRefusesTheStore) {
  ASSERT_TRUE(service().control("SetMode", {"locked"}));
  EXPECT_EQ(keychain.add(session, Data::fromString("{}")), errSecInteractionNotAllowed);
  EXPECT_EQ(keychain.update(session, Data::fromString("{}")), errSecItemNotFound);
}

}  // namespace
