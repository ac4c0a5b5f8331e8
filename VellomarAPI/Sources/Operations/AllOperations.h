#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/GraphQL/GraphQLOperation.h"

namespace VellomarAPI {

// One operation of the module as the service receives it.
struct OperationDocument {
  std::string_view operationName;
  GraphQLOperationType operationType;
  std::string_view document;
};

// Every operation of the module, queries and mutations alike.
std::vector<OperationDocument> allOperations();

}  // namespace VellomarAPI
