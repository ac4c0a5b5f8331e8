/*
 * Keeps each suite as a map in memory that answers the reads, and turns every change into a full
 * JSON text of the suite for its file. A change updates the map and calls save() under the suite's
 * mutex; save() passes the text to the Writer, which writes it at once or leaves it for a
 * background drain. The Writer has a mutex of its own, so reads and changes go on while the disk
 * is busy. PendingWrites counts the running drains across all suites, so that normal exit can wait
 * for them.
 */
#include "Platform/Foundation/UserDefaults.h"

#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <iostream>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSONCoding.h"

namespace fs = std::filesystem;

namespace {

bool isValidSuiteName(std::string_view name) {
  // The length 2 is given because the NUL is one of the characters searched for; without it the
  // view would end before the NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<double> numberOf(const JSON& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12" gives 12, while "12px" and the empty text give none.
    if (!text.empty() && end == text.c_str() + text.size()) return number;
  }
  return std::nullopt;
}

// Writes one suite's text to its file; false (reported) when it could not.
bool writeSuite(const fs::path& path, const std::string& text) {
  try {
    FileManager::writeAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return true;
  } catch (const fs::filesystem_error& error) {
    std::cerr << "UserDefaults: cannot save " << path.string() << ": " << error.what() << "\n";
    return false;
  }
}

// The writes behind changes that have not ended yet, which the process's
// normal end waits for.
class PendingWrites {
 public:
  static PendingWrites& shared() {
    // Never destroyed: its exit handler may run after static destructors.
    static PendingWrites* pending = [] {
      auto* made = new PendingWrites();
      // Registered with the first write behind, so a process that queues none has nothing to wait
      // for at exit.
      std::atexit([] { PendingWrites::shared().waitForAll(); });
      return made;
    }();
    return *pending;
  }

  void begin() {
    std::lock_guard lock(mutex_);
    ++count_;
  }
  void end() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0) ended_.notify_all();
  }
  void waitForAll() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return count_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  int count_ = 0;
};

}  // namespace

struct UserDefaults::Values {
  std::map<std::string, JSON> entries;
};

// A suite's file: the text waiting to be written, whether a write is queued
// or running, and whether the last write failed.
struct UserDefaults::Writer {
  Writer(fs::path path, Writes writes) : path(std::move(path)), writes(writes) {}

  // Writes `text` at once, or queues it behind the change (replacing a text
  // that is still waiting).
  static void write(const std::shared_ptr<Writer>& writer, std::string text) {
    // save() calls this with the suite's mutex held, so texts arrive here in the order of the
    // changes.
    if (writer->writes == Writes::through) {
      const bool written = writeSuite(writer->path, text);
      std::lock_guard lock(writer->mutex);
      writer->failed = !written;
      return;
    }
    std::lock_guard lock(writer->mutex);
    writer->waiting = std::move(text);
    // A busy drain looks at `waiting` again under this mutex before it stops, so it will pick up
    // the new text. With A being written, B and then C arriving leave only C to write.
    if (writer->busy) return;
    writer->busy = true;
    // Counted before the work is queued, so an exit that comes before the drain starts still waits
    // for it.
    PendingWrites::shared().begin();
    // The captured pointer keeps the Writer alive until the drain ends.
    DispatchQueue::global(DispatchQoS::utility).async([writer] { writer->drain(); });
  }

  // Writes the waiting texts until none is left.
  void drain() {
    // `written` is empty on the first pass and afterwards holds the result of the write just made,
    // which the next pass records under the lock.
    for (std::optional<bool> written;;) {
      std::string text;
      {
        std::lock_guard lock(mutex);
        if (written) failed = !*written;
        if (!waiting) {
          // Cleared in the same locked section that found nothing waiting and recorded the last
          // result, so wait() can't see an idle writer with an outdated `failed`, and a later
          // change starts a new drain.
          busy = false;
          idle.notify_all();
          break;
        }
        text = std::move(*waiting);
        waiting.reset();
      }
      // Written without the lock, so that changes can replace the waiting text meanwhile.
      written = writeSuite(path, text);
    }
    // Balances the one begin() made when this drain was queued, however many texts it wrote.
    PendingWrites::shared().end();
  }

  bool wait() {
    std::unique_lock lock(mutex);
    // A Writer that writes through never becomes busy, so this returns at once with the last
    // write's result.
    idle.wait(lock, [this] { return !busy; });
    return !failed;
  }

  const fs::path path;
  const Writes writes;
  std::mutex mutex;
  std::condition_variable idle;
  std::optional<std::string> waiting;
  bool busy = false;
  bool failed = false;
};

UserDefaults::UserDefaults(std::string suiteName, fs::path path, Writes writes)
    : suiteName_(std::move(suiteName)),
      path_(std::move(path)),
      values_(std::make_unique<Values>()) {
  // Without a path there is no Writer, which makes save() do nothing and synchronize() return
  // true.
  if (!path_.empty()) writer_ = std::make_shared<Writer>(path_, writes);
  load();
}

UserDefaults::~UserDefaults() {
  synchronize();
}

bool UserDefaults::synchronize() {
  return !writer_ || writer_->wait();
}

std::shared_ptr<UserDefaults> UserDefaults::inMemory(std::string suiteName) {
  return std::make_shared<UserDefaults>(std::move(suiteName), fs::path());
}

std::shared_ptr<UserDefaults> UserDefaults::standard() {
  return withSuiteName(
      Bundle::main()->bundleIdentifier().value_or(FileManager::applicationFolderName()));
}

std::shared_ptr<UserDefaults> UserDefaults::withSuiteName(std::string_view suiteName) {
  if (!isValidSuiteName(suiteName)) return nullptr;
  fs::path path;
  try {
    path = FileManager::applicationDataDirectory() / (std::string(suiteName) + ".json");
  } catch (const fs::filesystem_error& error) {
    std::cerr << "UserDefaults: " << error.what() << "\n";
    return nullptr;
  }
  // One object per file, so that every handle sees every write at once.
  static std::mutex registryMutex;
  // Weak pointers, so that the registry does not itself keep a suite alive.
  static std::map<fs::path, std::weak_ptr<UserDefaults>> registry;
  std::lock_guard lock(registryMutex);
  if (auto existing = registry[path].lock()) return existing;
  // Created and loaded while the registry is locked, so two threads asking for one suite can't
  // make two objects for its file.
  auto defaults = std::make_shared<UserDefaults>(std::string(suiteName), path, Writes::behind);
  registry[path] = defaults;
  return defaults;
}

void UserDefaults::load() {
  if (path_.empty()) return;
  const std::optional<std::string> text = FileManager::readString(path_);
  if (!text) return;  // a suite never written
  try {
    JSON stored = JSONDecoder::parse(*text);
    // Thrown into the handler below, so valid JSON of another kind, such as a list, is treated
    // like text that does not parse.
    if (!stored.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    for (auto& [key, value] : stored.items()) values_->entries[key] = value;
  } catch (const std::exception& error) {
    // Keep the unreadable file for inspection; the suite starts empty.
    fs::path kept = path_;
    kept += ".corrupt";
    std::error_code renameError;
    fs::rename(path_, kept, renameError);
    std::cerr << "UserDefaults: " << path_.string() << " is unreadable (" << error.what()
              << "); kept as " << kept.string() << ", starting empty\n";
    values_->entries.clear();
  }
}

// Called with mutex_ held, since it goes through every entry.
void UserDefaults::save() {
  if (!writer_) return;
  JSON stored = JSON::object();
  for (const auto& [key, value] : values_->entries) stored[key] = value;
  // Invalid UTF-8 in a text is written as the replacement character; by default dump would throw.
  // The value in memory keeps its bytes.
  Writer::write(writer_, stored.dump(2, ' ', false, JSON::error_handler_t::replace));
}

std::optional<JSON> UserDefaults::object(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_->entries.find(std::string(key));
  if (it == values_->entries.end()) return std::nullopt;
  // Returns a copy, so the typed reads built on this method convert it without holding the lock.
  return it->second;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
  auto value = object(key);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // The number's JSON form: 3 gives "3" and 1.5 gives "1.5". A Boolean gives none.
  if (value->is_number()) return value->dump();
  return std::nullopt;
}

bool UserDefaults::boolValue(std::string_view key) const {
  auto value = object(key);
  if (!value) return false;
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    // Other texts count by their number: "2" is true, while "0" and "Yes" are false.
    return text == "YES" || text == "yes" || text == "true" || numberOf(*value).value_or(0) != 0;
  }
  return numberOf(*value).value_or(0) != 0;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
  auto value = object(key);
  if (!value) return 0;
  auto number = numberOf(*value);
  // Converting a double outside the integer's range is undefined; the bound lies just below the
  // largest 64-bit value, about 9.22e18. Within it the fraction is dropped: 2.9 gives 2.
  if (!number || !std::isfinite(*number) || std::fabs(*number) > 9.2e18) return 0;
  return static_cast<std::int64_t>(*number);
}

double UserDefaults::doubleValue(std::string_view key) const {
  auto value = object(key);
  return value ? numberOf(*value).value_or(0) : 0;
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
  auto value = object(key);
  if (!value || !value->is_string()) return std::nullopt;
  return Data::fromBase64(value->get<std::string>());
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
  auto value = object(key);
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& element : *value) {
    // One element that is not a text makes the whole list unreadable; no partial list is returned.
    if (!element.is_string()) return std::nullopt;
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

std::map<std::string, JSON> UserDefaults::dictionaryRepresentation() const {
  std::lock_guard lock(mutex_);
  return values_->entries;
}

void UserDefaults::set(const JSON& value, std::string_view key) {
  std::lock_guard lock(mutex_);
  if (value.is_null()) {
    values_->entries.erase(std::string(key));
  } else {
    values_->entries[std::string(key)] = value;
  }
  // Saved before the lock is released, so that an older state can't be queued after a newer one.
  save();
}

// The typed overloads take no lock themselves: the JSON overload locks mutex_, which is not
// recursive.
void UserDefaults::set(std::string_view value, std::string_view key) {
  set(JSON(std::string(value)), key);
}
void UserDefaults::set(bool value, std::string_view key) {
  set(JSON(value), key);
}
void UserDefaults::set(std::int64_t value, std::string_view key) {
  set(JSON(value), key);
}
void UserDefaults::set(int value, std::string_view key) {
  set(JSON(value), key);
}
void UserDefaults::set(double value, std::string_view key) {
  set(JSON(value), key);
}

void UserDefaults::set(const Data& value, std::string_view key) {
  set(JSON(value.base64EncodedString()), key);
}

void UserDefaults::removeObject(std::string_view key) {
  std::lock_guard lock(mutex_);
  // Removing a missing key changes nothing, so it causes no write.
  if (values_->entries.erase(std::string(key)) > 0) save();
}

void UserDefaults::removePersistentDomain() {
  std::lock_guard lock(mutex_);
  values_->entries.clear();
  // The file stays and will hold an empty object.
  save();
}
