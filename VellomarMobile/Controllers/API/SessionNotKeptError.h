#pragma once

#include <exception>
#include <stdexcept>

#include "Platform/Services/Keychain.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The keychain did not keep a new session (its prompt was dismissed, it is
// locked, or it is not there), so the session was dropped: a session that
// the next start could not find is not taken for signed in.
class SessionNotKeptError : public std::runtime_error {
 public:
  explicit SessionNotKeptError(OSStatus status)
      : std::runtime_error("The keychain did not keep the session"), status(status) {}

  // The keychain's answer to the store.
  OSStatus status;
};

// How such a sign-in fails: NetworkError::other carrying a SessionNotKeptError.
inline NetworkError sessionNotKeptNetworkError(OSStatus status) {
  return NetworkError::other(std::make_exception_ptr(SessionNotKeptError(status)));
}
