/*
 * Each case writes its JSON as Info.json into a temporary folder, opens that folder as a bundle
 * and checks the environment read from it: build kind, store front country and receipt name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Services/StoreEnvironment.h"

namespace {

namespace fs = std::filesystem;

struct EnvironmentCase {
  const char* info;
  BuildEnvironment expected;
  const char* receipt;  // last path component, "" for none
  const char* country;
  // GoogleTest finds this by argument-dependent lookup and names a failing case by its JSON.
  friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.info; }
};

class StoreEnvironmentFromBundle : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(StoreEnvironmentFromBundle, ReadsTheBuildAndStoreFrontFromTheConfiguration) {
  fs::path folder = fs::temp_directory_path() / ("vellomar-store-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // bundle is opened.
  std::ofstream(folder / "Info.json") << GetParam().info;
  auto bundle = Bundle::atPath(folder);
  // Stops the test here on null, since the bundle is dereferenced next.
  ASSERT_NE(bundle, nullptr);

  StoreEnvironment environment = StoreEnvironment::fromBundle(*bundle);
  EXPECT_FALSE(environment.isSimulator);
  EXPECT_EQ(environment.buildEnvironment, GetParam().expected);
  EXPECT_EQ(environment.storefrontCountryCode, GetParam().country);
  // An absent receipt URL compares as "", so the debug cases expect no receipt.
  EXPECT_EQ(
      environment.appStoreReceiptURL ? environment.appStoreReceiptURL->lastPathComponent() : "",
      GetParam().receipt);
  fs::remove_all(folder);
}

// The unrecognised "beta" is expected to give debug, whatever the kind of build.
INSTANTIATE_TEST_SUITE_P(
    Builds, StoreEnvironmentFromBundle,
    testing::Values(
        EnvironmentCase{
            R"({"VellomarBuildEnvironment": "testFlight", "VellomarStorefrontCountry": "AUS"})",
            BuildEnvironment::testFlight, "sandboxReceipt", "AUS"},
        EnvironmentCase{R"({"VellomarBuildEnvironment": "store"})", BuildEnvironment::store,
                        "receipt", ""},
        EnvironmentCase{R"({"VellomarBuildEnvironment": "debug"})", BuildEnvironment::debug, "",
                        ""},
        EnvironmentCase{R"({"VellomarBuildEnvironment": "beta"})", BuildEnvironment::debug, "", ""},
// Without a setting, the kind of build decides.
#ifdef NDEBUG
        EnvironmentCase{R"({})", BuildEnvironment::store, "receipt", ""}
#else
        EnvironmentCase{R"({})", BuildEnvironment::debug, "", ""}
#endif
        ));

}  // namespace
