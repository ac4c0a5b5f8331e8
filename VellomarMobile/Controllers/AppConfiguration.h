#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Services/StoreEnvironment.h"
#include "Platform/UI/UIDevice.h"

// Which kind of build is running, decided once per process, and the values
// that depend on it. The monitoring tokens and links are settings of the
// app's bundle (Info.json), never literals in code:
//   "NewRelicTokenTestFlight", "NewRelicTokenStore", "NewRelicTokenDevelopment"
//   "VellomarAppStoreIdentifier", "VellomarStoreWebHost" (the store's web host)
//   "VellomarValidDocumentTypesLink", "VellomarSupportEmail" (where the support
//   mail goes)
// A missing setting reads as empty text. The environment variable
// VELLOMAR_VALID_DOCUMENT_TYPES_LINK, when set, takes the place of the
// bundle's link (a local stand-in of the service serves the page).
struct AppConfiguration {
  struct TestFlight {
    std::string country;
    friend bool operator==(const TestFlight&, const TestFlight&) = default;
  };
  struct AppStore {
    std::string country;
    friend bool operator==(const AppStore&, const AppStore&) = default;
  };
  struct Simulator {
    friend bool operator==(const Simulator&, const Simulator&) = default;
  };
  struct Debug {
    friend bool operator==(const Debug&, const Debug&) = default;
  };

  std::variant<TestFlight, AppStore, Simulator, Debug> value;

  friend bool operator==(const AppConfiguration&, const AppConfiguration&) = default;

  // The environment of this process, from the main bundle, made on first use
  // (once, even when first read from two threads) and kept.
  static const AppConfiguration& current();
  // The environment a build with these store facts runs in: a simulator
  // build, else a debug build, else a test-flight build when its receipt is
  // a sandbox receipt, else a store build, with the store front's country.
  static AppConfiguration environment(const StoreEnvironment& store);

  // The monitoring agent's application token for `current()`.
  static std::string newRelicToken();
  // The token of this environment: test-flight, store, or the development
  // token for simulator and debug builds.
  std::string newRelicToken(const Bundle& bundle) const;

  // The app's page in the store: "https://", the store's web host, "/app/id"
  // and the app's store identifier; empty when either is not configured.
  static std::string ratingLink();
  static std::string ratingLink(const Bundle& bundle);
  // The help article on the document types that can be uploaded.
  static std::string validDocumentTypesLink();
  static std::string validDocumentTypesLink(const Bundle& bundle);
  // The address of the product's support.
  static std::string supportEmail(const Bundle& bundle);

  // The file extensions (lower case, no dot) that may be uploaded: an exact,
  // case-sensitive match of a file's extension. Made once; settable.
  static std::vector<std::string>& listSupportedFileTypes();
};

// Facts about the running app and device for the support mail and the
// rating link. Holds nothing: every read asks the bundle and the device.
class ConfigurationController : public ObservableObject {
 public:
  explicit ConfigurationController(std::shared_ptr<Bundle> bundle = Bundle::main(),
                                   std::function<UIDevice()> device = UIDevice::current);

  ConfigurationController(const ConfigurationController&) = delete;
  ConfigurationController& operator=(const ConfigurationController&) = delete;

  // The bundle's display name, else "Vellomar".
  virtual std::string appName() const;
  // The bundle's short version, else "DEBUG".
  virtual std::string buildNumber() const;
  // The operating system's name and version ("Debian GNU/Linux 12").
  virtual std::string osVersion() const;
  virtual std::string deviceModel() const;
  // The app's page in the store; empty when none is configured.
  virtual std::string ratingLink() const;
  // Where the support mail goes; empty when the bundle names no address.
  virtual std::string supportEmail() const;

 private:
  std::shared_ptr<Bundle> bundle_;
  std::function<UIDevice()> device_;
};
