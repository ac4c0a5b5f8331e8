#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Data.h"

// A persistent key-value store, one JSON file per suite in the app's data
// folder (FileManager::applicationDataDirectory(): $XDG_DATA_HOME/<app>/, or
// ~/.local/share/<app>/), "<suite>.json". A reference type; every member is
// thread-safe, and every handle of one suite in a process is the same object.
//
// Values are JSON values (texts, Booleans, numbers, lists and objects;
// `Data` is kept as base64 text). Reads convert as the platform does: a
// number read as a text gives its digits, "YES"/"true" or a non-zero number
// read as a Boolean gives true. Every change is seen at once by every read;
// the file is written atomically (temporary file, flush, rename), so a crash
// mid-write leaves the previous file whole: at once in the calling thread
// (`Writes::through`), or behind the change (`Writes::behind`, the shared
// suites of `standard()` and `withSuiteName`): on a background queue, the
// changes made meanwhile in one write, so that a change never waits for the
// disk. `synchronize()`, the last handle's end and the process's normal end
// (`exit`, or returning from `main`) wait for a suite's writes. A file that
// cannot be read as a JSON object is
// reported on standard error, kept beside the store as "<suite>.json.corrupt"
// and the suite starts empty.
class UserDefaults {
 public:
  // When a change reaches the file.
  enum class Writes { through, behind };

  // The app's own suite, named after the main bundle's identifier.
  static std::shared_ptr<UserDefaults> standard();
  // The suite of that name; nullptr for a name that cannot name a file (empty,
  // "." or "..", or holding "/" or a NUL).
  static std::shared_ptr<UserDefaults> withSuiteName(std::string_view suiteName);

  // A suite kept in memory only, never read from or written to a file (for
  // design-time roots and tests).
  static std::shared_ptr<UserDefaults> inMemory(std::string suiteName);

  const std::string& suiteName() const { return suiteName_; }
  const std::filesystem::path& fileURLPath() const { return path_; }

  // Reads: none (or false, 0) when the key is missing or holds another kind.
  std::optional<JSON> object(std::string_view key) const;
  std::optional<std::string> string(std::string_view key) const;
  bool boolValue(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  double doubleValue(std::string_view key) const;
  std::optional<Data> data(std::string_view key) const;
  std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
  // Every key and value of the suite.
  std::map<std::string, JSON> dictionaryRepresentation() const;

  // Writes: store the value under the key (replacing the old one; null
  // removes it).
  void set(const JSON& value, std::string_view key);
  void set(std::string_view value, std::string_view key);
  void set(const char* value, std::string_view key) { set(std::string_view(value), key); }
  void set(bool value, std::string_view key);
  void set(std::int64_t value, std::string_view key);
  void set(int value, std::string_view key);
  void set(double value, std::string_view key);
  void set(const Data& value, std::string_view key);
  void removeObject(std::string_view key);
  // Drops every key of the suite.
  void removePersistentDomain();

  // Waits until every change made so far is in the file; false when the
  // last write failed (reported on standard error).
  bool synchronize();

  // A suite stored in the file at `path`; an empty path keeps it in memory.
  UserDefaults(std::string suiteName, std::filesystem::path path, Writes writes = Writes::through);
  // Waits for the suite's writes.
  ~UserDefaults();

 private:
  void load();
  void save();

  std::string suiteName_;
  std::filesystem::path path_;
  mutable std::mutex mutex_;
  // The suite's keys and values (kept apart so that this header needs only
  // the JSON library's declarations).
  struct Values;
  std::unique_ptr<Values> values_;
  // The file's writes, shared with the queue that writes behind.
  struct Writer;
  std::shared_ptr<Writer> writer_;
};
