#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"

namespace {

struct KeychainKind {
  const char* name;
  std::function<std::shared_ptr<Keychain>()> make;
  friend void PrintTo(const KeychainKind& kind, std::ostream* os) { *os << kind.name; }
};

// Both stores keep the same contract; the Secret Service one is exercised
// against the session's real keyring.
class KeychainContract : public testing::TestWithParam<KeychainKind> {
 protected:
  void SetUp() override { keychain = GetParam().make(); }
  void TearDown() override {
    keychain->deleteItem(pin);
    keychain->deleteItem(session);
    keychain->deleteItem(otherService);
  }

  // Tests of several programs share one keyring: keep their items apart.
  static std::string uniqueService() {
    return std::string("vellomar.tests.") +
           testing::UnitTest::GetInstance()->current_test_info()->name() + "." +
           std::to_string(getpid());
  }

  std::shared_ptr<Keychain> keychain;
  const std::string service = uniqueService();
  const KeychainItemQuery pin{service, "pin"};
  const KeychainItemQuery session{service, "dataAPI"};
  const KeychainItemQuery otherService{service + ".other", "pin"};
};

TEST_P(KeychainContract, AddsReadsReplacesAndDeletesOneItem) {
  Data value;
  EXPECT_EQ(keychain->copyMatching(pin, value), errSecItemNotFound);
  EXPECT_EQ(keychain->update(pin, Data::fromString("1234")), errSecItemNotFound);

  ASSERT_EQ(keychain->add(pin, Data::fromString("1234")), errSecSuccess);
  EXPECT_EQ(keychain->add(pin, Data::fromString("9999")), errSecDuplicateItem);
  ASSERT_EQ(keychain->copyMatching(pin, value), errSecSuccess);
  EXPECT_EQ(value.stringValue(), "1234");

  ASSERT_EQ(keychain->update(pin, Data::fromString("5678")), errSecSuccess);
  ASSERT_EQ(keychain->copyMatching(pin, value), errSecSuccess);
  EXPECT_EQ(value.stringValue(), "5678");

  EXPECT_EQ(keychain->deleteItem(pin), errSecSuccess);
  EXPECT_EQ(keychain->copyMatching(pin, value), errSecItemNotFound);
  EXPECT_EQ(keychain->deleteItem(pin), errSecItemNotFound);
}

TEST_P(KeychainContract, KeepsItemsOfEachAccountAndServiceApart) {
  ASSERT_EQ(keychain->add(pin, Data::fromString("1234")), errSecSuccess);
  ASSERT_EQ(keychain->add(session, Data::fromString(R"({"userId":"ann"})")), errSecSuccess);
  ASSERT_EQ(keychain->add(otherService, Data::fromString("0000")), errSecSuccess);

  ASSERT_EQ(keychain->deleteItem(pin), errSecSuccess);

  Data value;
  ASSERT_EQ(keychain->copyMatching(session, value), errSecSuccess);
  EXPECT_EQ(value.stringValue(), R"({"userId":"ann"})");
  ASSERT_EQ(keychain->copyMatching(otherService, value), errSecSuccess);
  EXPECT_EQ(value.stringValue(), "0000");
}

TEST_P(KeychainContract, KeepsValuesByteForByte) {
  const Data bytes(std::vector<std::uint8_t>{'c', 'a', 'f', 0xC3, 0xA9, 0, 0xFF});
  ASSERT_EQ(keychain->add(pin, bytes), errSecSuccess);
  Data value;
  ASSERT_EQ(keychain->copyMatching(pin, value), errSecSuccess);
  EXPECT_EQ(value, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeychainContract,
    testing::Values(KeychainKind{"InMemory", [] { return std::make_shared<InMemoryKeychain>(); }},
                    KeychainKind{"SecretService",
                                 [] { return std::make_shared<SecretServiceKeychain>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a shell command line, feeding it `input`; returns its exit status.
int runWithInput(const std::string& command, const std::string& input) {
  FILE* pipe = popen(command.c_str(), "w");
  if (pipe == nullptr) return -1;
  fputs(input.c_str(), pipe);
  return pclose(pipe);
}

std::string output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char chunk[256];
  while (fgets(chunk, sizeof chunk, pipe) != nullptr) text += chunk;
  pclose(pipe);
  return text;
}

TEST(SecretServiceKeychain, NeverReadsOrDeletesAnotherProgramsSecretWithTheSameAttributes) {
  const std::string service = "vellomar.tests.foreign." + std::to_string(getpid());
  // Another program's secret, under the generic schema of secret-tool.
  ASSERT_EQ(runWithInput("secret-tool store --label=foreign service " + service + " account pin",
                         "foreign-secret"),
            0);

  SecretServiceKeychain keychain;
  const KeychainItemQuery pin{service, "pin"};
  Data value;
  EXPECT_EQ(keychain.copyMatching(pin, value), errSecItemNotFound);
  EXPECT_EQ(keychain.deleteItem(pin), errSecItemNotFound);

  ASSERT_EQ(keychain.add(pin, Data::fromString("1234")), errSecSuccess);
  ASSERT_EQ(keychain.deleteItem(pin), errSecSuccess);

  EXPECT_EQ(output("secret-tool lookup service " + service + " account pin"), "foreign-secret");
  runWithInput("secret-tool clear service " + service + " account pin", "");
}

// The connection made ahead on a thread of its own serves the calls made meanwhile and after,
// from any thread.
TEST(SecretServiceKeychain, KeepsItemsOverTheConnectionPreparedAhead) {
  SecretServiceKeychain::prepare();
  SecretServiceKeychain::prepare();
  const KeychainItemQuery pin{"vellomar.tests.prepared." + std::to_string(getpid()), "pin"};
  SecretServiceKeychain keychain;
  std::thread other([&] { EXPECT_EQ(keychain.add(pin, Data::fromString("4321")), errSecSuccess); });
  other.join();
  Data value;
  ASSERT_EQ(keychain.copyMatching(pin, value), errSecSuccess);
  EXPECT_EQ(value.stringValue(), "4321");
  EXPECT_EQ(keychain.deleteItem(pin), errSecSuccess);
  EXPECT_EQ(keychain.copyMatching(pin, value), errSecItemNotFound);
}

// Run in a process of its own, with a dbus-launch that only counts its starts: exits 0 when every
// call answers that the store is not available and no more than one start was tried.
[[noreturn]] void callWithoutASessionBus() {
  const auto folder =
      std::filesystem::temp_directory_path() / ("vellomar-no-bus-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto launches = folder / "launches";
  {
    std::ofstream script(folder / "dbus-launch");
    script << "#!/bin/sh\necho launched >> '" << launches.string() << "'\nexit 1\n";
  }
  std::filesystem::permissions(folder / "dbus-launch", std::filesystem::perms::owner_all);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  setenv("DISPLAY", "", 1);
  setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);

  SecretServiceKeychain::prepare();
  SecretServiceKeychain keychain;
  const KeychainItemQuery pin{"vellomar.tests.no-bus", "pin"};
  Data value;
  const bool unavailable = keychain.copyMatching(pin, value) == errSecNotAvailable &&
                           keychain.add(pin, Data::fromString("1234")) == errSecNotAvailable &&
                           keychain.deleteItem(pin) == errSecNotAvailable &&
                           keychain.copyMatching(pin, value) == errSecNotAvailable;
  std::ifstream read(launches);
  int starts = 0;
  for (std::string line; std::getline(read, line);) ++starts;
  std::filesystem::remove_all(folder);
  std::exit(unavailable && starts <= 1 ? 0 : 1);
}

// Without a session bus, where gio would start one with dbus-launch for every try because a
// display is named, the keychain tries once: its calls answer at once that the store is not
// available, and nothing is reported found.
TEST(SecretServiceKeychain, WithoutASessionBusTriesToStartOneOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(callWithoutASessionBus(), testing::ExitedWithCode(0), "");
}

}  // namespace
