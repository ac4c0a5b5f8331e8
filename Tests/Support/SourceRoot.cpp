/*
 * Gives tests VELLOMAR_SOURCE_ROOT, which the build must define, as a path.
 */
#include "Tests/Support/SourceRoot.h"

namespace testsupport {

std::filesystem::path sourceRoot() {
  return VELLOMAR_SOURCE_ROOT;
}

}  // namespace testsupport
