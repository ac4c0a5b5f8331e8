#pragma once

#include <memory>

#include "VellomarMobile/Networking/DataAPI.h"

class ApolloClient;

// Builds the GraphQL client of one signed-in session. Every call builds an
// independent client: its own HTTP layer on a default-configured session
// (answers on the main queue), an empty in-memory store, and the standard
// request chain behind a token-adding interceptor that sends the session's
// `token` as the whole "Authorization" value. Requests go to "https://" +
// the configured API host + "/graphql", whatever host the session names.
class ApolloController {
 public:
  ApolloController() = default;
  virtual ~ApolloController() = default;

  // Never null; sends nothing. With a configured host that forms no URL the
  // client is still made, and each of its requests fails as an unsupported
  // URL without leaving the device.
  virtual std::shared_ptr<ApolloClient> createClient(const DataAPI& api);
};
