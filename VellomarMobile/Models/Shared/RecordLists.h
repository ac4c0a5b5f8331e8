#pragma once

#include <optional>
#include <vector>

// Lists of a service answer turned into lists of records.
namespace RecordLists {

// Each element of a list the service may leave out, through the record's
// `from`, in order; none stays none and an empty list stays empty.
template <class Record, class List>
std::optional<std::vector<Record>> mapEach(const List& list) {
  if (!list) return std::nullopt;
  std::vector<Record> records;
  records.reserve(list->size());
  for (const auto& element : *list) records.push_back(Record::from(element));
  return records;
}

}  // namespace RecordLists
