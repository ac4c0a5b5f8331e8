/*
 * Works out which kind of build is running and reads the settings that depend on it from the app's
 * bundle. The static overloads without a bundle use the main bundle and pass it to the ones that
 * do the lookup. ConfigurationController wraps the same lookups for an injected bundle and device,
 * with fallbacks for when there is no bundle.
 */
#include "VellomarMobile/Controllers/AppConfiguration.h"

#include <cstdlib>

namespace {

std::string setting(const Bundle& bundle, std::string_view key) {
  // A missing key and an empty value look the same to callers, so both count as not configured.
  return bundle.infoString(key).value_or("");
}

const Bundle& mainBundle() {
  static const std::shared_ptr<Bundle> bundle = [] {
    auto main = Bundle::main();
    // Without a main bundle, one with an empty path stands in, so the dereference below never
    // meets null. The static keeps it alive for as long as the process uses the returned
    // reference.
    return main ? main : std::make_shared<Bundle>(std::filesystem::path());
  }();
  return *bundle;
}

}  // namespace

const AppConfiguration& AppConfiguration::current() {
  static const AppConfiguration configuration =
      environment(StoreEnvironment::fromBundle(mainBundle()));
  return configuration;
}

AppConfiguration AppConfiguration::environment(const StoreEnvironment& store) {
  // The order decides: a simulator build that is also a debug build counts as Simulator.
  if (store.isSimulator) return {Simulator{}};
  if (store.isDebug()) return {Debug{}};
  bool isTestFlight =
      store.appStoreReceiptURL && store.appStoreReceiptURL->lastPathComponent() == "sandboxReceipt";
  if (isTestFlight) return {TestFlight{store.storefrontCountryCode}};
  return {AppStore{store.storefrontCountryCode}};
}

std::string AppConfiguration::newRelicToken() {
  return current().newRelicToken(mainBundle());
}

std::string AppConfiguration::newRelicToken(const Bundle& bundle) const {
  if (std::holds_alternative<TestFlight>(value)) return setting(bundle, "NewRelicTokenTestFlight");
  if (std::holds_alternative<AppStore>(value)) return setting(bundle, "NewRelicTokenStore");
  // Reached by Simulator and Debug, the two remaining alternatives.
  return setting(bundle, "NewRelicTokenDevelopment");
}

std::string AppConfiguration::ratingLink() {
  return ratingLink(mainBundle());
}

std::string AppConfiguration::ratingLink(const Bundle& bundle) {
  const std::string host = setting(bundle, "VellomarStoreWebHost");
  const std::string identifier = setting(bundle, "VellomarAppStoreIdentifier");
  // Without the app's store identifier there is no page of the app to open.
  if (host.empty() || identifier.empty()) return "";
  return "https://" + host + "/app/id" + identifier;
}

std::string AppConfiguration::validDocumentTypesLink() {
  return validDocumentTypesLink(mainBundle());
}

std::string AppConfiguration::validDocumentTypesLink(const Bundle& bundle) {
  // A local stand-in of the service serves the page on its own port.
  const char* local = std::getenv("VELLOMAR_VALID_DOCUMENT_TYPES_LINK");
  // A variable that is set but empty counts as unset. It is read on each call, so nothing is
  // cached.
  if (local != nullptr && *local != '\0') return local;
  return setting(bundle, "VellomarValidDocumentTypesLink");
}

std::string AppConfiguration::supportEmail(const Bundle& bundle) {
  return setting(bundle, "VellomarSupportEmail");
}

std::vector<std::string>& AppConfiguration::listSupportedFileTypes() {
  // One list for the whole process: a change made through the returned reference is seen by every
  // later caller.
  static std::vector<std::string> types = {
      "pdf",  "txt", "eml", "sam",  "mbx", "msg", "xls", "xlsx", "xml", "ppt",  //
      "pptx", "rtf", "doc", "docx", "wks", "sxc", "sxd", "sxi",  "sxw", "sxg",  //
      "stc",  "sti", "stw", "stm",  "odt", "ott", "odg", "otg",  "odp", "otp",  //
      "ods",  "ots", "odf", "wpd",  "wpf", "ws",  "wri", "xps",  "zip", "jpg",  //
      "png",  "gif", "csv",
  };
  return types;
}

ConfigurationController::ConfigurationController(std::shared_ptr<Bundle> bundle,
                                                 std::function<UIDevice()> device)
    : bundle_(std::move(bundle)), device_(std::move(device)) {}

std::string ConfigurationController::appName() const {
  // Without a bundle this returns the fixed name and does not try the main bundle, unlike
  // ratingLink and supportEmail.
  return bundle_ ? bundle_->infoString("CFBundleDisplayName").value_or("Vellomar") : "Vellomar";
}

std::string ConfigurationController::buildNumber() const {
  return bundle_ ? bundle_->infoString("CFBundleShortVersionString").value_or("DEBUG") : "DEBUG";
}

std::string ConfigurationController::osVersion() const {
  // The device is asked once, so the name and version come from the same answer.
  UIDevice device = device_();
  return device.systemName + " " + device.systemVersion;
}

std::string ConfigurationController::deviceModel() const {
  return device_().model;
}

std::string ConfigurationController::ratingLink() const {
  // A null bundle falls back to the overload that reads the main bundle.
  return bundle_ ? AppConfiguration::ratingLink(*bundle_) : AppConfiguration::ratingLink();
}

std::string ConfigurationController::supportEmail() const {
  return AppConfiguration::supportEmail(bundle_ ? *bundle_ : mainBundle());
}
