#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"

// What the records of the service must offer to be read as a skill tree:
// categories with subcategories with skills. The skill selection sets of the
// candidate detail query offer them as they are.
template <class Source>
concept SkillProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
};

template <class Source>
concept SkillSubcategoryProtocol = SkillProtocol<Source> && requires(const Source& source) {
  { *source.skills() } -> std::ranges::input_range;
  requires SkillProtocol<std::ranges::range_value_t<decltype(*source.skills())>>;
};

template <class Source>
concept SkillCategoryProtocol = SkillProtocol<Source> && requires(const Source& source) {
  { *source.subcategories() } -> std::ranges::input_range;
  requires SkillSubcategoryProtocol<std::ranges::range_value_t<decltype(*source.subcategories())>>;
};

// The order in which a tree built from the service lists subcategories and
// skills: by name, ignoring letter case (the Unicode default lower-case
// mapping), compared by code points after canonical composition, so no
// language's collation applies ("Zebra" before "Äpfel") and a letter with a
// combining accent sorts like the precomposed one. Equal names keep the
// service's order.
std::string skillSortKey(std::string_view name);

template <class Entry>
void sortSkillEntries(std::vector<Entry>& entries) {
  std::vector<std::pair<std::string, Entry>> keyed;
  keyed.reserve(entries.size());
  for (Entry& entry : entries) keyed.emplace_back(skillSortKey(entry.name), std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
  entries.clear();
  for (auto& [key, entry] : keyed) entries.push_back(std::move(entry));
}

// One skill. Coded as {"id", "name"}, both required.
struct Skill {
  std::int64_t id = 0;
  std::string name{};

  template <SkillProtocol Source>
  static Skill from(const Source& source) {
    return {source.id(), source.name()};
  }
  template <SkillProtocol Source>
  static std::optional<Skill> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Skill::id}, CodingKey{"name", &Skill::name}};
  }
};

// A group of skills within a category. Coded as {"id", "name", "skills"};
// "skills" is written only when present (an empty list as []) and read back
// as none when missing or null.
struct SkillSubcategory {
  std::int64_t id = 0;
  std::string name{};
  // None when the service sent no list; an empty list stays empty.
  std::optional<std::vector<Skill>> skills{};

  // The skills in skill order.
  template <SkillSubcategoryProtocol Source>
  static SkillSubcategory from(const Source& source) {
    SkillSubcategory subcategory{source.id(), source.name(), std::nullopt};
    if (const auto& skills = source.skills()) {
      subcategory.skills.emplace();
      for (const auto& skill : *skills) subcategory.skills->push_back(Skill::from(skill));
      sortSkillEntries(*subcategory.skills);
    }
    return subcategory;
  }
  template <SkillSubcategoryProtocol Source>
  static std::optional<SkillSubcategory> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &SkillSubcategory::id},
                      CodingKey{"name", &SkillSubcategory::name},
                      CodingKey{"skills", &SkillSubcategory::skills}};
  }
};

// A top-level skill category of a candidate. Coded as {"id", "name",
// "subcategories"}; "subcategories" is written only when present (an empty
// list as []) and read back as none when missing or null.
struct SkillCategory {
  std::int64_t id = 0;
  std::string name{};
  // None when the service sent no list; an empty list stays empty.
  std::optional<std::vector<SkillSubcategory>> subcategories{};

  // The subcategories in skill order, each with its skills in skill order.
  template <SkillCategoryProtocol Source>
  static SkillCategory from(const Source& source) {
    SkillCategory category{source.id(), source.name(), std::nullopt};
    if (const auto& subcategories = source.subcategories()) {
      category.subcategories.emplace();
      for (const auto& subcategory : *subcategories) {
        category.subcategories->push_back(SkillSubcategory::from(subcategory));
      }
      sortSkillEntries(*category.subcategories);
    }
    return category;
  }
  template <SkillCategoryProtocol Source>
  static std::optional<SkillCategory> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &SkillCategory::id}, CodingKey{"name", &SkillCategory::name},
                      CodingKey{"subcategories", &SkillCategory::subcategories}};
  }
};
