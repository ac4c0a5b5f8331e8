/*
 * Checks how AppConfiguration turns a description of the build into an environment with its
 * monitoring token, how links and support details are read from a bundle's settings, and which
 * file extensions count as uploadable. The fixture writes an Info.json into a temporary folder,
 * opens that folder as a Bundle and removes it after the test. The parameterized tests build on
 * the same fixture. One test opens the app's real resources by a relative path, so it has to run
 * from the directory that contains VellomarMobile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "VellomarMobile/Controllers/AppConfiguration.h"

namespace {

namespace fs = std::filesystem;

class AppConfigurationTest : public testing::Test {
 protected:
  // A test that doesn't call bundle() has no folder, and remove_all on a missing path just removes
  // nothing.
  void TearDown() override { fs::remove_all(folder); }

  // Each call within a test overwrites the same Info.json, so the latest settings are the ones on
  // disk. The stream is a temporary that closes at the end of its statement, which gets the text
  // written before the folder is opened as a bundle.
  std::shared_ptr<Bundle> bundle(const std::string& info) {
    fs::create_directories(folder);
    std::ofstream(folder / "Info.json") << info;
    return Bundle::atPath(folder);
  }

  // The process id and the test's name keep tests that run at the same time in separate folders.
  fs::path folder =
      fs::temp_directory_path() / ("vellomar-configuration-" + std::to_string(getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Describes a build for the table below. An empty country is stored as an empty string, whereas an
// empty receipt leaves the receipt URL unset.
StoreEnvironment store(BuildEnvironment build, const char* receipt, const char* country,
                       bool simulator = false) {
  StoreEnvironment environment;
  environment.isSimulator = simulator;
  environment.buildEnvironment = build;
  environment.storefrontCountryCode = country;
  if (*receipt != '\0')
    environment.appStoreReceiptURL = URL::fileURLWithPath(std::string("/receipts/") + receipt);
  return environment;
}

struct EnvironmentCase {
  StoreEnvironment store;
  AppConfiguration expected;
  const char* token;
  friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.token; }
};

// The parameter comes through WithParamInterface because TestWithParam would bring in
// testing::Test a second time beside the fixture.
class AppConfigurationEnvironment : public AppConfigurationTest,
                                    public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(AppConfigurationEnvironment, ChoosesTheEnvironmentAndItsMonitoringToken) {
  // All three tokens are present with different values, so picking the wrong key shows up as a
  // wrong token and not as a missing one.
  auto tokens = bundle(
      R"({"NewRelicTokenTestFlight": "test-flight-token", "NewRelicTokenStore": "store-token",)"
      R"( "NewRelicTokenDevelopment": "development-token"})");
  AppConfiguration configuration = AppConfiguration::environment(GetParam().store);
  EXPECT_EQ(configuration, GetParam().expected);
  EXPECT_EQ(configuration.newRelicToken(*tokens), GetParam().token);
}

// The first row is a debug build with a receipt and a country, yet the simulator flag decides and
// both are dropped. Simulator and Debug share the development token. TestFlight and AppStore carry
// the country along even when it is empty, and a store build without a receipt is still AppStore.
INSTANTIATE_TEST_SUITE_P(
    Builds, AppConfigurationEnvironment,
    testing::Values(EnvironmentCase{store(BuildEnvironment::debug, "sandboxReceipt", "AUS", true),
                                    {AppConfiguration::Simulator{}},
                                    "development-token"},
                    EnvironmentCase{store(BuildEnvironment::debug, "", ""),
                                    {AppConfiguration::Debug{}},
                                    "development-token"},
                    EnvironmentCase{store(BuildEnvironment::testFlight, "sandboxReceipt", "AUS"),
                                    {AppConfiguration::TestFlight{"AUS"}},
                                    "test-flight-token"},
                    EnvironmentCase{store(BuildEnvironment::testFlight, "sandboxReceipt", ""),
                                    {AppConfiguration::TestFlight{""}},
                                    "test-flight-token"},
                    EnvironmentCase{store(BuildEnvironment::store, "receipt", "GBR"),
                                    {AppConfiguration::AppStore{"GBR"}},
                                    "store-token"},
                    EnvironmentCase{store(BuildEnvironment::store, "", ""),
                                    {AppConfiguration::AppStore{""}},
                                    "store-token"}));

TEST_F(AppConfigurationTest, TheDocumentTypesLinkIsTheServicesHelpPage) {
  // The app's own settings: the help page on the service's host.
  auto app = Bundle::atPath("VellomarMobile/Resources");
  ASSERT_TRUE(app);
  const auto host = app->infoString("VellomarAPIHost");
  ASSERT_TRUE(host);
  EXPECT_EQ(AppConfiguration::validDocumentTypesLink(*app),
            "https://" + *host + "/help/document-types");

  // A local stand-in names its own.
  setenv("VELLOMAR_VALID_DOCUMENT_TYPES_LINK", "https://127.0.0.1:40001/help/document-types", 1);
  // The same bundle gave the default link just before, so the variable is looked up on each call
  // and goes before the link built from the host.
  EXPECT_EQ(AppConfiguration::validDocumentTypesLink(*app),
            "https://127.0.0.1:40001/help/document-types");
  // The environment belongs to the whole process, so a value left behind would reach other tests
  // that read this link.
  unsetenv("VELLOMAR_VALID_DOCUMENT_TYPES_LINK");
}

TEST_F(AppConfigurationTest, BuildsTheLinksFromTheAppsSettings) {
  auto settings = bundle(
      R"({"VellomarStoreWebHost": "apps.example.com", "VellomarAppStoreIdentifier": "123456789",)"
      R"( "VellomarValidDocumentTypesLink": "https://support.example.com/documents#upload",)"
      R"( "VellomarSupportEmail": "help@example.com"})");
  // The identifier gets the prefix "id" in the path: 123456789 becomes /app/id123456789.
  EXPECT_EQ(AppConfiguration::ratingLink(*settings), "https://apps.example.com/app/id123456789");
  // A link given in the settings is returned as it stands, fragment included, and no host is
  // needed.
  EXPECT_EQ(AppConfiguration::validDocumentTypesLink(*settings),
            "https://support.example.com/documents#upload");
  EXPECT_EQ(ConfigurationController(settings).ratingLink(),
            "https://apps.example.com/app/id123456789");
  EXPECT_EQ(ConfigurationController(settings).supportEmail(), "help@example.com");
  // Without the setting the address is an empty string. This call rewrites the file that settings
  // was opened from, so the checks on settings come before it.
  EXPECT_EQ(ConfigurationController(bundle("{}")).supportEmail(), "");
  // No store identifier, or no store: no page of the app.
  EXPECT_EQ(
      AppConfiguration::ratingLink(*bundle(
          R"({"VellomarStoreWebHost": "apps.example.com", "VellomarAppStoreIdentifier": ""})")),
      "");
  EXPECT_EQ(AppConfiguration::ratingLink(*bundle(R"({"VellomarAppStoreIdentifier": "123"})")), "");
}

TEST(AppConfiguration, ListsTheFortyThreeUploadableFileTypes) {
  const auto& types = AppConfiguration::listSupportedFileTypes();
  // Stops the test on a wrong count, since types[10] below would be out of range in a shorter
  // list.
  ASSERT_EQ(types.size(), 43u);
  EXPECT_EQ(types.front(), "pdf");
  EXPECT_EQ(types[10], "pptx");
  EXPECT_EQ(types.back(), "csv");
  // Looks up the extension exactly as written: "PDF" doesn't match "pdf", and "README" has no
  // extension to find.
  auto accepted = [&](const std::string& name) {
    return std::find(types.begin(), types.end(), URL::fileURLWithPath(name).pathExtension()) !=
           types.end();
  };
  EXPECT_TRUE(accepted("report.pdf"));
  EXPECT_TRUE(accepted("archive.zip"));
  EXPECT_FALSE(accepted("report.PDF"));
  EXPECT_FALSE(accepted("photo.jpeg"));
  EXPECT_FALSE(accepted("photo.heic"));
  EXPECT_FALSE(accepted("README"));
}

TEST_F(AppConfigurationTest, DescribesTheAppAndDeviceForSupport) {
  UIDevice device;
  device.model = "ThinkPad X1";
  device.systemName = "Debian GNU/Linux";
  device.systemVersion = "12";
  // The device comes from a callback, so the test can describe one instead of asking the machine
  // it runs on.
  ConfigurationController named(bundle(R"({"CFBundleDisplayName": "Vellomar Staging",)"
                                       R"( "CFBundleShortVersionString": "2.3.1"})"),
                                [device] { return device; });
  EXPECT_EQ(named.appName(), "Vellomar Staging");
  EXPECT_EQ(named.buildNumber(), "2.3.1");
  EXPECT_EQ(named.osVersion(), "Debian GNU/Linux 12");
  EXPECT_EQ(named.deviceModel(), "ThinkPad X1");

  // A display name that is a number counts as no name, so the app name falls back to "Vellomar";
  // the missing version falls back to "DEBUG".
  ConfigurationController bare(bundle(R"({"CFBundleDisplayName": 7})"));
  EXPECT_EQ(bare.appName(), "Vellomar");
  EXPECT_EQ(bare.buildNumber(), "DEBUG");
}

}  // namespace
