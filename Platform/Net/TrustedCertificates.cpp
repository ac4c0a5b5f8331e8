#include "Platform/Net/TrustedCertificates.h"

#include <iostream>
#include <map>
#include <vector>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/UniqueHandle.h"
#include "Platform/Net/CurlLibrary.h"

namespace platform_detail {

namespace {

void freeBIO(BIO* bio) {
  CurlLibrary::shared()->bioFree(bio);
}

using UniqueBIO = UniqueHandle<BIO, freeBIO>;

}  // namespace

// Every certificate of libcurl's bundle, parsed once for the process.
struct TrustedCertificates::SystemBundle {
  std::vector<X509*> certificates;

  // None when libcurl cannot be loaded: no connection is made then.
  const CurlLibrary* library = CurlLibrary::shared();

  SystemBundle() {
    if (!library) return;
    const curl_version_info_data* info = library->versionInfo(CURLVERSION_NOW);
    if (!info || !info->cainfo) return;
    const auto text = FileManager::readString(info->cainfo);
    if (!text) return;
    const UniqueBIO bio(library->bioNewMemoryBuffer(text->data(), static_cast<int>(text->size())));
    while (X509* certificate =
               bio ? library->pemReadX509(bio.get(), nullptr, nullptr, nullptr) : nullptr) {
      certificates.push_back(certificate);
    }
    // The text's end leaves a "no start line" error behind; it is none.
    library->errorClear();
  }
  ~SystemBundle() {
    for (X509* certificate : certificates) library->x509Free(certificate);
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
  const SystemBundle& bundle = systemBundle();
  if (!bundle.library) return;
  for (X509* certificate : bundle.certificates) {
    bundle.library->x509StoreAddCertificate(store, certificate);
  }
  bundle.library->errorClear();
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
