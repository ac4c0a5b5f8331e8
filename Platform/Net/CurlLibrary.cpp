#include "Platform/Net/CurlLibrary.h"

#include <atomic>

#include "Platform/Dispatch/DispatchOnce.h"

namespace platform_detail {

namespace {

// Debian 12's libraries, whose headers the sources are built against.
constexpr const char* kCurlLibrary = "libcurl.so.4";
constexpr const char* kSSLLibrary = "libssl.so.3";
constexpr const char* kCryptoLibrary = "libcrypto.so.3";

// Looks `name` up in `library` as `Function`; on the first failure
// `error` keeps its reason and later lookups are skipped.
template <typename Function>
Function* lookUp(const SharedLibrary& library, const char* name, std::string& error) {
  if (!error.empty()) return nullptr;
  return library.function<Function>(name, &error);
}

struct Loaded {
  std::unique_ptr<CurlLibrary> library;
  std::string error;
};

Loaded load() {
  Loaded loaded;
  std::string& error = loaded.error;
  auto library = std::make_unique<CurlLibrary>();
  library->curl = SharedLibrary::open(kCurlLibrary, &error);
  if (library->curl) library->ssl = SharedLibrary::open(kSSLLibrary, &error);
  if (library->ssl) library->crypto = SharedLibrary::open(kCryptoLibrary, &error);
  if (!library->crypto) return loaded;
  const SharedLibrary& curl = *library->curl;
  const SharedLibrary& ssl = *library->ssl;
  const SharedLibrary& crypto = *library->crypto;
  CurlLibrary& f = *library;
  f.globalInit = lookUp<decltype(curl_global_init)>(curl, "curl_global_init", error);
  f.versionInfo = lookUp<decltype(curl_version_info)>(curl, "curl_version_info", error);
  f.easyInit = lookUp<decltype(curl_easy_init)>(curl, "curl_easy_init", error);
  f.easyCleanup = lookUp<decltype(curl_easy_cleanup)>(curl, "curl_easy_cleanup", error);
  f.easySetopt = lookUp<decltype(curl_easy_setopt)>(curl, "curl_easy_setopt", error);
  f.easyGetinfo = lookUp<decltype(curl_easy_getinfo)>(curl, "curl_easy_getinfo", error);
  f.easyStrerror = lookUp<decltype(curl_easy_strerror)>(curl, "curl_easy_strerror", error);
  f.multiInit = lookUp<decltype(curl_multi_init)>(curl, "curl_multi_init", error);
  f.multiCleanup = lookUp<decltype(curl_multi_cleanup)>(curl, "curl_multi_cleanup", error);
  f.multiAddHandle = lookUp<decltype(curl_multi_add_handle)>(curl, "curl_multi_add_handle", error);
  f.multiRemoveHandle =
      lookUp<decltype(curl_multi_remove_handle)>(curl, "curl_multi_remove_handle", error);
  f.multiPerform = lookUp<decltype(curl_multi_perform)>(curl, "curl_multi_perform", error);
  f.multiInfoRead = lookUp<decltype(curl_multi_info_read)>(curl, "curl_multi_info_read", error);
  f.multiTimeout = lookUp<decltype(curl_multi_timeout)>(curl, "curl_multi_timeout", error);
  f.multiPoll = lookUp<decltype(curl_multi_poll)>(curl, "curl_multi_poll", error);
  f.multiWakeup = lookUp<decltype(curl_multi_wakeup)>(curl, "curl_multi_wakeup", error);
  f.slistAppend = lookUp<decltype(curl_slist_append)>(curl, "curl_slist_append", error);
  f.slistFreeAll = lookUp<decltype(curl_slist_free_all)>(curl, "curl_slist_free_all", error);
  f.strequal = lookUp<decltype(curl_strequal)>(curl, "curl_strequal", error);
  f.sslContextCertificateStore =
      lookUp<decltype(SSL_CTX_get_cert_store)>(ssl, "SSL_CTX_get_cert_store", error);
  f.bioNewMemoryBuffer = lookUp<decltype(BIO_new_mem_buf)>(crypto, "BIO_new_mem_buf", error);
  f.bioFree = lookUp<decltype(BIO_free)>(crypto, "BIO_free", error);
  f.pemReadX509 = lookUp<decltype(PEM_read_bio_X509)>(crypto, "PEM_read_bio_X509", error);
  f.x509Free = lookUp<decltype(X509_free)>(crypto, "X509_free", error);
  f.x509StoreAddCertificate =
      lookUp<decltype(X509_STORE_add_cert)>(crypto, "X509_STORE_add_cert", error);
  f.errorClear = lookUp<decltype(ERR_clear_error)>(crypto, "ERR_clear_error", error);
  if (!error.empty()) return loaded;
  // OpenSSL, which libcurl sets up here, registers its clean-up to run at
  // the process's exit: before the clean-up of anything made after this
  // load (the HTTP engine, whose worker still uses it).
  if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    error = "libcurl cannot set itself up";
    return loaded;
  }
  loaded.library = std::move(library);
  return loaded;
}

struct Loading {
  Loaded loaded;
  std::atomic<bool> done{false};
  std::shared_ptr<DispatchOnce> once;
};

Loading& loading() {
  static Loading* const state = [] {
    auto* made = new Loading;
    made->once = std::make_shared<DispatchOnce>([made] {
      made->loaded = load();
      made->done.store(true, std::memory_order_release);
    });
    return made;
  }();
  return *state;
}

}  // namespace

const CurlLibrary* CurlLibrary::shared(std::string* error) {
  Loading& state = loading();
  if (!state.done.load(std::memory_order_acquire)) state.once->perform();
  if (!state.loaded.library && error) *error = state.loaded.error;
  return state.loaded.library.get();
}

void CurlLibrary::prepare() {
  DispatchOnce::takeAsync(loading().once, DispatchQueue::global(DispatchQoS::utility));
}

}  // namespace platform_detail
