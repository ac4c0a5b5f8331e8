/*
 * Stores, reads and deletes two keychain items, and can make the first reads ahead of time on a
 * queue. `readAhead` publishes one shared set of answers for the process; reads and resets look
 * there first and fall back to the keychain. An answer is handed out at most once, and a write or
 * a controller's own reset withdraws it, so stale data is not served. `readAheadMutex` guards
 * which set is the latest, and each set's own mutex guards its contents.
 */
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/KeyChainControllerCoding.h"

#include <array>
#include <iostream>
#include <mutex>
#include <utility>

#include "Platform/Dispatch/DispatchOnce.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "VellomarMobile/Networking/DataAPI.h"

namespace {

// The answers of KeyChainController::readAhead(), by item: the PIN first,
// then the session. The reads are a DispatchOnce: a controller that needs
// them before the worker has taken them makes them itself.
struct ReadAhead {
  std::string service;
  std::shared_ptr<Keychain> keychain;
  std::array<std::string, 2> accounts;
  std::shared_ptr<DispatchOnce> reads;

  std::mutex mutex;
  // What a controller may still take.
  bool resetStands = false;
  // Indexed like `accounts`: 0 for the PIN, 1 for the session. An entry turns false once its
  // answer is taken or overtaken by a write or reset, and does not turn true again.
  std::array<bool, 2> answerStands{true, true};
  std::array<OSStatus, 2> status{errSecItemNotFound, errSecItemNotFound};
  std::array<Data, 2> data;

  bool serves(const std::string& other, const std::shared_ptr<Keychain>& store) const {
    if (other != service) return false;
    // Every Secret Service keychain goes through the process's one connection.
    return store == keychain || (dynamic_cast<SecretServiceKeychain*>(store.get()) &&
                                 dynamic_cast<SecretServiceKeychain*>(keychain.get()));
  }
  std::unique_lock<std::mutex> answers() {
    // The reads must finish before the lock is taken: their block locks the same mutex to store
    // its results, so running it under the lock would deadlock.
    reads->perform();
    return std::unique_lock(mutex);
  }
};

std::mutex readAheadMutex;
std::shared_ptr<ReadAhead> latestReadAhead;

std::shared_ptr<ReadAhead> readAheadServing(const std::string& service,
                                            const std::shared_ptr<Keychain>& keychain) {
  std::lock_guard lock(readAheadMutex);
  // The caller gets shared ownership, so the set stays alive even if a later `readAhead` replaces
  // it while it is in use.
  if (latestReadAhead && latestReadAhead->serves(service, keychain)) return latestReadAhead;
  return nullptr;
}

// Takes a bool because `KeyChainKey` is private to the controller and cannot be named here. The
// numbers must match the order of `accounts`.
std::size_t itemIndex(bool isPin) {
  return isPin ? 0 : 1;
}

}  // namespace

KeyChainController::KeyChainController(std::string service, std::shared_ptr<Keychain> keychain)
    : service_(std::move(service)), keychain_(std::move(keychain)) {}

void KeyChainController::readAhead(const std::string& service, bool firstRun,
                                   std::shared_ptr<Keychain> keychain,
                                   const AnySchedulerOf<DispatchQueue>& queue) {
  auto ahead = std::make_shared<ReadAhead>();
  ahead->service = service;
  ahead->keychain = std::move(keychain);
  ahead->accounts = {text(KeyChainKey::pin), text(KeyChainKey::dataAPI)};
  ahead->resetStands = firstRun;
  // The set owns `reads`, which owns this block, so a strong pointer here would be a cycle that is
  // never freed. If the set has been replaced and nobody else holds it, the block finds it gone
  // and makes no keychain calls.
  ahead->reads = std::make_shared<DispatchOnce>([weak = std::weak_ptr(ahead), firstRun] {
    const auto made = weak.lock();
    if (!made) return;
    Keychain& keychain = *made->keychain;
    if (firstRun) {
      // The deletions precede the reads, so on a first run the answers describe the keychain after
      // the reset.
      for (const auto& account : made->accounts) keychain.deleteItem({made->service, account});
    }
    // Results are gathered in locals and stored under the lock at the end, so slow keychain calls
    // do not hold the mutex.
    std::array<OSStatus, 2> status{};
    std::array<Data, 2> data;
    for (std::size_t item = 0; item < 2; ++item) {
      status[item] = keychain.copyMatching({made->service, made->accounts[item]}, data[item]);
    }
    std::lock_guard lock(made->mutex);
    made->status = status;
    made->data = std::move(data);
  });
  {
    std::lock_guard lock(readAheadMutex);
    // Published before the job is scheduled, so a controller can find the set and make the reads
    // itself if the queue is late.
    latestReadAhead = ahead;
  }
  queue.schedule([reads = ahead->reads] { reads->take(); });
}

bool KeyChainController::takeReadAhead(KeyChainKey key, OSStatus& status, Data& data) const {
  const auto ahead = readAheadServing(service_, keychain_);
  if (!ahead) return false;
  const std::size_t item = itemIndex(key == KeyChainKey::pin);
  {
    // A first look without `answers()`: once an answer has been used up, the caller goes straight
    // to the keychain and does not wait for the reads.
    std::lock_guard lock(ahead->mutex);
    if (!ahead->answerStands[item]) return false;
  }
  const auto lock = ahead->answers();
  // Checked again because the lock was released in between, and another thread may have taken or
  // dropped the answer.
  if (!ahead->answerStands[item]) return false;
  ahead->answerStands[item] = false;
  status = ahead->status[item];
  data = ahead->data[item];
  return true;
}

bool KeyChainController::takeReadAheadReset() const {
  const auto ahead = readAheadServing(service_, keychain_);
  if (!ahead) return false;
  // Even when no reset stands, the read-ahead's calls finish first, so its deletions cannot land
  // after the caller's own.
  const auto lock = ahead->answers();
  const bool taken = ahead->resetStands;
  ahead->resetStands = false;
  // A reset of this controller's own deletes what the answers said.
  if (!taken) ahead->answerStands = {false, false};
  return taken;
}

void KeyChainController::dropReadAhead(KeyChainKey key) const {
  const auto ahead = readAheadServing(service_, keychain_);
  if (!ahead) return;
  // The read-ahead's own calls come first, so that its reset cannot delete
  // what is written now.
  const auto lock = ahead->answers();
  ahead->resetStands = false;
  ahead->answerStands[itemIndex(key == KeyChainKey::pin)] = false;
}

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
  // On the first run, the read-ahead made the same deletions.
  if (takeReadAheadReset()) return;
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
  // Done on the calling thread, before the job is queued, so a later `pin()` does not get the old
  // answer. This can make the read-ahead's calls here or wait for them.
  dropReadAhead(KeyChainKey::pin);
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
  OSStatus status = errSecItemNotFound;
  if (!takeReadAhead(key, status, data))
    status = keychain_->copyMatching(searchQuery(text(key)), data);
  if (status == errSecItemNotFound) {
    std::cout << description(key) << " == nil" << std::endl;
    return std::nullopt;
  }
  if (status == errSecSuccess) {
    // Bytes that are not UTF-8 fall through to the error line below, which then prints the success
    // status, and the read gives nothing.
    if (auto value = data.utf8String()) return value;
  }
  std::cout << "Error: " << status << " loading key: " << description(key) << std::endl;
  return std::nullopt;
}

OSStatus KeyChainController::setValue(const std::optional<std::string>& value, KeyChainKey key) {
  dropReadAhead(key);
  return setValue(*keychain_, searchQuery(text(key)), value);
}

OSStatus KeyChainController::setValue(Keychain& keychain, const KeychainItemQuery& query,
                                      const std::optional<std::string>& value) {
  return value ? storeValue(keychain, query, *value) : deleteValue(keychain, query);
}

OSStatus KeyChainController::storeValue(Keychain& keychain, const KeychainItemQuery& query,
                                        const std::string& value) {
  const Data data = Data::fromString(value);
  // Update comes first and its "not found" answer leads to the add, so one path serves both a new
  // and an existing item.
  OSStatus status = keychain.update(query, data);
  if (status == errSecItemNotFound) status = keychain.add(query, data);
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " storing key: " << query.account << std::endl;
  }
  return status;
}

OSStatus KeyChainController::deleteValue(Keychain& keychain, const KeychainItemQuery& query) {
  OSStatus status = keychain.deleteItem(query);
  // A missing item is already in the wanted state, so deleting twice succeeds both times.
  if (status == errSecItemNotFound) return errSecSuccess;
  if (status != errSecSuccess) {
    std::cout << "Error: " << status << " deleting key: " << query.account << std::endl;
  }
  return status;
}

// The header declares these two `extern`, so its users rely on the definitions instantiated here;
// without them the program would not link.
template std::optional<DataAPI> KeyChainController::dataAPI<DataAPI>() const;
template OSStatus KeyChainController::setDataAPI(const std::optional<DataAPI>& session);
