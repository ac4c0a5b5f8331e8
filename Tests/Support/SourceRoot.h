#pragma once

#include <filesystem>

namespace testsupport {

// The project's source folder, for tests that read files kept in the tree.
// (__FILE__ does not serve: the compiler cache hands the compiler paths
// relative to the build folder.)
std::filesystem::path sourceRoot();

}  // namespace testsupport
