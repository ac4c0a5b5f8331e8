/*
 * Resolves the app's per-user folders, reads and writes whole files, and wraps the common file
 * operations. Folder lookups start from environment variables, fall back to the home folder or
 * /tmp, append the application's folder name and create the result before returning it. Content is
 * read through one template for strings and bytes, and createFile writes through writeAtomically,
 * which replaces the target by renaming a finished temporary file. The manager has no fields of
 * its own: the default manager, the application's folder name and the temporary folder are
 * function statics, computed once per process. System call errors travel in errno, so each must be
 * captured before the next call can overwrite it.
 */
#include "Platform/Foundation/FileManager.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/ProcessInfo.h"

namespace fs = std::filesystem;

namespace {

// The default argument is evaluated at each call site, so errno is read as it stands there.
// Callers that clean up first must save the code and pass it.
[[noreturn]] void fail(const char* what, const fs::path& path, int error = errno) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

std::string homeDirectory() {
  // A relative or empty HOME is passed over, since paths built on it would depend on the current
  // folder.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback under the home folder.
fs::path xdgDirectory(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && *value == '/') {
    return fs::path(value);
  }
  return fs::path(homeDirectory()) / fallback;
}

fs::path madePrivate(const fs::path& folder) {
  // This error is dropped on purpose of the next step: if the parents could not be made, mkdir
  // fails too and its errno is what gets thrown. Only the last folder is created with 0700; new
  // parents get the default mode.
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    fail("Cannot create the folder", folder);
  return folder;
}

// True when the folder is ours alone: a real folder (not a link), owned by
// this user, closed to others.
bool isPrivateFolder(const fs::path& folder) {
  struct stat info {};
  // lstat describes a link itself rather than its target, so a link to a folder fails the S_ISDIR
  // test below.
  if (::lstat(folder.c_str(), &info) != 0) return false;
  // The mask 077 keeps the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050
  // and fails.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

fs::path makeTemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  fs::path base = tmp != nullptr && *tmp == '/' ? fs::path(tmp) : fs::path("/tmp");
  std::string name = FileManager::applicationFolderName() + "-" + std::to_string(::geteuid());
  fs::path folder = base / name;
  // mkdir both tests and claims the name in one step. Only when the name is already taken is the
  // existing entry inspected, and errno is read before that inspection can change it.
  if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && isPrivateFolder(folder))) {
    return folder;
  }
  // Someone else holds the name: take a fresh folder nobody can predict.
  std::string pattern = (base / (name + "-XXXXXX")).string();
  // mkdtemp replaces the X's inside the string's own buffer, so afterwards the pattern holds the
  // real path. It creates the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) fail("Cannot create a temporary folder", base);
  return fs::path(pattern);
}

}  // namespace

std::shared_ptr<FileManager> FileManager::defaultManager() {
  static const auto manager = std::make_shared<FileManager>();
  return manager;
}

std::string FileManager::applicationFolderName() {
  static const std::string name = [] {
    // An empty identifier counts as none, because appending it would yield the shared base folder
    // instead of one for this app.
    if (auto identifier = Bundle::main()->bundleIdentifier(); identifier && !identifier->empty()) {
      return *identifier;
    }
    return ProcessInfo::processInfo()->processName();
  }();
  return name;
}

URL FileManager::temporaryDirectory() const {
  // Later changes to TMPDIR have no effect once this succeeds. If it throws, the static stays
  // uninitialized and the next call tries again.
  static const fs::path folder = makeTemporaryDirectory();
  return URL::fileURLWithPath(folder.string(), true);
}

fs::path FileManager::applicationDataDirectory() {
  return madePrivate(xdgDirectory("XDG_DATA_HOME", ".local/share") / applicationFolderName());
}

std::vector<URL> FileManager::urls(SearchPathDirectory directory) const {
  fs::path folder;
  switch (directory) {
    case SearchPathDirectory::documentDirectory:
      // The inner call creates the data folder first, with mode 0700, so that it is not left to
      // the default mode as a mere parent of this one.
      folder = madePrivate(applicationDataDirectory() / "Documents");
      break;
    case SearchPathDirectory::cachesDirectory:
      folder = madePrivate(xdgDirectory("XDG_CACHE_HOME", ".cache") / applicationFolderName());
      break;
    case SearchPathDirectory::applicationSupportDirectory:
      folder = applicationDataDirectory();
      break;
  }
  return {URL::fileURLWithPath(folder.string(), true)};
}

bool FileManager::fileExists(std::string_view path) const {
  bool isDirectory = false;
  return fileExists(path, isDirectory);
}

bool FileManager::fileExists(std::string_view path, bool& isDirectory) const {
  std::error_code error;
  // status follows links, so a link whose target is gone counts as missing. On a false result
  // isDirectory keeps the caller's value.
  auto status = fs::status(fs::path(path), error);
  if (error || !fs::exists(status)) return false;
  isDirectory = fs::is_directory(status);
  return true;
}

namespace {

// Reads the file into `bytes` (a std::string or a byte vector) in as few
// reads as its size allows; files whose size is not known ahead (those of
// /proc) are read until they end.
template <class Bytes>
std::optional<Bytes> readWhole(const fs::path& path, std::error_code* error) {
  // Reads errno when called, so nothing that may change it can come between the failing call and
  // this one.
  const auto failed = [error] {
    if (error) *error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  };
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return failed();
  struct stat status {};
  const bool sized = ::fstat(descriptor, &status) == 0 && status.st_size > 0;
  // A byte more than the size, so that the read that finds the end is the
  // only one past it.
  Bytes bytes(sized ? static_cast<std::size_t>(status.st_size) + 1 : 4096, 0);
  std::size_t filled = 0;
  for (;;) {
    // A full buffer must grow before the next read: a read of zero bytes returns 0 and would look
    // like the end. For a 10-byte file the buffer is 11, the first read fills 10 and the second
    // finds the end without growing.
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may overwrite errno, so the reason for the failed read is put back before it is
      // reported.
      const int reason = errno;
      ::close(descriptor);
      errno = reason;
      return failed();
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(descriptor);
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::optional<std::string> FileManager::readString(const fs::path& path, std::error_code* error) {
  return readWhole<std::string>(path, error);
}

std::optional<Data> FileManager::readData(const fs::path& path, std::error_code* error) {
  auto bytes = readWhole<std::vector<std::uint8_t>>(path, error);
  if (!bytes) return std::nullopt;
  return Data(std::move(*bytes));
}

std::optional<Data> FileManager::contents(std::string_view path) const {
  return readData(fs::path(path));
}

bool FileManager::createFile(std::string_view path, const Data& contents) const {
  try {
    writeAtomically(fs::path(path), contents.bytes());
    return true;
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

void FileManager::createDirectory(const URL& url, bool withIntermediateDirectories) const {
  fs::path path(url.path());
  if (withIntermediateDirectories) {
    fs::create_directories(path);
    return;
  }
  // Unlike create_directories, this fails when the parent is missing or the folder already exists.
  if (::mkdir(path.c_str(), 0755) != 0) fail("Cannot create the folder", path);
}

void FileManager::removeItem(const URL& url) const {
  removeItem(url.path());
}

void FileManager::removeItem(std::string_view path) const {
  fs::path target(path);
  std::error_code error;
  // remove_all treats a missing path as success, hence the explicit check. It looks at the link
  // itself, so a dangling link can still be removed.
  if (!fs::exists(fs::symlink_status(target, error))) fail("No such file", target, ENOENT);
  fs::remove_all(target);
}

void FileManager::moveItem(const URL& from, const URL& to) const {
  fs::path destination(to.path());
  // rename by itself would replace an existing file without an error.
  if (fs::exists(destination)) fail("The destination exists", destination, EEXIST);
  fs::rename(fs::path(from.path()), destination);
}

void FileManager::copyItem(const URL& from, const URL& to) const {
  fs::path destination(to.path());
  if (fs::exists(destination)) fail("The destination exists", destination, EEXIST);
  fs::copy(fs::path(from.path()), destination, fs::copy_options::recursive);
}

std::vector<URL> FileManager::contentsOfDirectory(const URL& url) const {
  std::vector<URL> urls;
  for (const auto& entry : fs::directory_iterator(fs::path(url.path()))) {
    // is_directory follows links, so a link to a folder is listed as a folder. The order of
    // entries is unspecified.
    urls.push_back(URL::fileURLWithPath(entry.path().string(), entry.is_directory()));
  }
  return urls;
}

FileManager::FileAttributes FileManager::attributesOfItem(std::string_view path) const {
  std::string text(path);
  struct stat info {};
  if (::stat(text.c_str(), &info) != 0) fail("Cannot read the attributes", fs::path(text));
  FileAttributes attributes;
  attributes.size = static_cast<std::uint64_t>(info.st_size);
  attributes.isDirectory = S_ISDIR(info.st_mode);
  attributes.modificationDate = Date::fromTimeIntervalSince1970(
      static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9);
  return attributes;
}

void FileManager::writeAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                                  unsigned mode) {
  // A bare name such as "a.txt" has no parent, so the current folder is used. The temporary file,
  // here ".a.txt." plus six characters, must share the target's folder because rename cannot cross
  // file systems.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  int file = ::mkstemp(pattern.data());
  if (file < 0) fail("Cannot create a temporary file", folder);
  // Closes and deletes the temporary file, then throws with the errno saved on entry. It does not
  // return, so the steps below run only after success.
  auto abandon = [&](const char* what) {
    int error = errno;
    ::close(file);
    ::unlink(pattern.c_str());
    fail(what, path, error);
  };
  // mkstemp creates the file with 0600; fchmod then sets the exact mode, unaffected by the umask.
  if (::fchmod(file, static_cast<mode_t>(mode)) != 0) abandon("Cannot set the file mode");
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may accept fewer bytes than asked, so the loop continues from the count so far.
    ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      abandon("Cannot write the file");
    }
    written += static_cast<std::size_t>(count);
  }
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete data.
  if (::fsync(file) != 0) abandon("Cannot flush the file");
  // A descriptor must not be closed twice, so this failure only unlinks the file instead of
  // calling abandon.
  if (::close(file) != 0) {
    int error = errno;
    ::unlink(pattern.c_str());
    fail("Cannot close the file", path, error);
  }
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(pattern.c_str());
    fail("Cannot replace the file", path, error);
  }
  // Make the rename itself survive a crash.
  int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // Failures here are ignored, as the new content is already in place under its name.
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
}

std::string NSTemporaryDirectory() {
  std::string path = FileManager::defaultManager()->temporaryDirectory().path();
  if (!path.ends_with('/')) path += '/';
  return path;
}
