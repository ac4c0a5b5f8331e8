/*
 * Checks the requests that fetch documents and images, and what becomes of the bytes they return.
 * One group of tests builds requests for many URLs and looks at the Authorization header, because
 * the access token may go only to certain paths on the configured API host over https. Another
 * checks the accept parameter and how a given file name is reduced to a plain one. The last group
 * calls decode directly with made-up responses, so no network is involved; the document tests
 * there write to the temporary directory and remove what they created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Foundation/FileManager.h"
#include "ScopedAPISettings.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Networking/ImageRequest.h"

namespace {

// A session in which only the access token varies; std::nullopt stands for a session without one.
DataAPI sessionWith(std::optional<std::string> accessToken) {
  return DataAPI("ann@mail.example", std::move(accessToken), "eu1.vellomar.invalid", "eu1",
                 "eu1.vellomar.invalid abc", Date(0), 3600, "r");
}

// Builds the document request and returns its Authorization header, or std::nullopt if the request
// carries none.
std::optional<std::string> documentAuthorization(const char* url, DocumentFormat format,
                                                 std::optional<std::string> token = "abc") {
  return DocumentRequest("cv.pdf", *URL::fromString(url), format, sessionWith(token))
      .request()
      .value("Authorization");
}

class DownloadRequestTest : public testing::Test {
 protected:
  ScopedAPISettings settings_;
};

TEST_F(DownloadRequestTest, DocumentTokenGoesOnlyToTheFileInterfaceOfTheAPIHost) {
  struct Row {
    const char* url;
    std::optional<std::string> expected;
  };
  // The first path segment decides: v1 gives the "Bearer2" scheme and v2 gives "Bearer", so
  // /v1/v2/ counts as v1. The segment must match whole and in lower case, which rules out v10, V2
  // and v1.1.
  const Row rows[] = {
      {"https://api.vellomar.test/v1/documents/1/cv.pdf", "Bearer2 abc"},
      {"https://api.vellomar.test/v2/documents/1/cv.pdf", "Bearer abc"},
      {"https://api.vellomar.test/v1/v2/cv.pdf", "Bearer2 abc"},
      {"https://api.vellomar.test/public/documents/1/cv.pdf", std::nullopt},
      {"https://api.vellomar.test/v10/documents/1/cv.pdf", std::nullopt},
      {"https://api.vellomar.test/V2/documents/1/cv.pdf", std::nullopt},
      {"https://api.vellomar.test/v1.1/documents/1/cv.pdf", std::nullopt},
      // Another host, or no TLS: fetched without the token.
      {"https://files.example.com/v1/documents/1/cv.pdf", std::nullopt},
      {"https://files.example.com/v2/documents/1/cv.pdf", std::nullopt},
      {"http://api.vellomar.test/v2/documents/1/cv.pdf", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    // The token rule must not depend on the format, although the PDF format changes the URL's
    // query.
    EXPECT_EQ(documentAuthorization(row.url, DocumentFormat::pdf), row.expected);
    EXPECT_EQ(documentAuthorization(row.url, DocumentFormat::original), row.expected);
  }
  // The URL would qualify for a token, but without one the header is left out rather than sent
  // empty.
  EXPECT_EQ(documentAuthorization("https://api.vellomar.test/v1/documents/1/cv.pdf",
                                  DocumentFormat::pdf, std::nullopt),
            std::nullopt);
}

TEST_F(DownloadRequestTest, APDFIsAskedForWithAcceptPDF) {
  URL url = *URL::fromString("https://api.vellomar.test/v1/documents/1/cv.docx");
  // No format is passed here, so this also fixes PDF as the default.
  EXPECT_EQ(DocumentRequest("cv.docx", url, sessionWith("abc")).request().url->absoluteString(),
            "https://api.vellomar.test/v1/documents/1/cv.docx?accept=pdf");
  // Asking for the original leaves the URL exactly as given.
  EXPECT_EQ(DocumentRequest("cv.docx", url, DocumentFormat::original, sessionWith("abc"))
                .request()
                .url->absoluteString(),
            url.absoluteString());
}

TEST_F(DownloadRequestTest, ImageTokenGoesOnlyToVersionTwoOfTheAPIHost) {
  struct Row {
    const char* url;
    std::optional<std::string> token;
    std::optional<std::string> expected;
  };
  // Images are stricter than documents: a v1 path gets no token here, though a document under v1
  // does.
  const Row rows[] = {
      {"https://api.vellomar.test/v2/avatars/users/1.png", "abc", "Bearer abc"},
      {"https://api.vellomar.test/v1/avatars/users/1.png", "abc", std::nullopt},
      {"https://api.vellomar.test/public/avatars/users/1.png", "abc", std::nullopt},
      {"https://api.vellomar.test/v2/avatars/users/1.png", std::nullopt, std::nullopt},
      {"https://cdn.example.com/v2/avatars/users/1.png", "abc", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    EXPECT_EQ(ImageRequest(*URL::fromString(row.url), sessionWith(row.token))
                  .request()
                  .value("Authorization"),
              row.expected);
  }
}

TEST_F(DownloadRequestTest, StoredNameIsAPlainFileName) {
  struct Row {
    std::string fileName;
    DocumentFormat format;
    const char* expected;
  };
  // Only what follows the last slash or backslash is kept, so "../../etc/passwd" becomes "passwd".
  // For a PDF just the last extension is replaced: "a.tar.gz" gives "a.tar.pdf". If nothing usable
  // is left, as with "..", "." or "folder/", the name is "document". The last two rows contain a
  // zero character and need their length spelled out, because a string built from a plain literal
  // would stop there; the character itself is dropped, so the second of them gives "cv.txt".
  const Row rows[] = {
      {"cv.docx", DocumentFormat::pdf, "cv.pdf"},
      {"cv.docx", DocumentFormat::original, "cv.docx"},
      {"report", DocumentFormat::pdf, "report.pdf"},
      {"a.tar.gz", DocumentFormat::pdf, "a.tar.pdf"},
      {".profile", DocumentFormat::original, ".profile"},
      {"../x", DocumentFormat::original, "x"},
      {"../../etc/passwd", DocumentFormat::original, "passwd"},
      {"/tmp/abs.txt", DocumentFormat::original, "abs.txt"},
      {"dir\\..\\win.txt", DocumentFormat::original, "win.txt"},
      {"..", DocumentFormat::original, "document"},
      {"..", DocumentFormat::pdf, "document.pdf"},
      {".", DocumentFormat::original, "document"},
      {"", DocumentFormat::original, "document"},
      {"folder/", DocumentFormat::original, "document"},
      {std::string("cv\0.pdf/../x", 12), DocumentFormat::original, "x"},
      {std::string("c\0v.txt", 7), DocumentFormat::original, "cv.txt"},
  };
  URL url = *URL::fromString("https://api.vellomar.test/v1/documents/1/file");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(DocumentRequest(row.fileName, url, row.format, sessionWith("abc")).storedFileName(),
              row.expected);
  }
}

TEST_F(DownloadRequestTest, StoresTheBodyInTheTemporaryDirectoryReplacingAnEarlierFile) {
  // The name climbs out of its folder and no format is given, so the stored file must be cv.pdf
  // directly inside the temporary directory.
  auto request = std::make_shared<DocumentRequest>(
      "../cv.docx", *URL::fromString("https://api.vellomar.test/v1/documents/1/cv.docx"),
      sessionWith("abc"));
  const URL folder = FileManager::defaultManager()->temporaryDirectory();

  testing::internal::CaptureStdout();
  // The same request decodes twice, once with a content type and once without. Both must give the
  // same URL, and the second body must replace the first.
  std::optional<URL> first = request->decode({Data::fromString("first"), "application/pdf"});
  std::optional<URL> second = request->decode({Data::fromString("second"), std::nullopt});
  std::string printed = testing::internal::GetCapturedStdout();

  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, second);
  EXPECT_EQ(*first, folder.appendingPathComponent("cv.pdf"));
  EXPECT_EQ(Data::contentsOf(*first).stringValue(), "second");
  // Only a part of the output is searched for, since each decode may print its own line.
  EXPECT_NE(printed.find("Stored document from url=https://api.vellomar.test/v1/documents/1/"
                         "cv.docx in folder=" +
                         first->absoluteString()),
            std::string::npos);
  // Removes the stored file so that it doesn't remain in the shared temporary directory.
  std::filesystem::remove(first->path());
}

TEST_F(DownloadRequestTest, AFileThatCannotBeWrittenGivesNoURL) {
  const URL folder = FileManager::defaultManager()->temporaryDirectory();
  const std::filesystem::path blocker = folder.appendingPathComponent("blocked.pdf").path();
  // A directory with something in it now occupies the target path, so a file can be neither
  // written there nor put in its place.
  std::filesystem::create_directories(blocker / "inside");
  DocumentRequest request("blocked.pdf",
                          *URL::fromString("https://api.vellomar.test/v2/documents/1/blocked.pdf"),
                          sessionWith("abc"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(request.decode({Data::fromString("x"), std::nullopt}), std::nullopt);
  // Only requires that the failure is reported somehow; the wording is left open.
  EXPECT_NE(testing::internal::GetCapturedStdout(), "");
  // The blocker has contents, so it takes a recursive removal.
  std::filesystem::remove_all(blocker);
}

TEST_F(DownloadRequestTest, ImageBytesThatAreNoImageGiveNoImage) {
  ImageRequest request(*URL::fromString("https://api.vellomar.test/v2/avatars/users/1.png"),
                       sessionWith("abc"));
  // No bytes at all, though the content type claims an image; the claim alone must not produce
  // one.
  EXPECT_EQ(request.decode({Data(), "image/png"}), nullptr);
  EXPECT_EQ(request.decode({Data::fromString("not a picture"), "text/plain"}), nullptr);
}

}  // namespace
