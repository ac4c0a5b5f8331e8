#pragma once

#include <compare>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// The rows of a list, read as a vector is read, that copies share. A copy
// costs a shared count, not a copy of each row: a list state that adds a
// page to the rows of the one before holds the same rows and the page.
//
// The rows live in one store that every copy made from them shares; each
// copy sees the first `size()` rows of it, and those rows never change
// while anyone holds them. Adding rows to a copy that sees the whole store
// puts them at the store's end, where no other copy looks; adding to a copy
// that sees less (another copy has added past it) first copies its rows
// into a store of its own. So a change to one copy is never seen by
// another. The store keeps its rows in place as it grows: a row read from
// one copy stays valid while rows are added to another, and iterators hold
// a position, not an address. Like the list states that hold them, rows are
// used from one thread at a time.
template <class Record>
class SharedRows {
  using Store = std::deque<Record>;

 public:
  using value_type = Record;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using const_reference = const Record&;
  using reference = const Record&;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using pointer = const Record*;
    using reference = const Record&;

    const_iterator() = default;
    const_iterator(const Store* store, std::size_t index) : store_(store), index_(index) {}

    reference operator*() const { return (*store_)[index_]; }
    pointer operator->() const { return &(*store_)[index_]; }
    reference operator[](difference_type n) const {
      return (*store_)[static_cast<std::size_t>(static_cast<difference_type>(index_) + n)];
    }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      auto before = *this;
      ++index_;
      return before;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    const_iterator operator--(int) {
      auto before = *this;
      --index_;
      return before;
    }
    const_iterator& operator+=(difference_type n) {
      index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.index_ <=> b.index_;
    }

   private:
    const Store* store_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;

  SharedRows() = default;
  SharedRows(std::initializer_list<Record> rows) { append(rows.begin(), rows.end()); }
  // NOLINTNEXTLINE(google-explicit-constructor): the rows a page brings
  SharedRows(std::vector<Record> rows) {
    append(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  const Record& operator[](std::size_t index) const { return (*store_)[index]; }
  const Record& at(std::size_t index) const {
    if (index >= count_) throw std::out_of_range("SharedRows::at");
    return (*store_)[index];
  }
  const Record& front() const { return (*store_)[0]; }
  const Record& back() const { return (*store_)[count_ - 1]; }

  const_iterator begin() const { return {store_.get(), 0}; }
  const_iterator end() const { return {store_.get(), count_}; }

  // The rows as a vector of their own.
  std::vector<Record> vector() const { return {begin(), end()}; }

  void push_back(Record row) {
    ownEnd().push_back(std::move(row));
    ++count_;
  }
  // Adds the rows of [first, last) after these.
  template <class Iterator>
  void append(Iterator first, Iterator last) {
    if (first == last) return;
    Store& store = ownEnd();
    const std::size_t before = store.size();
    store.insert(store.end(), first, last);
    count_ += store.size() - before;
  }

  // Whether both copies see the very same rows of one store (equal rows
  // without comparing them).
  bool sharesRowsWith(const SharedRows& other) const {
    return count_ == other.count_ && (count_ == 0 || store_ == other.store_);
  }

  friend bool operator==(const SharedRows& a, const SharedRows& b) {
    if (a.sharesRowsWith(b)) return true;
    if (a.count_ != b.count_) return false;
    for (std::size_t row = 0; row < a.count_; ++row) {
      if (!((*a.store_)[row] == (*b.store_)[row])) return false;
    }
    return true;
  }

 private:
  // The store with these rows at its end, to add to: the shared one when
  // nothing follows them there, else a new one with a copy of them.
  Store& ownEnd() {
    if (!store_ || store_->size() != count_) {
      auto own = std::make_shared<Store>(begin(), end());
      store_ = std::move(own);
    }
    return *store_;
  }

  std::shared_ptr<Store> store_;
  std::size_t count_ = 0;
};
