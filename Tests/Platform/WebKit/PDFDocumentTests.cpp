#include "Platform/WebKit/PDFDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Tests/Support/UnloadableLibraries.h"

namespace {

// Debian 12's poppler-glib, which PDFDocument loads when it first reads one.
constexpr const char* kPoppler = "libpoppler-glib.so.8";

// With a poppler that cannot be loaded, a PDF is not read as a corrupt file:
// the reason is the loader's, naming the file it could not load.
TEST(PDFDocumentTests, APDFReaderThatCannotLoadSaysTheLoadersReason) {
  const testsupport::UnloadableLibraries libraries({kPoppler});
  const std::string standIn = libraries.path(kPoppler);
  EXPECT_EXIT(
      {
        std::string error;
        const auto document = PDFDocument::fromData(Data::fromString("%PDF-1.4\n"), &error);
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(!document && error.find("PDF reader cannot be loaded") != std::string::npos &&
                          error.find(standIn) != std::string::npos
                      ? 0
                      : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
