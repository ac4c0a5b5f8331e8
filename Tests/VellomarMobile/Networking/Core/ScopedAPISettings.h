#pragma once

#include <utility>

#include "VellomarMobile/Networking/APISettings.h"

// Puts API settings in place for one test and restores the earlier ones.
class ScopedAPISettings {
 public:
  explicit ScopedAPISettings(APISettings settings = {"api.vellomar.test", std::nullopt,
                                                     "https://app.vellomar.test/signin"})
      : previous_(APISettings::current()) {
    APISettings::setCurrent(std::move(settings));
  }
  ~ScopedAPISettings() { APISettings::setCurrent(previous_); }
  ScopedAPISettings(const ScopedAPISettings&) = delete;
  ScopedAPISettings& operator=(const ScopedAPISettings&) = delete;

 private:
  APISettings previous_;
};
