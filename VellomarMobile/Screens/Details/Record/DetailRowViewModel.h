#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace DetailRowViewModelDetail {
template <class Field>
struct MemberOf;
template <class Record>
struct MemberOf<std::string Record::*> {
  using type = Record;
};
}  // namespace DetailRowViewModelDetail

// What the rows of a candidate's lists share: a row is identified and compared by its
// record's id alone (the row's text takes no part), and a record makes a new row of its
// kind from its id and its text. `Row` is the row struct itself, an aggregate of this and
// its text (`Row{id, text}`); `text` is the text field of the record it is made from.
template <class Row, auto text>
class DetailRowViewModel {
 public:
  using Record = typename DetailRowViewModelDetail::MemberOf<decltype(text)>::type;

  // Leaves the id as given; it starts a row's braced list.
  DetailRowViewModel(std::int64_t id) : id(id) {}  // NOLINT(google-explicit-constructor)

  const std::int64_t id;

  friend bool operator==(const Row& a, const Row& b) { return a.id == b.id; }

  // A new row of the record, each call. Each row's header declares it at namespace scope
  // too, so that a call finds it from the record alone.
  friend std::shared_ptr<Row> viewModel(const Record& record) {
    return std::make_shared<Row>(Row{record.id, record.*text});
  }
};
