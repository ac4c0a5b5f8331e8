#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/Services/Keychain.h"
#include "Platform/Services/SecretServiceKeychain.h"

class DataAPI;

// Keeps the app's two secrets in the keychain, one generic-password item
// each under the app's service: the user's PIN ("pin") as text, and the
// signed-in session ("dataAPI") as JSON. Holds nothing itself: every read
// and write goes to the keychain at once. Nothing is reported to callers:
// failures read as nothing, and diagnostic lines (never a stored value) go to
// standard output.
class KeyChainController : public ObservableObject {
 public:
  // `service` is the app's bundle identifier.
  explicit KeyChainController(std::string service, std::shared_ptr<Keychain> keychain =
                                                       std::make_shared<SecretServiceKeychain>());
  ~KeyChainController() override = default;

  KeyChainController(const KeyChainController&) = delete;
  KeyChainController& operator=(const KeyChainController&) = delete;

  const std::string& service() const { return service_; }

  // Makes the keychain calls of the app's first screen on `queue` while the
  // process starts: on the first run the reset, then the reads of the PIN
  // and the session, all through `keychain` under `service`. The first
  // reset() and the first read of each item by a controller over the same
  // service and store (`keychain` itself, or any over the Secret Service,
  // which all share one) then take these answers instead of calling the
  // keychain themselves (making the calls on their own thread when no worker
  // has begun them, or waiting for the one under way); an item written or
  // deleted through a controller first is read again. A later call replaces
  // answers not yet taken.
  static void readAhead(const std::string& service, bool firstRun,
                        std::shared_ptr<Keychain> keychain,
                        const AnySchedulerOf<DispatchQueue>& queue);

  // Deletes the app's own items, the PIN and the session, and nothing else.
  virtual void reset();

  // The stored PIN; storing nothing deletes it.
  virtual std::optional<std::string> pin() const;
  virtual void setPin(const std::optional<std::string>& pin);
  // The same store made on `queue`, not on the calling thread (a keyring
  // prompt keeps a store waiting until the user answers it), answered on the
  // main queue with errSecSuccess or the keychain's failure, such as
  // errSecUserCanceled for a prompt the user dismissed.
  virtual void setPin(const std::optional<std::string>& pin,
                      const AnySchedulerOf<DispatchQueue>& queue,
                      std::function<void(OSStatus)> completion);

  // The stored session, read with the JSON form of the session record
  // (dates as seconds since 2001-01-01 UTC); nothing when none is stored or
  // the text does not read as one. Storing nothing, or a session that cannot
  // be written, deletes it. Storing answers whether the keychain kept it:
  // errSecSuccess, or the keychain's failure (errSecParam for a session
  // that cannot be written), so that a session the keychain refused is not
  // taken for kept. Made for the app's session (`DataAPI`) in
  // KeyChainController.cpp (declared below); another type needs
  // KeyChainControllerCoding.h.
  template <class Session>
  std::optional<Session> dataAPI() const;
  template <class Session>
  OSStatus setDataAPI(const std::optional<Session>& session);

 private:
  enum class KeyChainKey { pin, dataAPI };
  static std::string text(KeyChainKey key);
  static std::string description(KeyChainKey key);

  // The answers of a read-ahead for this controller's service and store,
  // each taken once: the answer for `key`; the first run's reset (false when
  // it made none, or it no longer stands: its answers then stand no more
  // either). A write of `key` first drops its answer and the reset.
  bool takeReadAhead(KeyChainKey key, OSStatus& status, Data& data) const;
  bool takeReadAheadReset() const;
  void dropReadAhead(KeyChainKey key) const;

  KeychainItemQuery searchQuery(const std::string& key) const;
  std::optional<std::string> getValue(KeyChainKey key) const;
  OSStatus setValue(const std::optional<std::string>& value, KeyChainKey key);
  static OSStatus setValue(Keychain& keychain, const KeychainItemQuery& query,
                           const std::optional<std::string>& value);
  static OSStatus storeValue(Keychain& keychain, const KeychainItemQuery& query,
                             const std::string& value);
  static OSStatus deleteValue(Keychain& keychain, const KeychainItemQuery& query);

  std::string service_;
  std::shared_ptr<Keychain> keychain_;
};

// The app's session, read and written in KeyChainController.cpp, so that its
// callers need no JSON coding.
extern template std::optional<DataAPI> KeyChainController::dataAPI<DataAPI>() const;
extern template OSStatus KeyChainController::setDataAPI(const std::optional<DataAPI>& session);
