// Reads any text as the files the app reads its settings from: the settings
// suite's file (read through the settings store, the recent-record lists
// and the stored preferences as the screens read them) and the bundle's
// Info.json (read as the configuration reads it). Nothing may throw or
// crash. The readers report unreadable files on standard error and the
// recent-record lists report on standard output: run with -close_fd_mask=3
// (scripts/fuzz.sh).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Services/StoreEnvironment.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Models/Contacts/ContactOption.h"
#include "VellomarMobile/Networking/APISettings.h"

namespace {

void settingsFuzzerWrite(const std::filesystem::path& file, std::string_view text) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void readSettings(const std::filesystem::path& folder, std::string_view text) {
  auto file = folder / "VellomarMobile.json";
  settingsFuzzerWrite(file, text);
  auto defaults = std::make_shared<UserDefaults>("VellomarMobile", file);
  (void)defaults->dictionaryRepresentation();
  for (SettingsKey key : allSettingsKeys()) {
    std::string name = rawValue(key);
    (void)defaults->string(name);
    (void)defaults->boolValue(name);
    (void)defaults->integer(name);
    (void)defaults->doubleValue(name);
    (void)defaults->data(name);
    (void)defaults->stringArray(name);
  }

  auto settings = std::make_shared<SettingsController>(defaults);
  (void)settings->isCorporate();
  (void)settings->isFirstRun();
  (void)settings->lastLoggedInUserId();
  (void)settings->isBiometricsRegistered();
  (void)settings->isBiometricsEnabled();
  (void)settings->hideDashboard();
  (void)settings->taskFilter();
  (void)settings->value<ContactOption>(SettingsKey::callPreferences, ContactOption::ask);
  (void)settings->value<ContactOption>(SettingsKey::emailPreferences, ContactOption::ask);
  RecentRecordsController<SearchRecordKinds> recent(settings, 20, NotificationCenter::make());
  // A change of user clears the store and writes the file again.
  settings->resetSettingsForNewUserIfNeeded(std::string_view("someone@example.com"));
}

void readInfo(const std::filesystem::path& folder, std::string_view text) {
  settingsFuzzerWrite(folder / "Info.json", text);
  auto bundle = Bundle::atPath(folder);
  if (!bundle) return;
  (void)bundle->bundleIdentifier();
  (void)bundle->developmentLocalization();
  (void)bundle->infoString("CFBundleShortVersionString");
  (void)bundle->objectForInfoDictionaryKey("VellomarAPIHost");
  (void)AppConfiguration::environment(StoreEnvironment::fromBundle(*bundle)).newRelicToken(*bundle);
  (void)AppConfiguration::ratingLink(*bundle);
  (void)AppConfiguration::validDocumentTypesLink(*bundle);
  // The API host names where every request goes: a host the settings give
  // must make an HTTPS address on that host, or none.
  APISettings api = APISettings::fromBundle(*bundle);
  if (auto base = api.baseURL()) {
    fuzzsupport::check(base->scheme() == "https" && api.isAPIURL(*base),
                       "the API address is not an HTTPS address on the API host");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzsupport::text(data, size);
  const auto& folder = fuzzsupport::scratchFolder();
  readSettings(folder, text);
  readInfo(folder, text);
  return 0;
}
