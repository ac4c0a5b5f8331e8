/*
 * Runs one set of tests for KeyChainController over two keychains, one in memory and one backed by
 * the Secret Service. The tests write through the controller and look at the keychain directly, or
 * change the keychain behind the controller and read through it. Standard output is captured
 * because reading a missing item prints a line, while a stored value that does not parse prints
 * nothing. The read-ahead tests queue work on a TestScheduler, so they decide whether the
 * controller or the worker reaches the keychain first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Reactive/Scheduler.h"
#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyChainControllerCoding.h"

namespace {

// A session record of the stored session's shape.
struct Session {
  std::string userId;
  // An empty optional is left out of the JSON altogether, and on reading both a missing key and a
  // null give nullopt. The plain members must be present and not null, or the whole session fails
  // to read.
  std::optional<std::string> accessToken;
  std::optional<std::string> hostAPI;
  std::optional<std::string> instance;
  std::string token;
  Date createdAt;
  std::int64_t expiresIn = 0;
  std::string refreshToken;

  // The order of this tuple is the order of the keys in the stored JSON, which the storing test
  // compares as exact text.
  static auto codingKeys() {
    return std::tuple{CodingKey{"userId", &Session::userId},
                      CodingKey{"accessToken", &Session::accessToken},
                      CodingKey{"hostAPI", &Session::hostAPI},
                      CodingKey{"instance", &Session::instance},
                      CodingKey{"token", &Session::token},
                      CodingKey{"createdAt", &Session::createdAt},
                      CodingKey{"expiresIn", &Session::expiresIn},
                      CodingKey{"refreshToken", &Session::refreshToken}};
  }
  friend bool operator==(const Session&, const Session&) = default;
};

// One test parameter. The keychain is made by a function called in SetUp, so every test gets its
// own object and the Secret Service one is created only when a test for it runs.
struct Store {
  const char* name;
  std::function<std::shared_ptr<Keychain>()> make;
  // GoogleTest finds this by argument lookup and prints the name in its messages; without it a
  // parameter would show as raw bytes.
  friend void PrintTo(const Store& store, std::ostream* os) { *os << store.name; }
};

class KeyChainControllerTest : public testing::TestWithParam<Store> {
 protected:
  void SetUp() override {
    keychain = GetParam().make();
    // The controller shares this keychain with the test, which lets a test read or change items
    // behind its back.
    controller = std::make_unique<KeyChainController>(service, keychain);
  }
  void TearDown() override {
    controller->reset();
    // These two items lie outside what the controller's reset deletes, so they are removed by hand
    // or they would stay in the real keyring.
    keychain->deleteItem({service + ".other", "pin"});
    keychain->deleteItem({service, "other"});
  }

  // Tests of several programs share one keyring: keep their items apart.
  const std::string service = std::string("vellomar.tests.") +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
                              std::to_string(getpid());
  std::shared_ptr<Keychain> keychain;
  std::unique_ptr<KeyChainController> controller;

  // Reads past the controller, so it prints nothing and uses up no read-ahead answer. A missing
  // item and an empty one both give an empty string.
  std::string rawItem(const std::string& account) {
    Data data;
    return keychain->copyMatching({service, account}, data) == errSecSuccess ? data.stringValue()
                                                                             : "";
  }
};

TEST_P(KeyChainControllerTest, StoresReplacesAndDeletesThePin) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller->pin(), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "KeyChainKey(stringValue: \"pin\", intValue: nil) == nil\n");

  testing::internal::CaptureStdout();
  controller->setPin("1234");
  EXPECT_EQ(controller->pin(), "1234");
  controller->setPin("5678");
  EXPECT_EQ(controller->pin(), "5678");
  EXPECT_EQ(rawItem("pin"), "5678");
  // Storing nullopt deletes the item.
  controller->setPin(std::nullopt);
  controller->setPin(std::nullopt);  // deleting a missing item says nothing
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(rawItem("pin"), "");
}

TEST_P(KeyChainControllerTest, StoresTheSessionAsJSONAndReadsItBack) {
  // The fraction .125 is exact in binary, so the date survives the trip through text and the
  // sessions compare equal.
  Session session{"ann@example.com",   "access", "api.example.com", "au1", "api.example.com access",
                  Date(731000000.125), 3600,     "refresh"};
  controller->setDataAPI(std::optional(session));
  EXPECT_EQ(rawItem("dataAPI"),
            R"({"userId":"ann@example.com","accessToken":"access","hostAPI":"api.example.com",)"
            R"("instance":"au1","token":"api.example.com access","createdAt":731000000.125,)"
            R"("expiresIn":3600,"refreshToken":"refresh"})");
  EXPECT_EQ(controller->dataAPI<Session>(), session);

  Session bare{"bob", std::nullopt, std::nullopt, std::nullopt, "token", Date(1.5), 60, "r"};
  // This replaces the fuller session; the three empty members must vanish from the JSON instead of
  // keeping their old values.
  controller->setDataAPI(std::optional(bare));
  EXPECT_EQ(
      rawItem("dataAPI"),
      R"({"userId":"bob","token":"token","createdAt":1.5,"expiresIn":60,"refreshToken":"r"})");
  EXPECT_EQ(controller->dataAPI<Session>(), bare);
  EXPECT_EQ(controller->pin(), std::nullopt);  // each key is its own item

  controller->setDataAPI(std::optional<Session>());
  // Capture starts after the delete, so the expected text holds only what the read prints: the
  // missing key's line, then one more for the session.
  testing::internal::CaptureStdout();
  EXPECT_EQ(controller->dataAPI<Session>(), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "KeyChainKey(stringValue: \"dataAPI\", intValue: nil) == nil\nNO DATA API\n");
}

TEST_P(KeyChainControllerTest, AStoredSessionThatDoesNotReadIsNoSession) {
  // The cases are a missing token, a null token and text that is not JSON at all.
  for (const char* json :
       {R"({"userId":"bob","createdAt":1,"expiresIn":60,"refreshToken":"r"})",
        R"({"userId":"bob","token":null,"createdAt":1,"expiresIn":60,"refreshToken":"r"})",
        "not json"}) {
    SCOPED_TRACE(json);
    // The item of the round before is still there, and add has to meet an empty place.
    keychain->deleteItem({service, "dataAPI"});
    ASSERT_EQ(keychain->add({service, "dataAPI"}, Data::fromString(json)), errSecSuccess);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller->dataAPI<Session>(), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
  // A null optional member reads as absent.
  keychain->deleteItem({service, "dataAPI"});
  // The unknown key "extra" is ignored and does not make the session unreadable.
  keychain->add({service, "dataAPI"},
                Data::fromString(R"({"userId":"bob","hostAPI":null,"token":"t","createdAt":1,)"
                                 R"("expiresIn":60,"refreshToken":"r","extra":true})"));
  auto session = controller->dataAPI<Session>();
  ASSERT_TRUE(session.has_value());
  EXPECT_EQ(session->hostAPI, std::nullopt);
}

TEST_P(KeyChainControllerTest, ResetDeletesOnlyTheAppsOwnItems) {
  controller->setPin("1234");
  controller->setDataAPI(
      std::optional(Session{"ann", std::nullopt, std::nullopt, std::nullopt, "t", Date(), 1, "r"}));
  // Two near neighbours that too broad a delete would take along: the same account under another
  // service, and another account under the same service.
  ASSERT_EQ(keychain->add({service + ".other", "pin"}, Data::fromString("0000")), errSecSuccess);
  ASSERT_EQ(keychain->add({service, "other"}, Data::fromString("kept")), errSecSuccess);

  controller->reset();

  EXPECT_EQ(rawItem("pin"), "");
  EXPECT_EQ(rawItem("dataAPI"), "");
  EXPECT_EQ(rawItem("other"), "kept");
  Data other;
  // rawItem looks only under this test's service, so the other service is queried directly.
  ASSERT_EQ(keychain->copyMatching({service + ".other", "pin"}, other), errSecSuccess);
  EXPECT_EQ(other.stringValue(), "0000");
}

TEST_P(KeyChainControllerTest, AReadAheadAnswersTheFirstReadOfEachItemOnce) {
  testing::internal::CaptureStdout();
  controller->setPin("1234");
  const Session session{"ann", std::nullopt, std::nullopt, std::nullopt, "t", Date(), 1, "r"};
  controller->setDataAPI(std::optional(session));
  TestScheduler worker;
  // The false flag asks for reads without the first-run reset. Nothing happens until the worker is
  // run.
  KeyChainController::readAhead(service, false, keychain, worker);
  EXPECT_EQ(rawItem("pin"), "1234") << "read before the worker ran";
  worker.run();
  // Changed behind the controller after the reads: the first reads answer
  // what the worker read, the next ones ask the keychain.
  ASSERT_EQ(keychain->update({service, "pin"}, Data::fromString("5678")), errSecSuccess);
  ASSERT_EQ(keychain->deleteItem({service, "dataAPI"}), errSecSuccess);
  // The keychain already holds 5678 and no session, so 1234 and the old session can only come from
  // the worker's reads. Each answer is used up by one read.
  EXPECT_EQ(controller->pin(), "1234");
  EXPECT_EQ(controller->dataAPI<Session>(), session);
  EXPECT_EQ(controller->pin(), "5678");
  EXPECT_EQ(controller->dataAPI<Session>(), std::nullopt);

  // Another store under the same service takes none of a read-ahead's
  // answers; the first controller over its own store makes the reads itself
  // when no worker has begun them.
  KeyChainController::readAhead(service, false, keychain, worker);
  auto otherStore = std::make_shared<InMemoryKeychain>();
  ASSERT_EQ(otherStore->add({service, "pin"}, Data::fromString("0000")), errSecSuccess);
  // Without a check on the store, this controller would be given the PIN of the other keychain
  // under the same service.
  EXPECT_EQ(KeyChainController(service, otherStore).pin(), "0000");
  ASSERT_EQ(keychain->update({service, "pin"}, Data::fromString("2468")), errSecSuccess);
  // The worker has not run, so this read fetches the PIN itself and sees 2468, not the 5678 that
  // was stored when the read-ahead was queued.
  EXPECT_EQ(controller->pin(), "2468");
  // Running the worker late must not bring back an older answer for the next read.
  worker.run();
  EXPECT_EQ(controller->pin(), "2468");
  // Ends the capture and drops the text. GoogleTest allows one stdout capture at a time, so each
  // must be closed before another begins.
  testing::internal::GetCapturedStdout();
}

TEST_P(KeyChainControllerTest, AFirstRunsReadAheadResetsAndWritesFirstDropItsAnswers) {
  testing::internal::CaptureStdout();
  controller->setPin("1234");
  TestScheduler worker;
  // The true flag marks a first run, so the worker also resets the stored items.
  KeyChainController::readAhead(service, true, keychain, worker);
  worker.run();
  EXPECT_EQ(rawItem("pin"), "") << "the worker's reset";
  // The first reset is the worker's; a later one deletes again.
  ASSERT_EQ(keychain->add({service, "pin"}, Data::fromString("0000")), errSecSuccess);
  // The worker has already done this reset, so the call deletes nothing and the freshly added 0000
  // stays.
  controller->reset();
  EXPECT_EQ(rawItem("pin"), "0000");
  controller->reset();
  EXPECT_EQ(rawItem("pin"), "");

  // A PIN stored through the controller first drops the worker's answer and
  // its reset: the read answers the PIN, a reset deletes it.
  KeyChainController::readAhead(service, true, keychain, worker);
  worker.run();
  controller->setPin("4321");
  EXPECT_EQ(controller->pin(), "4321");
  // Were the worker's reset still counted as this one, 4321 would survive the call.
  controller->reset();
  EXPECT_EQ(controller->pin(), std::nullopt);
  testing::internal::GetCapturedStdout();
}

// The lambda at the end supplies the last part of each test's name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, KeyChainControllerTest,
    testing::Values(Store{"InMemory", [] { return std::make_shared<InMemoryKeychain>(); }},
                    Store{"SecretService",
                          [] { return std::make_shared<SecretServiceKeychain>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
