/*
 * Allocates the data block, value 0, that a variable's copies share.
 */
#include "Platform/Layout/Variable.h"

#include <utility>

namespace cassowary {

Variable::Variable(std::string name) : data_(std::make_shared<Data>(Data{std::move(name)})) {}

}  // namespace cassowary
