#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"

// The two enumerations list the same cases in the same order.
static_assert(static_cast<int>(LoginFailure::Case::invalidImage) ==
              static_cast<int>(NetworkError::Case::invalidImage));

LoginFailure loginFailure(const NetworkError& error) {
  LoginFailure failure;
  failure.kind = static_cast<LoginFailure::Case>(error.kind());
  failure.code = error.code().value_or(0);
  if (const auto* other = error.as<NetworkError::Other>()) {
    failure.text = localizedDescription(other->error);
  } else {
    failure.text = error.text().value_or("");
  }
  return failure;
}
