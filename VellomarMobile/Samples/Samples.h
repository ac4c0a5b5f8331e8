#pragma once

#include <string>
#include <vector>

// The sample screens that `vellomar-samples --sample NAME` shows in place of
// the app, each with delegates of its own (SampleDelegates.h).
namespace Samples {

// Their names, in the order the usage tells them.
const std::vector<std::string>& names();
// What the usage tells of them.
std::string usage();
// Registers the delegates of the sample named (one of `names()`) and
// answers the name of its application delegate.
std::string registerClasses(const std::string& name);

}  // namespace Samples
