#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyChainControllerCoding.h"

#include <iostream>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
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

void KeyChainController::setPin(const std::optional<std::string>& pin,
                                const AnySchedulerOf<DispatchQueue>& queue,
                                std::function<void(OSStatus)> completion) {
  // The job holds the keychain and the query, not this controller.
  queue.schedule([keychain = keychain_, query = searchQuery(text(KeyChainKey::pin)), pin,
                  completion = std::move(completion)]() mutable {
    const OSStatus status = setValue(*keychain, query, pin);
    DispatchQueue::main().async([completion = std::move(completion), status] {
      if (completion) completion(status);
    });
  });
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
  return setValue(*keychain_, searchQuery(text(key)), value);
}

OSStatus KeyChainController::setValue(Keychain& keychain, const KeychainItemQuery& query,
                                      const std::optional<std::string>& value) {
  return value ? storeValue(keychain, query, *value) : deleteValue(keychain, query);
}

OSStatus KeyChainController::storeValue(Keychain& keychain, const KeychainItemQuery& query,
                                        const std::string& value) {
  const Data data = Data::fromString(value);
  OSStatus status = keychain.update(query, data);
  if (status == errSecItemNotFound) status = keychain.add(query, data);
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " storing key: " << query.account << std::endl;
  }
  return status;
}

OSStatus KeyChainController::deleteValue(Keychain& keychain, const KeychainItemQuery& query) {
  OSStatus status = keychain.deleteItem(query);
  if (status == errSecItemNotFound) return errSecSuccess;
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " deleting key: " << query.account << std::endl;
  }
  return status;
}

template std::optional<DataAPI> KeyChainController::dataAPI<DataAPI>() const;
template OSStatus KeyChainController::setDataAPI(const std::optional<DataAPI>& session);
