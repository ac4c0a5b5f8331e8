#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Controllers/SettingsController.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"

// Posted after a record is stored as recently viewed, with the record's kind
// as the notification's object.
inline const Notification::Name updateRecentRecordsNotification{"updateRecentRecords"};

// Remembers which candidates, contacts, companies and jobs the user opened
// last: one list per kind and one of all kinds together (as summaries), most
// recent first, at most `maxRecords` each. Every list is published, and every
// assignment to one, from any caller, is written to its settings key, so the
// lists survive restarts and go when another user signs in.
//
// `Kinds` describes the records:
//   RecordType                      the kinds: candidate, contact, company, job
//   Candidate, Contact, Company, Job the record key of each kind
//   Summary                         the summary of any kind, for the list of all
//   static std::int64_t entityId(const R&) and static entityType(const R&)
//                                   for each of the five record types: a
//                                   RecordType for the keys, any comparable
//                                   kind for the summaries
//   Two entries of one list are the same record when kind and id are equal.
//   static Summary searchItem(const Key&) for each key type
// Every record type must have a JSON form (Coding.h).
template <class Kinds>
class RecentRecordsController : public ObservableObject {
 public:
  using RecordType = typename Kinds::RecordType;
  using Candidate = typename Kinds::Candidate;
  using Contact = typename Kinds::Contact;
  using Company = typename Kinds::Company;
  using Job = typename Kinds::Job;
  using Summary = typename Kinds::Summary;
  // A record key of one kind.
  using Record = std::variant<Candidate, Contact, Company, Job>;

  // Loads the lists as the settings store holds them.
  explicit RecentRecordsController(
      std::shared_ptr<SettingsController> settingsController, std::int64_t maxRecords = 20,
      std::shared_ptr<NotificationCenter> notificationCenter = NotificationCenter::defaultCenter());
  virtual ~RecentRecordsController() { std::cout << "Kill RecentRecordsController" << std::endl; }

  RecentRecordsController(const RecentRecordsController&) = delete;
  RecentRecordsController& operator=(const RecentRecordsController&) = delete;

  Published<std::optional<std::vector<Candidate>>> candidates{this, std::nullopt};
  Published<std::optional<std::vector<Contact>>> contacts{this, std::nullopt};
  Published<std::optional<std::vector<Company>>> companies{this, std::nullopt};
  Published<std::optional<std::vector<Job>>> jobs{this, std::nullopt};
  Published<std::optional<std::vector<Summary>>> recentAll{this, std::nullopt};

  std::int64_t maxRecords() const { return maxRecords_; }
  const std::shared_ptr<SettingsController>& settingsController() const { return settings_; }

  // Reloads every list from the settings store (absent where it holds none
  // or an unreadable one, which removes that key).
  virtual void updateRecentRecords();

  // Puts the record at the front of its kind's list and its summary at the
  // front of the list of all, then posts `updateRecentRecordsNotification`.
  void storeRecentRecord(const Record& record);

  void addCandidate(const Candidate& record) { add(candidates, record); }
  void addContact(const Contact& record) { add(contacts, record); }
  void addCompany(const Company& record) { add(companies, record); }
  void addJob(const Job& record) { add(jobs, record); }
  void addRecentAll(const Summary& record) {
    recentAll = addNewRecentRecord(recentAll.get(), record);
  }

 private:
  template <class Key>
  void add(Published<std::optional<std::vector<Key>>>& list, const Key& record) {
    addRecentAll(Kinds::searchItem(record));
    list = addNewRecentRecord(list.get(), record);
  }

  // The list with the record in front: an entry of the same kind and id
  // goes, and the list is cut to `maxRecords`.
  template <class R>
  std::vector<R> addNewRecentRecord(const std::optional<std::vector<R>>& list,
                                    const R& record) const {
    std::vector<R> records = list.value_or(std::vector<R>{});
    auto same = std::find_if(records.begin(), records.end(), [&](const R& other) {
      return Kinds::entityId(other) == Kinds::entityId(record) &&
             Kinds::entityType(other) == Kinds::entityType(record);
    });
    if (same != records.end()) records.erase(same);
    records.insert(records.begin(), record);
    while (static_cast<std::int64_t>(records.size()) > maxRecords_) records.pop_back();
    return records;
  }

  template <class R>
  void writeBack(Published<std::optional<std::vector<R>>>& list, SettingsKey key) {
    writeBacks_.push_back(list.publisher().dropFirst().sink(
        [this, key](const std::optional<std::vector<R>>& records) {
          settings_->setList(records, key);
        }));
  }

  std::shared_ptr<SettingsController> settings_;
  std::int64_t maxRecords_;
  std::shared_ptr<NotificationCenter> notificationCenter_;
  std::vector<AnyCancellable> writeBacks_;
};

template <class Kinds>
RecentRecordsController<Kinds>::RecentRecordsController(
    std::shared_ptr<SettingsController> settingsController, std::int64_t maxRecords,
    std::shared_ptr<NotificationCenter> notificationCenter)
    : settings_(std::move(settingsController)),
      maxRecords_(std::max<std::int64_t>(maxRecords, 0)),
      notificationCenter_(std::move(notificationCenter)) {
  writeBack(candidates, SettingsKey::recentCandidates);
  writeBack(contacts, SettingsKey::recentContacts);
  writeBack(companies, SettingsKey::recentCompanies);
  writeBack(jobs, SettingsKey::recentJobs);
  writeBack(recentAll, SettingsKey::recentAll);
  updateRecentRecords();
}

template <class Kinds>
void RecentRecordsController<Kinds>::updateRecentRecords() {
  candidates = settings_->list<Candidate>(SettingsKey::recentCandidates);
  contacts = settings_->list<Contact>(SettingsKey::recentContacts);
  companies = settings_->list<Company>(SettingsKey::recentCompanies);
  jobs = settings_->list<Job>(SettingsKey::recentJobs);
  recentAll = settings_->list<Summary>(SettingsKey::recentAll);
}

template <class Kinds>
void RecentRecordsController<Kinds>::storeRecentRecord(const Record& record) {
  RecordType kind = std::visit([](const auto& key) { return Kinds::entityType(key); }, record);
  std::visit(
      [this](const auto& key) {
        using Key = std::decay_t<decltype(key)>;
        if constexpr (std::is_same_v<Key, Candidate>) {
          addCandidate(key);
        } else if constexpr (std::is_same_v<Key, Contact>) {
          addContact(key);
        } else if constexpr (std::is_same_v<Key, Company>) {
          addCompany(key);
        } else {
          addJob(key);
        }
      },
      record);
  notificationCenter_->post(updateRecentRecordsNotification, std::any(kind));
}

// The app's recent records: the four record keys, and search records for
// the list of all kinds. A summary's kind is compared as the service named
// it, so entries of two kinds with the same id stay apart.
struct SearchRecordKinds {
  using RecordType = VellomarAPI::SearchRecordType;
  using Candidate = SearchCandidate;
  using Contact = SearchContact;
  using Company = SearchCompany;
  using Job = SearchJob;
  using Summary = SearchRecord;

  template <VellomarAPI::SearchRecordType Kind>
  static std::int64_t entityId(const SearchRecordKey<Kind>& key) {
    return key.id;
  }
  template <VellomarAPI::SearchRecordType Kind>
  static RecordType entityType(const SearchRecordKey<Kind>&) {
    return Kind;
  }
  static std::int64_t entityId(const SearchRecord& summary) { return summary.entityId; }
  static const GraphQLEnum<RecordType>& entityType(const SearchRecord& summary) {
    return summary.entityType;
  }
  template <VellomarAPI::SearchRecordType Kind>
  static SearchRecord searchItem(const SearchRecordKey<Kind>& key) {
    return key.searchItem();
  }
};

extern template class RecentRecordsController<SearchRecordKinds>;
using SearchRecentRecordsController = RecentRecordsController<SearchRecordKinds>;
