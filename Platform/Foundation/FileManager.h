#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/URL.h"

// File-system services. A reference type; thread-safe. Failures throw
// std::filesystem::filesystem_error.
class FileManager {
 public:
  enum class SearchPathDirectory {
    documentDirectory,
    cachesDirectory,
    applicationSupportDirectory
  };

  struct FileAttributes {
    std::uint64_t size = 0;
    Date modificationDate;
    bool isDirectory = false;
  };

  // The process-wide manager (the platform's `FileManager.default`).
  static std::shared_ptr<FileManager> defaultManager();

  // The app's private temporary folder: <TMPDIR or /tmp>/<app>-<uid>/, made
  // with mode 0700 and checked to be ours (not a link, owned by this user,
  // no access for others); a fresh unpredictable folder when it is not.
  URL temporaryDirectory() const;
  // The app's per-user data folder: $XDG_DATA_HOME/<app>/ or
  // ~/.local/share/<app>/, made on first use with mode 0700.
  static std::filesystem::path applicationDataDirectory();
  // documentDirectory: the data folder's "Documents"; cachesDirectory:
  // $XDG_CACHE_HOME/<app>/ (or ~/.cache/<app>/); applicationSupportDirectory:
  // the data folder. Each is made on first use.
  std::vector<URL> urls(SearchPathDirectory directory) const;

  // A file's whole content, read at once; none when it cannot be opened or
  // read, and then `error` (when given) says why.
  static std::optional<std::string> readString(const std::filesystem::path& path,
                                               std::error_code* error = nullptr);
  static std::optional<Data> readData(const std::filesystem::path& path,
                                      std::error_code* error = nullptr);

  bool fileExists(std::string_view path) const;
  bool fileExists(std::string_view path, bool& isDirectory) const;
  std::optional<Data> contents(std::string_view path) const;
  // Writes the file atomically (see writeAtomically); false on failure.
  bool createFile(std::string_view path, const Data& contents) const;
  void createDirectory(const URL& url, bool withIntermediateDirectories) const;
  void removeItem(const URL& url) const;
  void removeItem(std::string_view path) const;
  void moveItem(const URL& from, const URL& to) const;
  void copyItem(const URL& from, const URL& to) const;
  std::vector<URL> contentsOfDirectory(const URL& url) const;
  FileAttributes attributesOfItem(std::string_view path) const;

  // Writes to a temporary file in the target's folder, flushes it to disk,
  // renames it over the target and flushes the folder: a crash leaves either
  // the old or the new content, never a mix. The file gets `mode`.
  static void writeAtomically(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes, unsigned mode = 0600);

  // The folder name the app's data lives under: the main bundle's
  // identifier, or the program's name when no bundle is found.
  static std::string applicationFolderName();
};

// The path of FileManager's temporary folder, ending in "/".
std::string NSTemporaryDirectory();
