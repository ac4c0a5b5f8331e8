#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Foundation/FileManager.h"
#include "ServiceTest.h"
#include "VellomarMobile/Foundation/NamedQueues.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Networking/ImageRequest.h"

namespace {

using Json = nlohmann::json;

class DownloadTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped()) return;
    session_ = signIn();
    standIn().reset();  // an empty journal; the session stays valid
  }

  // Runs one download to its end in the publisher form. The outcome is awaited before the capture
  // stops, so what the request prints up to then lands in printed_, replacing the text of the call
  // before.
  Result<std::optional<URL>, NetworkError> download(const std::string& fileName, const URL& url,
                                                    DocumentFormat format) {
    auto request = std::make_shared<DocumentRequest>(fileName, url, format, session_);
    testing::internal::CaptureStdout();
    auto outcome =
        outcomeOf(request->execute(NamedSessions::documentSession(), NamedQueues::documentQueue()));
    printed_ = testing::internal::GetCapturedStdout();
    return outcome;
  }

  // The one journal entry of a download.
  Json entryOf(const URL& url) {
    // The look-up takes the path alone, so a download that adds "?accept=pdf" is found as well.
    // With no entry the size check has already failed the test, and the empty object merely makes
    // the caller's look-ups read as null.
    Json entries = standIn().requests(url.path());
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? Json::object() : entries[0];
  }

  DataAPI session_;
  std::string printed_;
};

TEST_F(DownloadTest, VersionOneDocumentComesAsPDFWithTheOlderScheme) {
  URL url = standIn().url("/v1/documents/10001/Daniel_Okafor_CV.pdf");
  auto outcome = download("Daniel_Okafor_CV.pdf", url, DocumentFormat::pdf);
  ASSERT_TRUE(outcome.isSuccess());
  ASSERT_TRUE(outcome.value().has_value());
  URL file = *outcome.value();
  EXPECT_EQ(file, FileManager::defaultManager()->temporaryDirectory().appendingPathComponent(
                      "Daniel_Okafor_CV.pdf"));
  // Searching backwards from position 0 can match at the very start only, so 0 means the content
  // begins with "%PDF" and npos that it does not.
  EXPECT_EQ(Data::contentsOf(file).stringValue().rfind("%PDF", 0), 0u);
  EXPECT_EQ(printed_.find(*session_.accessToken()), std::string::npos);

  Json entry = entryOf(url);
  // A /v1/ path takes the scheme "Bearer2" and a /v2/ path, in the next test, takes "Bearer"; the
  // access token after it is the same kind in both.
  EXPECT_EQ(entry["authorization"], "Bearer2 " + *session_.accessToken());
  EXPECT_EQ(entry["query"], (Json{{"accept", "pdf"}}));
  std::filesystem::remove(file.path());
}

TEST_F(DownloadTest, VersionTwoDocumentComesAsStoredWithTheBearerScheme) {
  URL url = standIn().url("/v2/documents/10002/Daniel_Okafor_Cover_Letter.txt");
  // The name asked for differs from the last part of the address, which shows that the stored file
  // is named after the argument and not after the URL.
  auto outcome = download("Cover letter.txt", url, DocumentFormat::original);
  ASSERT_TRUE(outcome.isSuccess());
  URL file = outcome.value().value();
  EXPECT_EQ(file.lastPathComponent(), "Cover letter.txt");
  EXPECT_FALSE(Data::contentsOf(file).isEmpty());
  Json entry = entryOf(url);
  EXPECT_EQ(entry["authorization"], "Bearer " + *session_.accessToken());
  // The original format adds nothing to the query, where the PDF format adds accept=pdf.
  EXPECT_EQ(entry["query"], Json::object());
  std::filesystem::remove(file.path());
}

TEST_F(DownloadTest, ADocumentOnAnotherHostGetsNoToken) {
  // The same server under another name: the session must not go there.
  URL url = standIn().foreignURL("/v2/documents/10002/Daniel_Okafor_Cover_Letter.txt");
  auto outcome = download("letter.txt", url, DocumentFormat::original);
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().kind(), NetworkError::Case::unauthorized);
  // Both host names reach one server, so the request shows up in this journal too. A header that
  // was not sent reads as null: the request went out, but without the token.
  EXPECT_EQ(entryOf(url)["authorization"], nullptr);
}

TEST_F(DownloadTest, AFileNameThatClimbsOutStaysInTheTemporaryDirectory) {
  const URL folder = FileManager::defaultManager()->temporaryDirectory();
  auto outcome = download("../x", standIn().url("/v1/documents/10031/Noah_Fischer_CV.txt"),
                          DocumentFormat::original);
  ASSERT_TRUE(outcome.isSuccess());
  URL file = outcome.value().value();
  // Of "../x" just the last part is kept, so the file is "x" inside the folder and not beside it.
  EXPECT_EQ(file, folder.appendingPathComponent("x"));
  EXPECT_TRUE(std::filesystem::is_regular_file(file.path()));
  std::filesystem::remove(file.path());
}

TEST_F(DownloadTest, DocumentAndImageSessionsReportRedirectsInsteadOfFollowingThem) {
  URL moved = standIn().url("/public/avatars/moved/contacts/3002.png");
  auto document = download("avatar.png", moved, DocumentFormat::original);
  ASSERT_TRUE(document.isFailure());
  ASSERT_EQ(document.error().kind(), NetworkError::Case::redirect);
  EXPECT_EQ(document.error().code(), 302);
  const std::string target = standIn().url("/public/avatars/contacts/3002.png").absoluteString();
  // The error carries the whole target address as its text, which is what a caller needs to load
  // the target with a request of its own.
  EXPECT_EQ(document.error().text(), target);

  auto image = std::make_shared<ImageRequest>(moved, session_);
  testing::internal::CaptureStdout();
  auto redirected =
      outcomeOf(image->execute(NamedSessions::imageSession(), NamedQueues::imageQueue()));
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(redirected.isFailure());
  EXPECT_EQ(redirected.error().text(), target);

  // The avatar loader then loads the target itself.
  auto followUp = std::make_shared<ImageRequest>(*URL::fromString(target), session_);
  auto loaded = outcomeOf(followUp->executeAsync(NamedSessions::imageSession()));
  ASSERT_TRUE(loaded.isSuccess());
  EXPECT_NE(loaded.value(), nullptr);
}

TEST_F(DownloadTest, ImagesCarryTheTokenOnlyInThePublisherForm) {
  URL avatar = standIn().url("/v2/avatars/users/101.png");
  auto request = std::make_shared<ImageRequest>(avatar, session_);
  auto published =
      outcomeOf(request->execute(NamedSessions::imageSession(), NamedQueues::imageQueue()));
  ASSERT_TRUE(published.isSuccess());
  ASSERT_NE(published.value(), nullptr);
  EXPECT_GT(published.value()->size().width, 0);

  // The same request object is used in its awaitable form, which sends no token, so this protected
  // avatar is refused.
  auto awaited = outcomeOf(request->executeAsync(NamedSessions::imageSession()));
  ASSERT_TRUE(awaited.isFailure());
  EXPECT_EQ(awaited.error().kind(), NetworkError::Case::unauthorized);

  Json entries = standIn().requests(avatar.path());
  ASSERT_EQ(entries.size(), 2u);
  // The journal is oldest first: entry 0 belongs to execute and entry 1 to executeAsync.
  EXPECT_EQ(entries[0]["authorization"], "Bearer " + *session_.accessToken());
  EXPECT_EQ(entries[1]["authorization"], nullptr);
}

}  // namespace
