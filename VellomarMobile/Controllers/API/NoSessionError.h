#pragma once

#include <exception>
#include <stdexcept>

#include "VellomarMobile/Networking/NetworkError.h"

// A call that needs the signed-in session was made while none is registered.
class NoSessionError : public std::runtime_error {
 public:
  NoSessionError() : std::runtime_error("No signed-in session is registered") {}
};

// How such a call fails: NetworkError::other carrying a NoSessionError.
inline NetworkError noSessionNetworkError() {
  return NetworkError::other(std::make_exception_ptr(NoSessionError()));
}
