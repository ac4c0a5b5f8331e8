#pragma once

#include <memory>
#include <mutex>
#include <string>

struct x509_store_st;

namespace platform_detail {

// The certificate authorities TLS peers are checked against: the system's,
// and after them those of a file a session names. The system's bundle is
// read and parsed once, on first use, and every connection adds the same
// parsed certificates to its store, so a connection costs a table of
// references rather than a parse of the whole bundle. A session's own file
// stays text that curl reads for each of its connections: curl then reuses a
// connection only for transfers that trust what the connection was made
// trusting.
class TrustedCertificates {
 public:
  // The system's authorities (libcurl's bundle), shared by the process.
  static std::shared_ptr<const TrustedCertificates> system();
  // The system's followed by those of `extraFile`; the system's alone when
  // the file cannot be read (reported on standard error). Sessions naming
  // the same file share one set while any of them holds it.
  static std::shared_ptr<const TrustedCertificates> with(const std::string& extraFile);

  // Adds the system's certificates to a connection's store, reading them if
  // not yet done (on the transfers' thread, not the one that made the set).
  void addTo(x509_store_st* store) const;
  // The named file's certificates as PEM text; empty for the system's set.
  const std::string& ownCertificates() const;

  explicit TrustedCertificates(std::string extraFile);
  ~TrustedCertificates();
  TrustedCertificates(const TrustedCertificates&) = delete;
  TrustedCertificates& operator=(const TrustedCertificates&) = delete;

 private:
  struct SystemBundle;
  static const SystemBundle& systemBundle();

  std::string extraFile_;
  mutable std::once_flag read_;
  mutable std::string own_;
};

}  // namespace platform_detail
