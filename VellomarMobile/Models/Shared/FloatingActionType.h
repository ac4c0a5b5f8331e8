#pragma once

#include <string>
#include <variant>

// An entry of the floating action menu that a record screen opens from its
// round add button. Each kind of entry is a struct named after it:
//
//   FloatingActionType action{FloatingActionType::sendEmail{"Ada Lovelace", "ada@example.com"}};
//
// Two entries are equal when they are of the same kind with the same values.
struct FloatingActionType {
  // Write to the person; `email` is for the handler of the tapped entry.
  struct sendEmail {
    std::string name{};
    std::string email{};
    friend bool operator==(const sendEmail&, const sendEmail&) = default;
  };
  struct createTask {
    friend bool operator==(const createTask&, const createTask&) = default;
  };
  struct addDocument {
    friend bool operator==(const addDocument&, const addDocument&) = default;
  };

  std::variant<sendEmail, createTask, addDocument> value;

  // The entry's localised text; e-mail entries name the person.
  std::string text() const;
  // The platform symbol drawn beside the text.
  std::string icon() const;
  // Every entry can be tapped.
  bool isEnabled() const { return true; }

  friend bool operator==(const FloatingActionType&, const FloatingActionType&) = default;
};
