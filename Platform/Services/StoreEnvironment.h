#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/URL.h"

// How the running app was built and distributed.
enum class BuildEnvironment { debug, testFlight, store };

// The store facts the app's configuration supplies (Info.json of the bundle):
//   "VellomarBuildEnvironment": "debug", "testFlight" or "store"; when
//       missing, "debug" for a debug build and "store" for a release build;
//       any other text counts as "debug";
//   "VellomarStorefrontCountry": the store front's ISO 3166-1 alpha-3
//       country code; empty when missing (the store front is not known).
struct StoreEnvironment {
  // Linux builds never run in a simulator.
  bool isSimulator = false;
  BuildEnvironment buildEnvironment = BuildEnvironment::debug;
  std::string storefrontCountryCode;
  // Where the store receipt of a distributed build lives: a file named
  // "sandboxReceipt" for a test-flight build, "receipt" for a store build;
  // none for a debug build.
  std::optional<URL> appStoreReceiptURL;

  bool isDebug() const { return buildEnvironment == BuildEnvironment::debug; }

  static StoreEnvironment fromBundle(const Bundle& bundle);
};
