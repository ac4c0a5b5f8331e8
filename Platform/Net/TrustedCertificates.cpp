#include "Platform/Net/TrustedCertificates.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <iostream>
#include <map>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/UniqueHandle.h"

namespace platform_detail {

using UniqueBIO = UniqueHandle<BIO, BIO_free>;

// Every certificate of libcurl's bundle, parsed once for the process.
struct TrustedCertificates::SystemBundle {
  std::vector<X509*> certificates;

  SystemBundle() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !info->cainfo) return;
    const auto text = FileManager::readString(info->cainfo);
    if (!text) return;
    const UniqueBIO bio(BIO_new_mem_buf(text->data(), static_cast<int>(text->size())));
    while (X509* certificate =
               bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr) {
      certificates.push_back(certificate);
    }
    // The text's end leaves a "no start line" error behind; it is none.
    ERR_clear_error();
  }
  ~SystemBundle() {
    for (X509* certificate : certificates) X509_free(certificate);
  }
  SystemBundle(const SystemBundle&) = delete;
  SystemBundle& operator=(const SystemBundle&) = delete;
};

const TrustedCertificates::SystemBundle& TrustedCertificates::systemBundle() {
  static const SystemBundle bundle;
  return bundle;
}

TrustedCertificates::TrustedCertificates(std::string extraFile)
    : extraFile_(std::move(extraFile)) {}

TrustedCertificates::~TrustedCertificates() = default;

std::shared_ptr<const TrustedCertificates> TrustedCertificates::system() {
  static const auto shared = std::make_shared<const TrustedCertificates>(std::string());
  return shared;
}

std::shared_ptr<const TrustedCertificates> TrustedCertificates::with(const std::string& extraFile) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const TrustedCertificates>> made;
  std::lock_guard lock(mutex);
  auto& entry = made[extraFile];
  if (auto existing = entry.lock()) return existing;
  auto set = std::make_shared<const TrustedCertificates>(extraFile);
  entry = set;
  return set;
}

void TrustedCertificates::addTo(x509_store_st* store) const {
  // The store takes a reference to each; one it holds already (a bundle can
  // name an authority twice) is left as it is.
  for (X509* certificate : systemBundle().certificates) X509_STORE_add_cert(store, certificate);
  ERR_clear_error();
}

const std::string& TrustedCertificates::ownCertificates() const {
  std::call_once(read_, [this] {
    if (extraFile_.empty()) return;
    if (auto text = FileManager::readString(extraFile_)) {
      own_ = std::move(*text);
    } else {
      std::cerr << "Cannot read the trusted certificates file " << extraFile_ << "\n";
    }
  });
  return own_;
}

}  // namespace platform_detail
