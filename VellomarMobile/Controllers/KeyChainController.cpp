#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyChainControllerCoding.h"

#include <iostream>
#include <utility>

#include "VellomarMobile/Networking/DataAPI.h"

KeyChainController::KeyChainController(std::string service, std::shared_ptr<Keychain> keychain)
    : service_(std::move(service)), keychain_(std::move(keychain)) {}

std::string KeyChainController::text(KeyChainKey key) {
  return key == KeyChainKey::pin ? "pin" : "dataAPI";
}

std::string KeyChainController::description(KeyChainKey key) {
  return "KeyChainKey(stringValue: \"" + text(key) + "\", intValue: nil)";
}

KeychainItemQuery KeyChainController::searchQuery(const std::string& key) const {
  return {service_, key};
}

void KeyChainController::reset() {
  for (KeyChainKey key : {KeyChainKey::pin, KeyChainKey::dataAPI}) {
    keychain_->deleteItem(searchQuery(text(key)));
  }
}

std::optional<std::string> KeyChainController::pin() const {
  return getValue(KeyChainKey::pin);
}

void KeyChainController::setPin(const std::optional<std::string>& pin) {
  setValue(pin, KeyChainKey::pin);
}

std::optional<std::string> KeyChainController::getValue(KeyChainKey key) const {
  Data data;
  OSStatus status = keychain_->copyMatching(searchQuery(text(key)), data);
  if (status == errSecItemNotFound) {
    std::cout << description(key) << " == nil" << std::endl;
    return std::nullopt;
  }
  if (status == errSecSuccess) {
    if (auto value = data.utf8String()) return value;
  }
  std::cout << "Error: " << status << " loading key: " << description(key) << std::endl;
  return std::nullopt;
}

OSStatus KeyChainController::setValue(const std::optional<std::string>& value, KeyChainKey key) {
  return value ? storeValue(*value, text(key)) : deleteValue(text(key));
}

OSStatus KeyChainController::storeValue(const std::string& value, const std::string& key) {
  const Data data = Data::fromString(value);
  OSStatus status = keychain_->update(searchQuery(key), data);
  if (status == errSecItemNotFound) status = keychain_->add(searchQuery(key), data);
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " storing key: " << key << std::endl;
  }
  return status;
}

OSStatus KeyChainController::deleteValue(const std::string& key) {
  OSStatus status = keychain_->deleteItem(searchQuery(key));
  if (status == errSecItemNotFound) return errSecSuccess;
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " deleting key: " << key << std::endl;
  }
  return status;
}

template std::optional<DataAPI> KeyChainController::dataAPI<DataAPI>() const;
template OSStatus KeyChainController::setDataAPI(const std::optional<DataAPI>& session);
