/*
 * Settles the build kind first, since the rest depends on it: the compile mode gives a default,
 * the bundle's info may override it, and the receipt's location inside the bundle follows from the
 * result.
 */
#include "Platform/Services/StoreEnvironment.h"

StoreEnvironment StoreEnvironment::fromBundle(const Bundle& bundle) {
  StoreEnvironment environment;
#ifdef NDEBUG
  environment.buildEnvironment = BuildEnvironment::store;
#endif
  // Runs after the default above, so a present key wins: a release build whose key reads "beta"
  // ends as debug, while one without the key stays store.
  if (auto build = bundle.infoString("VellomarBuildEnvironment")) {
    if (*build == "testFlight") {
      environment.buildEnvironment = BuildEnvironment::testFlight;
    } else if (*build == "store") {
      environment.buildEnvironment = BuildEnvironment::store;
    } else {
      environment.buildEnvironment = BuildEnvironment::debug;
    }
  }
  environment.storefrontCountryCode = bundle.infoString("VellomarStorefrontCountry").value_or("");
  switch (environment.buildEnvironment) {
    case BuildEnvironment::testFlight:
      environment.appStoreReceiptURL = bundle.bundleURL()
                                           .appendingPathComponent("StoreKit")
                                           .appendingPathComponent("sandboxReceipt");
      break;
    case BuildEnvironment::store:
      environment.appStoreReceiptURL =
          bundle.bundleURL().appendingPathComponent("StoreKit").appendingPathComponent("receipt");
      break;
    case BuildEnvironment::debug:
      break;
  }
  return environment;
}
