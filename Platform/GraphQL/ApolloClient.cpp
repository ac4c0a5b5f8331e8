/*
 * Takes shared ownership of the transport and store that the header's templates use.
 */
#include "Platform/GraphQL/ApolloClient.h"

ApolloClient::ApolloClient(std::shared_ptr<NetworkTransport> networkTransport,
                           std::shared_ptr<ApolloStore> store)
    : networkTransport_(std::move(networkTransport)), store_(std::move(store)) {}
