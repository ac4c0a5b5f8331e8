#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/LocalAuthentication.h"
#include "Platform/Services/URLOpener.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controllers/BiometricsController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/URLHelpers.h"

// A device whose biometry is face recognition (or none), enrolled or not.
class SettingsTestFaceContext : public LAContext {
 public:
  SettingsTestFaceContext(bool enrolled, LABiometryType type) : enrolled_(enrolled), type_(type) {}
  bool canEvaluatePolicy(LAPolicy, std::optional<LAError>& error) override {
    if (!enrolled_) error = LAError{LAErrorCode::biometryNotEnrolled, "Not enrolled"};
    return enrolled_;
  }
  LABiometryType biometryType() const override { return type_; }
  void evaluatePolicy(LAPolicy, const std::string&, Reply reply) override { reply(enrolled_, {}); }

 private:
  bool enrolled_;
  LABiometryType type_;
};

class SettingsTestFaceProvider : public BiometricsProvider {
 public:
  bool enrolled = true;
  LABiometryType type = LABiometryType::faceID;
  std::shared_ptr<LAContext> makeContext() override {
    return std::make_shared<SettingsTestFaceContext>(enrolled, type);
  }
};

// The app and device as the support mail describes them, with a fixed
// support address and store link.
class SettingsTestConfiguration : public ConfigurationController {
 public:
  std::string rating = "https://apps.example.com/app/id42";
  std::string version = "2.4.0";
  std::string appName() const override { return "Vellomar"; }
  std::string buildNumber() const override { return version; }
  std::string osVersion() const override { return "Debian GNU/Linux 12"; }
  std::string deviceModel() const override { return "ThinkPad X1"; }
  std::string ratingLink() const override { return rating; }
  std::string supportEmail() const override { return "support@vellomar.example"; }
};

// The design-time root of the screen tests with a signed-in admin of an
// employer whose name holds "&", "?", "#" and a letter outside ASCII, a
// stored session of the instance "acme", a device with face recognition
// and an opener that records what it is asked to open (every app counts
// as installed unless the schemes are given).
struct SettingsTestRoot : ScreensTestRoot {
  std::shared_ptr<SettingsTestConfiguration> configuration =
      std::make_shared<SettingsTestConfiguration>();
  std::shared_ptr<SettingsTestFaceProvider> face = std::make_shared<SettingsTestFaceProvider>();
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
  std::shared_ptr<URLOpener> previousOpener = sharedURLOpener();

  SettingsTestRoot() {
    root->setConfigurationController(configuration);
    root->setBiometricsController(std::make_shared<BiometricsController>(face));
    setSharedURLOpener(opener);
    CurrentUser current;
    current.user.id = 7;
    current.user.firstName = "Olivia";
    current.user.lastName = "Bennett";
    current.user.email = "olivia@example.com";
    current.user.employerName = "Smith & Jones? #1 Z\u00fcrich";
    current.user.isAdmin = true;
    api->registerCurrentUser(current);
    root->keyChainController()->setDataAPI(std::optional<DataAPI>(
        DataAPI("olivia", "token", "api.example.com", "acme", "token", Date::now(), 3600, "r")));
  }
  ~SettingsTestRoot() { setSharedURLOpener(previousOpener); }

  // Only these schemes have an app.
  void installOnly(std::set<std::string> schemes) {
    opener = std::make_shared<RecordingURLOpener>(std::move(schemes));
    setSharedURLOpener(opener);
  }

  std::vector<std::string> opened() const {
    std::vector<std::string> links;
    for (const URL& url : opener->openedURLs()) links.push_back(url.absoluteString());
    return links;
  }

  User user() const { return api->currentUser.get()->user; }
};
