#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"
#include "VellomarMobile/Models/Tasks/TaskAssignee.h"
#include "VellomarMobile/Models/User/User.h"

// What a record of the service must offer to be read as a user row. The
// item selection set of the users query offers it as it is; a `User` is
// read through its fields of the same names.
template <class Source>
concept UserItemProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.firstName() } -> std::convertible_to<std::string>;
  { source.lastName() } -> std::convertible_to<std::string>;
  { source.avatarUrl() } -> std::convertible_to<std::string>;
  { source.role() } -> std::convertible_to<std::string>;
  { source.city() } -> std::convertible_to<std::string>;
  { source.state() } -> std::convertible_to<std::string>;
  { source.country() } -> std::convertible_to<std::string>;
  { source.mobile() } -> std::convertible_to<std::string>;
  { source.phone() } -> std::convertible_to<std::string>;
  { source.mentionName() } -> std::convertible_to<std::string>;
};

// One user of the organisation as the assignee picker and the task editor
// show it. A person to `Formattable` (full name and initials of the first
// and last name), a place (city, state, country), and a job holder with
// neither title nor company.
//
// Coded with one key per field, in field order, all required.
struct UserItem {
  std::int64_t id = 0;
  std::string firstName{};
  std::string lastName{};
  std::string mentionName{};
  std::string mobile{};
  std::string phone{};
  // Empty for no avatar image.
  std::string avatarUrl{};
  std::string role{};
  std::string city{};
  std::string state{};
  std::string country{};

  template <UserItemProtocol Source>
  static UserItem from(const Source& source) {
    return {.id = source.id(),
            .firstName = source.firstName(),
            .lastName = source.lastName(),
            .mentionName = source.mentionName(),
            .mobile = source.mobile(),
            .phone = source.phone(),
            .avatarUrl = source.avatarUrl(),
            .role = source.role(),
            .city = source.city(),
            .state = source.state(),
            .country = source.country()};
  }
  // The signed-in user as a row of the users it may assign tasks to.
  static UserItem from(const User& user);

  // The row of the assignee picker: the full name, the initials, the
  // avatar, the role and the place ("London, Greater London, United
  // Kingdom", empty parts left out); no avatar style, no contact name, not
  // chosen, enabled.
  SelectableItem selectableItem() const;
  // The user as an assignee of a task: id, names and picture.
  TaskAssignee taskAssignee() const;

  const std::string& givenName() const { return firstName; }
  const std::string& familyName() const { return lastName; }
  std::string jobTitle() const { return {}; }
  std::string companyName() const { return {}; }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &UserItem::id},
                      CodingKey{"firstName", &UserItem::firstName},
                      CodingKey{"lastName", &UserItem::lastName},
                      CodingKey{"mentionName", &UserItem::mentionName},
                      CodingKey{"mobile", &UserItem::mobile},
                      CodingKey{"phone", &UserItem::phone},
                      CodingKey{"avatarUrl", &UserItem::avatarUrl},
                      CodingKey{"role", &UserItem::role},
                      CodingKey{"city", &UserItem::city},
                      CodingKey{"state", &UserItem::state},
                      CodingKey{"country", &UserItem::country}};
  }
};

// What a page of the service's users must offer to be read as a `UserList`.
// The page selection set of the users query offers it as it is.
template <class Source>
concept UserListProtocol = requires(const Source& source) {
  { source.items() } -> std::ranges::input_range;
  requires UserItemProtocol<std::ranges::range_value_t<decltype(source.items())>>;
  { source.offset() } -> std::convertible_to<std::int64_t>;
  { source.limit() } -> std::convertible_to<std::int64_t>;
  { source.total() } -> std::convertible_to<std::int64_t>;
};

// One page of the organisation's users, in the service's order, with the
// page's offset and limit and the number of users in all, as the service
// answered them.
struct UserList {
  std::vector<UserItem> items{};
  std::int64_t offset = 0;
  std::int64_t limit = 0;
  std::int64_t total = 0;

  template <UserListProtocol Source>
  static UserList from(const Source& source) {
    UserList list{.offset = source.offset(), .limit = source.limit(), .total = source.total()};
    for (const auto& item : source.items()) list.items.push_back(UserItem::from(item));
    return list;
  }
};
