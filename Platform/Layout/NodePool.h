#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace cassowary {

// Nodes that an unordered map let go of, kept for its next entries: a pivot lets go of one
// symbol's column and makes another's, an addition after a removal does the same with the
// constraint's entry, and each would otherwise cost an allocation and a free. Internal to the
// solver.
template <class Map>
class NodePool {
 public:
  // The entry for `key`, and whether it is new; a new entry's value is whatever its node held
  // last, for the caller to set (a vector keeps its storage that way).
  std::pair<typename Map::iterator, bool> find(Map& map, const typename Map::key_type& key) {
    if (const auto found = map.find(key); found != map.end()) return {found, false};
    if (nodes_.empty()) return {map.try_emplace(key).first, true};
    typename Map::node_type node = std::move(nodes_.back());
    nodes_.pop_back();
    node.key() = key;
    return {map.insert(std::move(node)).position, true};
  }

  // Puts `key` with `value` in the map, which has no entry for it yet.
  template <class Value>
  void emplace(Map& map, const typename Map::key_type& key, Value&& value) {
    if (nodes_.empty()) {
      map.emplace(key, std::forward<Value>(value));
      return;
    }
    typename Map::node_type node = std::move(nodes_.back());
    nodes_.pop_back();
    node.key() = key;
    node.mapped() = std::forward<Value>(value);
    map.insert(std::move(node));
  }

  void erase(Map& map, typename Map::iterator entry) { keep(map.extract(entry)); }

  void keep(typename Map::node_type node) {
    if (node && nodes_.size() < kKept) nodes_.push_back(std::move(node));
  }

  void clear() { nodes_.clear(); }

 private:
  static constexpr std::size_t kKept = 64;
  std::vector<typename Map::node_type> nodes_;
};

}  // namespace cassowary
