/*
 * Checks that certificate sets are shared, both as objects handed out for one file name and as the
 * X509 objects inside different OpenSSL stores. The loopback server supplies a real authority
 * file, and libcurl's default bundle gives the number of certificates to expect.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/x509.h>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Net/TrustedCertificates.h"
#include "Tests/Platform/Net/Support/LoopbackServer.h"

namespace {

using platform_detail::TrustedCertificates;

std::string contentsOf(const std::string& path) {
  // An unreadable file reads as empty, which is why the bundle's count is checked to be above zero
  // before it is used.
  return FileManager::readString(path).value_or("");
}

std::size_t certificatesIn(const std::string& pem) {
  std::size_t count = 0;
  for (auto at = pem.find("-----BEGIN CERTIFICATE-----"); at != std::string::npos;
       at = pem.find("-----BEGIN CERTIFICATE-----", at + 1)) {
    ++count;
  }
  return count;
}

TEST(TrustedCertificatesTests, SessionsNamingOneFileShareOneSet) {
  const std::string caFile = LoopbackServer::shared().caFile();
  auto first = TrustedCertificates::with(caFile);
  EXPECT_EQ(TrustedCertificates::with(caFile), first);
  EXPECT_NE(TrustedCertificates::with(caFile + ".missing"), first);
  EXPECT_EQ(TrustedCertificates::system(), TrustedCertificates::system());

  EXPECT_EQ(first->ownCertificates(), contentsOf(caFile));
  EXPECT_TRUE(TrustedCertificates::system()->ownCertificates().empty());
  // A file that cannot be read leaves the system's authorities alone.
  EXPECT_TRUE(TrustedCertificates::with(caFile + ".missing")->ownCertificates().empty());
}

TEST(TrustedCertificatesTests, EveryStoreGetsTheSystemBundleParsedOnce) {
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  // cainfo is the bundle path built into libcurl, and is null where it was built without one.
  ASSERT_TRUE(info && info->cainfo);
  const std::size_t inBundle = certificatesIn(contentsOf(info->cainfo));
  ASSERT_GT(inBundle, 0u);

  X509_STORE* stores[] = {X509_STORE_new(), X509_STORE_new()};
  TrustedCertificates::system()->addTo(stores[0]);
  TrustedCertificates::with(LoopbackServer::shared().caFile())->addTo(stores[1]);
  auto* system = X509_STORE_get0_objects(stores[0]);
  auto* withFile = X509_STORE_get0_objects(stores[1]);
  // A bundle may name an authority twice; the store keeps it once.
  const auto held = static_cast<std::size_t>(sk_X509_OBJECT_num(system));
  EXPECT_LE(held, inBundle);
  // The slack is for repeated authorities: of 150 in the bundle, 136 to 150 may be held.
  EXPECT_GT(held, inBundle * 9 / 10);
  // The second set names an extra file, yet the counts must agree: the file's own authority is not
  // added to the store.
  ASSERT_EQ(sk_X509_OBJECT_num(withFile), sk_X509_OBJECT_num(system));
  // Both stores hold the very same certificates, not copies.
  for (int index = 0; index < sk_X509_OBJECT_num(system); ++index) {
    X509_OBJECT* object = sk_X509_OBJECT_value(system, index);
    // The lookup goes by the certificate's content, so it would find a copy as well; the pointer
    // comparison below is what tells them apart.
    X509_OBJECT* match = X509_OBJECT_retrieve_match(withFile, object);
    ASSERT_TRUE(match);
    EXPECT_EQ(X509_OBJECT_get0_X509(match), X509_OBJECT_get0_X509(object));
  }
  // The get0 calls above lend pointers into the stores, so the stores are freed last.
  for (X509_STORE* store : stores) X509_STORE_free(store);
}

}  // namespace
