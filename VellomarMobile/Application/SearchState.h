#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "VellomarMobile/Application/CollectionDifference.h"
#include "VellomarMobile/Application/SharedRows.h"

// The state of a paged, sectioned list: recent records to show, records
// found so far, nothing to show, or a search under way. A list view model
// keeps its current state as a published value and replaces it as a whole;
// every operation reads it or returns a new state. A state's records are
// SharedRows: copying a state, or adding a page to it, costs its sections
// and the page, not the records it holds, and never changes another state.
//
// Paging: a list asks the service for `limit` records at `offset` and adds
// each page with `append`; it asks for the next page, at `nextOffset()` with
// the same filter, only while `finishedLoading()` is false. The service's
// offsets, limits and totals are 32-bit: a page whose numbers go outside
// that range (`pagingFault`) ends the paging with the records it brought.
//
//   using State = SearchState<std::string, SearchRecord, std::string>;
//   State state = State::searching{};
//   state = state.append({.records = page.items, .filter = text, .offset = 0,
//                         .limit = 20, .total = page.total});
//
// `Value` keys a section, `Record` is the item of one row, `Filter` the query
// that found the records; all three compare with ==.
template <class Value, class Record, class Filter>
class SearchState {
 public:
  // One section of found records: its key (none for a section without one),
  // the records loaded so far, its title, a filter flag carried with it, and
  // the number of records the service holds for it, loaded or not, less
  // those the list has left out so far (`dropped`).
  struct SearchResultSection {
    std::optional<Value> value;
    SharedRows<Record> records{};
    std::string title{};
    bool hasFilter = false;
    std::int64_t total = 0;
    std::int64_t dropped = 0;

    friend bool operator==(const SearchResultSection&, const SearchResultSection&) = default;
  };

  // The found records in their sections, with the filter that found them
  // and the offset and page size of the page last added.
  struct SearchResult {
    std::vector<SearchResultSection> sections;
    Filter filter;
    std::int64_t offset = 0;
    std::int64_t limit = 0;

    // The records of all sections, in section order.
    std::vector<Record> records() const {
      std::vector<Record> all;
      for (const auto& section : sections) {
        all.insert(all.end(), section.records.begin(), section.records.end());
      }
      return all;
    }

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
  };

  // The four cases.
  struct recent {
    SharedRows<Record> records;
    friend bool operator==(const recent&, const recent&) = default;
  };
  struct found {
    SearchResult result;
    friend bool operator==(const found&, const found&) = default;
  };
  struct none {
    friend bool operator==(const none&, const none&) = default;
  };
  struct searching {
    friend bool operator==(const searching&, const searching&) = default;
  };

  // A page for a list of one section.
  struct Page {
    std::vector<Record> records;
    // Replace the first section's records instead of adding to them.
    bool isRefresh = false;
    std::string title{};
    bool hasFilter = false;
    Filter filter{};
    std::int64_t offset = 0;
    std::int64_t limit = 0;
    // The service's total.
    std::int64_t total = 0;
    // The page's records the list left out (of a kind it cannot show): the
    // total counts them, and those of the pages before, no more.
    std::int64_t dropped = 0;
  };

  // A page for a list of several sections.
  struct SectionedPage {
    std::vector<Record> records;
    // The page's sections in display order, with their keys and totals.
    std::vector<SearchResultSection> resultSections;
    Filter filter{};
    std::int64_t offset = 0;
    std::int64_t limit = 0;
  };

  // Where a record stands: its section and its row in that section.
  struct RecordPath {
    std::int64_t section = 0;
    std::int64_t row = 0;
    friend bool operator==(const RecordPath&, const RecordPath&) = default;
  };

  std::variant<recent, found, none, searching> value = none{};

  // The largest offset, limit or total the service means: a 32-bit signed
  // integer.
  static constexpr std::int64_t largestPagingNumber = std::numeric_limits<std::int32_t>::max();

  // Why a page's numbers cannot be paged on, for the error the list reports:
  // an offset, limit or total below 0 or above `largestPagingNumber`, or a
  // next page's offset above it. None when they can.
  static std::optional<std::string> pagingFault(std::int64_t offset, std::int64_t limit,
                                                std::int64_t total) {
    const auto inRange = [](std::int64_t number) {
      return number >= 0 && number <= largestPagingNumber;
    };
    if (!inRange(offset) || !inRange(limit) || !inRange(total) ||
        offset > largestPagingNumber - limit) {
      return "a page's offset " + std::to_string(offset) + ", limit " + std::to_string(limit) +
             " or total " + std::to_string(total) + " is outside the service's range";
    }
    return std::nullopt;
  }
  static std::optional<std::string> pagingFault(const Page& page) {
    return pagingFault(page.offset, page.limit, page.total);
  }
  // For several sections, the total is the sum of theirs, each in range.
  static std::optional<std::string> pagingFault(const SectionedPage& page) {
    std::int64_t total = 0;
    for (const auto& section : page.resultSections) {
      if (section.total < 0 || section.total > largestPagingNumber) {
        total = section.total;
        break;
      }
      total += section.total;
    }
    return pagingFault(page.offset, page.limit, total);
  }

  SearchState() = default;
  template <class Case>
  requires std::constructible_from<std::variant<recent, found, none, searching>, Case> SearchState(
      Case state)  // NOLINT(google-explicit-constructor): a case is a state
      : value(std::move(state)) {}

  // The records loaded: recent records, or those of all found sections.
  std::int64_t count() const {
    if (auto r = std::get_if<recent>(&value)) return size(r->records);
    if (auto f = std::get_if<found>(&value)) {
      std::int64_t sum = 0;
      for (const auto& section : f->result.sections) sum += size(section.records);
      return sum;
    }
    return 0;
  }

  // The records there are: the recent records, or the sum of the section
  // totals of a found result.
  std::int64_t total() const {
    if (auto r = std::get_if<recent>(&value)) return size(r->records);
    if (auto f = std::get_if<found>(&value)) {
      std::int64_t sum = 0;
      for (const auto& section : f->result.sections) sum += section.total;
      return sum;
    }
    return 0;
  }

  std::optional<Filter> filter() const {
    if (auto f = std::get_if<found>(&value)) return f->result.filter;
    return std::nullopt;
  }
  std::int64_t offset() const {
    auto f = std::get_if<found>(&value);
    return f ? f->result.offset : 0;
  }
  std::int64_t limit() const {
    auto f = std::get_if<found>(&value);
    return f ? f->result.limit : 0;
  }
  // Where the page after the last one added starts. While the paging goes
  // on (not `finishedLoading()`) the held page's numbers had no paging
  // fault, so this is within the service's range too.
  std::int64_t nextOffset() const { return offset() + limit(); }

  // The sections to show; recent records show as one section titled
  // "Searching" without a key.
  std::vector<SearchResultSection> sections() const {
    if (auto r = std::get_if<recent>(&value)) {
      return {SearchResultSection{std::nullopt, r->records, "Searching", false, size(r->records)}};
    }
    if (auto f = std::get_if<found>(&value)) return f->result.sections;
    return {};
  }

  std::vector<Record> results() const {
    if (auto r = std::get_if<recent>(&value)) return r->records.vector();
    if (auto f = std::get_if<found>(&value)) return f->result.records();
    return {};
  }

  // The first record, in section order, that `matches`; none without one.
  // Reads the records in place.
  template <class Predicate>
  std::optional<Record> firstRecord(Predicate matches) const {
    for (const auto* records : heldRecords()) {
      for (const auto& record : *records) {
        if (matches(record)) return record;
      }
    }
    return std::nullopt;
  }

  // True unless found records have a total above 0 (recent records count
  // as empty).
  bool isEmpty() const { return std::holds_alternative<found>(value) ? total() == 0 : true; }
  bool isSearching() const { return std::holds_alternative<searching>(value); }
  // Whether every record there is has been loaded, or the paging ended.
  bool finishedLoading() const {
    return std::holds_alternative<found>(value) ? count() >= total() : true;
  }

  // Never 0, so a list always has a first section.
  std::int64_t numberOfSections() const {
    if (auto f = std::get_if<found>(&value)) {
      return std::max<std::int64_t>(size(f->result.sections), 1);
    }
    return 1;
  }

  std::int64_t numberOfRecordsInSection(std::int64_t sectionIndex) const {
    if (auto r = std::get_if<recent>(&value)) return size(r->records);
    if (auto section = foundSection(sectionIndex)) return size(section->records);
    return 0;
  }

  std::int64_t totalRecordsInSection(std::int64_t sectionIndex) const {
    if (auto r = std::get_if<recent>(&value)) return size(r->records);
    if (auto section = foundSection(sectionIndex)) return section->total;
    return 0;
  }

  // The record at the row of the section (recent records ignore the
  // section); none where no record is loaded.
  std::optional<Record> recordInSection(std::int64_t sectionIndex, std::int64_t recordIndex) const {
    const SharedRows<Record>* records = nullptr;
    if (auto r = std::get_if<recent>(&value)) records = &r->records;
    if (auto section = foundSection(sectionIndex)) records = &section->records;
    if (!records || recordIndex < 0 || recordIndex >= size(*records)) return std::nullopt;
    return (*records)[static_cast<std::size_t>(recordIndex)];
  }

  // Where an equal record stands: the first equal row of the last section
  // that holds one.
  std::optional<RecordPath> indexPath(const Record& record) const {
    if (auto r = std::get_if<recent>(&value)) {
      if (auto row = firstRow(r->records, record)) return RecordPath{0, *row};
      return std::nullopt;
    }
    std::optional<RecordPath> path;
    if (auto f = std::get_if<found>(&value)) {
      for (std::size_t s = 0; s < f->result.sections.size(); ++s) {
        if (auto row = firstRow(f->result.sections[s].records, record)) {
          path = RecordPath{static_cast<std::int64_t>(s), *row};
        }
      }
    }
    return path;
  }

  // The header of a section: "<sectionTitle> (<total>)" for a found section
  // with records, "<recentsTitle> (<count>)" for recent records, the
  // searching title while searching, else empty.
  std::string titleText(std::int64_t sectionIndex, const std::string& sectionTitle,
                        const std::string& recentsTitle = "",
                        const std::string& searchingTitle = "") const {
    if (auto r = std::get_if<recent>(&value)) {
      if (r->records.empty()) return "";
      return recentsTitle + " (" + std::to_string(r->records.size()) + ")";
    }
    if (auto section = foundSection(sectionIndex)) {
      if (section->total <= 0) return "";
      return sectionTitle + " (" + std::to_string(section->total) + ")";
    }
    if (isSearching()) return searchingTitle;
    return "";
  }

  // The same case, and for found states the same filter: the list can then
  // animate from one to the other instead of reloading.
  bool isSameState(const SearchState& other) const {
    if (value.index() != other.value.index()) return false;
    if (auto f = std::get_if<found>(&value)) {
      return f->result.filter == std::get<found>(other.value).result.filter;
    }
    return true;
  }

  // The changes that turn the previous state's results into this state's.
  CollectionDifference<Record> transform(const SearchState& previous) const {
    return difference(previous.results(), results());
  }

  std::string debugDescription() const {
    if (std::holds_alternative<recent>(value)) {
      return "recent (" + std::to_string(count()) + ")";
    }
    if (auto f = std::get_if<found>(&value)) {
      return "found (" + std::to_string(count()) + ") \"" + describe(f->result.filter) + "\" " +
             std::to_string(f->result.offset) + " " + std::to_string(f->result.limit) + " " +
             std::to_string(total());
    }
    return isSearching() ? "searching" : "none";
  }

  // Adds a page to a list of one section: a found state whose first section
  // takes the page's records (after its own, or instead of them on a
  // refresh), title, filter flag and total. Other cases start from one empty
  // section (recent records are dropped). Records are not compared: a page
  // appended twice is held twice. A page with a paging fault keeps its
  // records and ends the paging: the total is then the records held.
  SearchState append(Page page) const {
    std::vector<SearchResultSection> sections;
    if (auto f = std::get_if<found>(&value)) sections = f->result.sections;
    if (sections.empty()) sections.push_back(SearchResultSection{std::nullopt});
    SearchResultSection& first = sections.front();
    if (page.isRefresh) {
      first.records = std::move(page.records);
      first.dropped = page.dropped;
    } else {
      first.records.append(std::make_move_iterator(page.records.begin()),
                           std::make_move_iterator(page.records.end()));
      first.dropped += page.dropped;
    }
    first.title = std::move(page.title);
    first.hasFilter = page.hasFilter;
    const std::int64_t held = size(first.records);
    first.total = pagingFault(page) ? held : std::max(held, page.total - first.dropped);
    return found{
        SearchResult{std::move(sections), std::move(page.filter), page.offset, page.limit}};
  }

  // Adds a page to a list of several sections, each record going to the
  // section whose index `sectionOf` gives. A later page (an offset above the
  // held one) adds to the held sections and keeps their totals; any other
  // page starts from the page's result sections. A missing section is added
  // with the key and total of the result section at its position. A page
  // with a paging fault in its offset, limit or the sum of its totals keeps
  // its records and ends the paging: each section's total is then the
  // records it holds.
  SearchState append(SectionedPage page,
                     const std::function<std::size_t(const Record&)>& sectionOf) const {
    std::vector<SearchResultSection> sections;
    auto f = std::get_if<found>(&value);
    if (f && f->result.offset < page.offset) {
      sections = f->result.sections;
    } else {
      sections = page.resultSections;
    }
    for (auto& record : page.records) {
      const std::size_t index = sectionOf(record);
      while (sections.size() <= index) {
        const std::size_t position = sections.size();
        SearchResultSection added{std::nullopt};
        if (position < page.resultSections.size()) {
          added.value = page.resultSections[position].value;
          added.total = page.resultSections[position].total;
        }
        sections.push_back(std::move(added));
      }
      sections[index].records.push_back(std::move(record));
    }
    if (pagingFault(page)) {
      for (auto& section : sections) section.total = size(section.records);
    }
    return found{
        SearchResult{std::move(sections), std::move(page.filter), page.offset, page.limit}};
  }

  friend bool operator==(const SearchState&, const SearchState&) = default;

 private:
  template <class Container>
  static std::int64_t size(const Container& container) {
    return static_cast<std::int64_t>(container.size());
  }

  const SearchResultSection* foundSection(std::int64_t sectionIndex) const {
    auto f = std::get_if<found>(&value);
    if (!f || sectionIndex < 0 || sectionIndex >= size(f->result.sections)) return nullptr;
    return &f->result.sections[static_cast<std::size_t>(sectionIndex)];
  }

  // The records of each case's sections, in order.
  std::vector<const SharedRows<Record>*> heldRecords() const {
    std::vector<const SharedRows<Record>*> held;
    if (auto r = std::get_if<recent>(&value)) held.push_back(&r->records);
    if (auto f = std::get_if<found>(&value)) {
      for (const auto& section : f->result.sections) held.push_back(&section.records);
    }
    return held;
  }

  static std::optional<std::int64_t> firstRow(const SharedRows<Record>& records,
                                              const Record& record) {
    for (std::size_t row = 0; row < records.size(); ++row) {
      if (records[row] == record) return static_cast<std::int64_t>(row);
    }
    return std::nullopt;
  }

  static std::string describe(const Filter& filter) {
    if constexpr (std::is_convertible_v<const Filter&, std::string_view>) {
      return std::string(std::string_view(filter));
    } else if constexpr (requires(std::ostream & stream) { stream << filter; }) {
      std::ostringstream stream;
      stream << filter;
      return stream.str();
    } else {
      return "";
    }
  }
};
