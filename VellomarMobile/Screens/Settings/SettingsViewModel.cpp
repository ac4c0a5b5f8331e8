/*
 * Runs the settings screen's actions and publishes the state its views follow. On `didInit` it
 * reads the build version, starts the avatar loading and begins to follow the action sheet's
 * choices. The support mail takes one of two paths to `openEmailApp`: straight from a stored
 * preference, or through the action sheet, whose answer comes back through the subscription. The
 * sheet is shared with other screens, so requests carry this screen's id and answers are matched
 * against it. Opening the PIN settings only sets `displayState`, which the child's dismissal
 * clears again.
 */
#include "VellomarMobile/Screens/Settings/SettingsViewModel.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <variant>

#include "Platform/Foundation/URLComponents.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Application/ViewModel/ContactOptionHandOff.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/ActionSheetController.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Settings/PIN/PinSettingsViewModel.h"

// Calls none of the controller accessors: they are virtual, and during construction a subclass's
// override would not be reached. That work waits for `didInit`.
SettingsViewModel::SettingsViewModel(
    PageDependencies pageDependencies, SettingsDependencies dependencies,
    std::shared_ptr<SettingsUserCardViewModel> userCardViewModel,
    std::shared_ptr<SettingsAppSettingsViewModel> appSettingsViewModel,
    std::shared_ptr<SettingsSupportViewModel> supportViewModel, std::function<void()> onDismissed,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(pageDependencies), presentingViewModel),
      userViewModel(this, std::move(userCardViewModel)),
      appSettingsViewModel(this, std::move(appSettingsViewModel)),
      supportViewModel(this, std::move(supportViewModel)),
      dependencies_(std::move(dependencies)),
      onDismissed_(std::move(onDismissed)) {}

std::shared_ptr<ConfigurationController> SettingsViewModel::configurationController() const {
  return dependencies_.get<HasConfigurationController>().configurationController();
}

std::shared_ptr<APIController> SettingsViewModel::apiController() const {
  return dependencies_.get<HasAPIController>().apiController();
}

std::shared_ptr<SettingsController> SettingsViewModel::settingsController() const {
  return dependencies_.get<HasSettingsController>().settingsController();
}

std::shared_ptr<KeyChainController> SettingsViewModel::keyChainController() const {
  return dependencies_.get<HasKeyChainController>().keyChainController();
}

void SettingsViewModel::didInit() {
  PageViewModel::didInit();
  loadBuildVersion();
  loadProfileAvatar();
  bindEmailActionSheetChoice();
}

void SettingsViewModel::loadBuildVersion() {
  buildVersion = configurationController()->buildNumber();
}

// Does nothing when the user card or its avatar model is missing.
void SettingsViewModel::loadProfileAvatar() {
  if (const auto& card = userViewModel.get()) {
    if (const auto& avatar = card->avatarViewModel.get()) avatar->loadAvatar();
  }
}

// Completes the request that `openEmailSupport` makes when the preference is `ask`. The first
// value delivered is dropped, so only later choices are acted on.
void SettingsViewModel::bindEmailActionSheetChoice() {
  follow(
      actionSheetController()->actionSheetChoice.publisher().dropFirst(), *this,
      [](SettingsViewModel& self, const std::optional<ActionSheetChoice>& choice) {
        // An empty choice carries no option, so it must be left before `choice->value` is read.
        if (!choice) return;
        // An e-mail choice with no item, or with another screen's id, is passed over silently;
        // only choices of another kind reach the log line.
        if (auto email = std::get_if<ActionSheetChoice::emailOption>(&choice->value)) {
          // Only a pick made for this screen's own request.
          if (email->item && email->item->screenId == self.screenId()) {
            self.openEmailApp(email->option);
          }
        } else {
          std::cout << "Settings: action sheet choice not handled here" << std::endl;
        }
      },
      viewModelQueue());
}

void SettingsViewModel::openPinView() {
  displayState = DisplayState::isShowingPinView;
}

std::shared_ptr<PinSettingsViewModel> SettingsViewModel::createPinViewModel() {
  return dependencies_.get<SettingsViewModelBuilder>().createPinSettingsViewModel(
      std::static_pointer_cast<PresentingViewModel>(sharedAs<SettingsViewModel>()));
}

void SettingsViewModel::logout() {
  apiController()->logout();
}

// Gives none when the rating link doesn't parse or the changed components make no URL. A link with
// the query `a=1&b=2` comes out with `action=write-review` alone.
std::optional<URL> SettingsViewModel::reviewURL() const {
  std::optional<URL> link = URL::fromString(configurationController()->ratingLink());
  if (!link) return std::nullopt;
  URLComponents components = URLComponents::fromURL(*link);
  // The one query item replaces whatever query the link has.
  components.setQueryItems(std::vector<URLQueryItem>{{"action", "write-review"}});
  return components.url();
}

// Asks the same function that `writeReview` opens from, so the row and the action agree on whether
// there is a link.
bool SettingsViewModel::canWriteReview() const {
  return reviewURL().has_value();
}

void SettingsViewModel::writeReview() {
  if (std::optional<URL> review = reviewURL()) open(*review);
}

// Checks in order: no mail service shows the toast, a stored preference opens its app at once, and
// `ask` shows the sheet.
void SettingsViewModel::openEmailSupport() {
  if (!isEmailServiceAvailable()) {
    actionSheetController()->showNoService(NoServiceOption::email);
    return;
  }
  // A preference that isn't stored counts as `ask`, so the user picks in the sheet.
  const ContactOption preference =
      settingsController()
          ->value<ContactOption>(SettingsKey::emailPreferences, ContactOption::ask)
          .value_or(ContactOption::ask);
  if (preference != ContactOption::ask) {
    openEmailApp(preference);
    return;
  }
  // The screen id put in here is what `bindEmailActionSheetChoice` compares when the pick comes
  // back.
  actionSheetController()->show({ActionSheetOption::email{
      std::make_shared<EmailMethodItem>(EmailMethodItem{"", screenId()})}});
}

// Every label is written even when its value is unknown: with no current user the account name
// stays blank and the type is "User", and with no session or no instance the instance stays blank.
std::string SettingsViewModel::supportEmailBody() const {
  std::string accountName;
  std::string userType = "User";
  if (const auto& current = apiController()->currentUser.get()) {
    accountName = current->user.employerName;
    if (current->user.isAdmin) userType = "Admin";
  }
  std::string instance;
  if (auto session = keyChainController()->dataAPI<DataAPI>()) {
    instance = session->instance().value_or("");
  }
  auto configuration = configurationController();
  std::string body = "Hi Vellomar,";
  // The first of the six line feeds ends the greeting's line, which leaves five blank lines above
  // the row of 36 dashes.
  body += std::string(6, '\n');
  body += std::string(36, '-');
  body += "\nApp Name: " + configuration->appName();
  body += "\nApp Version: " + configuration->buildNumber();
  body += "\nOS Version: " + configuration->osVersion();
  body += "\nDevice Model: " + configuration->deviceModel();
  body += "\nAccount Name: " + accountName;
  body += "\nInstance: " + instance;
  body += "\nUser Type: " + userType;
  return body;
}

// Shared by the stored preference and the sheet's pick, so both send the same subject and body.
void SettingsViewModel::openEmailApp(ContactOption option) {
  const std::string address = configurationController()->supportEmail();
  const std::string body = supportEmailBody();
  // The subject and the body go in as query values, every character that
  // could end one ("&", "#", blanks, line feeds, other scripts) escaped.
  const auto& mailApps = ContactOptions::emailOptions();
  // An option outside the list of mail apps skips the encoding check and goes straight to
  // `openMail`.
  const bool isMailApp = std::find(mailApps.begin(), mailApps.end(), option) != mailApps.end();
  // The URL is built here only to learn whether it can be; `openMail` is given the separate parts.
  // On failure the error is logged and no app opens.
  if (isMailApp && !ContactOptions::mailURL(option, address, supportEmailSubject, body)) {
    loggingController()->debug("ERROR: Can't encode subject or body email.");
    return;
  }
  openMail(option, address, supportEmailSubject, body);
}

// The mode is ignored: however the child closed, the state must return to none for the screen to
// count as showing itself again.
void SettingsViewModel::childViewModelDidDismiss(DismissMode) {
  displayState = std::nullopt;
}

void SettingsViewModel::titleBarLeadingButtonTapped() {
  if (onDismissed_) onDismissed_();
}
