#pragma once
// A map that enumerates its keys in the order they were first inserted. The bond tables are small (at
// most seventeen keys), so a vector with a linear look-up keeps the order and stays cheap.
#include <algorithm>
#include <utility>
#include <vector>

namespace fr {

template <class K, class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }

  auto find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  auto find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  // A new key goes to the end; an existing one keeps its place and takes the value.
  void insert_or_assign(const K& key, V value) {
    if (auto it = find(key); it != end()) {
      it->second = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }
  void erase(const K& key) {
    if (auto it = find(key); it != end()) entries_.erase(it);
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace fr
