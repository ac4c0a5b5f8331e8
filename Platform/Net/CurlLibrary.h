#pragma once

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include "Platform/Foundation/SharedLibrary.h"

namespace platform_detail {

// libcurl and the few OpenSSL functions the HTTP engine and the trusted
// certificates call, loaded the first time the process transfers anything
// (Platform/Foundation/SharedLibrary): the program does not name them to
// the dynamic loader, so a start that fetches nothing before its first screen
// maps none of them nor the libraries they need (Kerberos, LDAP, SSH, ...).
struct CurlLibrary {
  std::shared_ptr<SharedLibrary> curl, ssl, crypto;

  decltype(curl_global_init)* globalInit = nullptr;
  decltype(curl_version_info)* versionInfo = nullptr;
  decltype(curl_easy_init)* easyInit = nullptr;
  decltype(curl_easy_cleanup)* easyCleanup = nullptr;
  decltype(curl_easy_setopt)* easySetopt = nullptr;
  decltype(curl_easy_getinfo)* easyGetinfo = nullptr;
  decltype(curl_easy_strerror)* easyStrerror = nullptr;
  decltype(curl_multi_init)* multiInit = nullptr;
  decltype(curl_multi_cleanup)* multiCleanup = nullptr;
  decltype(curl_multi_add_handle)* multiAddHandle = nullptr;
  decltype(curl_multi_remove_handle)* multiRemoveHandle = nullptr;
  decltype(curl_multi_perform)* multiPerform = nullptr;
  decltype(curl_multi_info_read)* multiInfoRead = nullptr;
  decltype(curl_multi_timeout)* multiTimeout = nullptr;
  decltype(curl_multi_poll)* multiPoll = nullptr;
  decltype(curl_multi_wakeup)* multiWakeup = nullptr;
  decltype(curl_slist_append)* slistAppend = nullptr;
  decltype(curl_slist_free_all)* slistFreeAll = nullptr;
  decltype(curl_strequal)* strequal = nullptr;

  decltype(SSL_CTX_get_cert_store)* sslContextCertificateStore = nullptr;
  decltype(BIO_new_mem_buf)* bioNewMemoryBuffer = nullptr;
  decltype(BIO_free)* bioFree = nullptr;
  decltype(PEM_read_bio_X509)* pemReadX509 = nullptr;
  decltype(X509_free)* x509Free = nullptr;
  decltype(X509_STORE_add_cert)* x509StoreAddCertificate = nullptr;
  decltype(ERR_clear_error)* errorClear = nullptr;

  // The process's one load, libcurl's global set-up included: made by
  // prepare()'s worker, or by the first call when that comes first; any
  // other call waits for it. Null, with the reason in `error`, when a library
  // or one of its functions cannot be loaded.
  static const CurlLibrary* shared(std::string* error = nullptr);
  // Offers the load to a worker of the global queue.
  static void prepare();
};

}  // namespace platform_detail
