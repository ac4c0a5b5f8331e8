/*
 * Opens libcurl, libssl and libcrypto at run time, looks up the functions the program calls in
 * them and runs libcurl's global initialisation. Both entry points share one state: prepare()
 * queues the work ahead of need, and shared() goes through the same DispatchOnce if it is not done
 * yet. Loading is all or nothing, and its outcome, good or bad, is kept for later calls.
 */
#include "Platform/Net/CurlLibrary.h"

#include <atomic>

#include "Platform/Dispatch/DispatchOnce.h"

namespace platform_detail {

namespace {

// Debian 12's libraries, whose headers the sources are built against. Their file names are
// given in cmake/LoadedWhenUsed.cmake, where the cold start's peers read them.
constexpr const char* kCurlLibrary = VELLOMAR_CURL_LIBRARY;
constexpr const char* kSSLLibrary = VELLOMAR_SSL_LIBRARY;
constexpr const char* kCryptoLibrary = VELLOMAR_CRYPTO_LIBRARY;

// `library` is set only after every step has succeeded; while it is null, `error` is where the
// steps report.
struct Loaded {
  std::unique_ptr<CurlLibrary> library;
  std::string error;
};

Loaded openAndSetUp() {
  Loaded loaded;
  std::string& error = loaded.error;
  auto library = std::make_unique<CurlLibrary>();
  library->curl = SharedLibrary::open(kCurlLibrary, &error);
  // Each open is tried only if the one before it succeeded, so the first failure's text stays in
  // `error` and checking the last handle covers all three.
  if (library->curl) library->ssl = SharedLibrary::open(kSSLLibrary, &error);
  if (library->ssl) library->crypto = SharedLibrary::open(kCryptoLibrary, &error);
  if (!library->crypto) return loaded;
  const SharedLibrary& curl = *library->curl;
  const SharedLibrary& ssl = *library->ssl;
  const SharedLibrary& crypto = *library->crypto;
  CurlLibrary& f = *library;
  // The chain stops at the first function not found. The early return then destroys the local
  // `library`, so a partly filled table never reaches a caller.
  const bool bound = curl.bind(f.globalInit, "curl_global_init", &error) &&
                     curl.bind(f.versionInfo, "curl_version_info", &error) &&
                     curl.bind(f.easyInit, "curl_easy_init", &error) &&
                     curl.bind(f.easyCleanup, "curl_easy_cleanup", &error) &&
                     curl.bind(f.easySetopt, "curl_easy_setopt", &error) &&
                     curl.bind(f.easyGetinfo, "curl_easy_getinfo", &error) &&
                     curl.bind(f.easyStrerror, "curl_easy_strerror", &error) &&
                     curl.bind(f.multiInit, "curl_multi_init", &error) &&
                     curl.bind(f.multiCleanup, "curl_multi_cleanup", &error) &&
                     curl.bind(f.multiAddHandle, "curl_multi_add_handle", &error) &&
                     curl.bind(f.multiRemoveHandle, "curl_multi_remove_handle", &error) &&
                     curl.bind(f.multiPerform, "curl_multi_perform", &error) &&
                     curl.bind(f.multiInfoRead, "curl_multi_info_read", &error) &&
                     curl.bind(f.multiTimeout, "curl_multi_timeout", &error) &&
                     curl.bind(f.multiPoll, "curl_multi_poll", &error) &&
                     curl.bind(f.multiWakeup, "curl_multi_wakeup", &error) &&
                     curl.bind(f.slistAppend, "curl_slist_append", &error) &&
                     curl.bind(f.slistFreeAll, "curl_slist_free_all", &error) &&
                     curl.bind(f.strequal, "curl_strequal", &error) &&
                     ssl.bind(f.sslContextCertificateStore, "SSL_CTX_get_cert_store", &error) &&
                     crypto.bind(f.bioNewMemoryBuffer, "BIO_new_mem_buf", &error) &&
                     crypto.bind(f.bioFree, "BIO_free", &error) &&
                     crypto.bind(f.pemReadX509, "PEM_read_bio_X509", &error) &&
                     crypto.bind(f.x509Free, "X509_free", &error) &&
                     crypto.bind(f.x509StoreAddCertificate, "X509_STORE_add_cert", &error) &&
                     crypto.bind(f.errorClear, "ERR_clear_error", &error);
  if (!bound) return loaded;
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

// The opens, the lookups and libcurl's global set-up, in one set-up that the
// program's end waits for (SharedLibrary::endSetUps).
Loaded load() {
  // Starts with a null library, so if the function below does not run, callers see a failure.
  Loaded loaded;
  SharedLibrary::setUp([&loaded] { loaded = openAndSetUp(); }, &loaded.error);
  return loaded;
}

// `loaded` is written before `done` is stored with release order, so a thread that reads `done` as
// true with acquire order sees the finished result.
struct Loading {
  Loaded loaded;
  std::atomic<bool> done{false};
  std::shared_ptr<DispatchOnce> once;
};

Loading& loading() {
  // Never deleted, so no destructor runs at exit while another thread may still be using the
  // table.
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
  // Once the flag is set, calls skip the DispatchOnce. Before that, perform() has to return with
  // the work finished, because `loaded` is read below without a lock.
  if (!state.done.load(std::memory_order_acquire)) state.once->perform();
  if (!state.loaded.library && error) *error = state.loaded.error;
  return state.loaded.library.get();
}

// Reports nothing itself: a failure stays in the shared state and reaches whoever calls shared()
// next.
void CurlLibrary::prepare() {
  DispatchOnce::takeAsync(loading().once, DispatchQueue::global(DispatchQoS::utility));
}

}  // namespace platform_detail
