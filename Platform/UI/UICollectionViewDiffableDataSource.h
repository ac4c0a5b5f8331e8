/*
 * Keeps the snapshot on show in `current_` and answers the collection view's questions about
 * counts and cells from it. Applying a new snapshot first makes sure this object is the view's
 * data source, then either compares old and new and sends the result as a batch update, or swaps
 * the snapshot and reloads. `current_` must change at the right moment: after the differences are
 * taken, and before the view asks for the new contents.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Lists/SnapshotDiff.h"
#include "Platform/UI/NSDiffableDataSourceSnapshot.h"
#include "Platform/UI/UICollectionView.h"

// A collection view's data source that shows snapshots: applying one works
// out the sections and items deleted, inserted and reloaded since the last
// and hands them to the collection view as one batch update (animated or
// not); or, with applySnapshotUsingReloadData, reloads everything. The first
// apply makes it the collection view's data source; its owner keeps it
// alive (the view holds it weakly).
template <class Section, class Item>
class UICollectionViewDiffableDataSource
    : public UICollectionViewDataSource,
      public std::enable_shared_from_this<UICollectionViewDiffableDataSource<Section, Item>> {
 public:
  using Snapshot = NSDiffableDataSourceSnapshot<Section, Item>;
  using CellProvider = std::function<std::shared_ptr<UICollectionViewCell>(
      UICollectionView&, const IndexPath&, const Item&)>;

  UICollectionViewDiffableDataSource(const std::shared_ptr<UICollectionView>& collectionView,
                                     CellProvider cellProvider)
      : collectionView_(collectionView), cellProvider_(std::move(cellProvider)) {}

  // Once the collection view is gone this does nothing: `current_` stays as it was and
  // `completion` is not called.
  void apply(const Snapshot& snapshot, bool animatingDifferences = true,
             std::function<void()> completion = nullptr) {
    const auto view = install();
    if (!view) return;
    // Taken while `current_` is still the old snapshot; inside the update block it is overwritten
    // and there would be nothing left to compare.
    const BatchUpdate update = difference(current_, snapshot);
    auto run = [&] {
      view->performBatchUpdates(
          [&] {
            // The view has read the counts of the snapshot shown so far.
            current_ = snapshot;
            view->deleteSections(update.deletedSections);
            view->insertSections(update.insertedSections);
            view->deleteItems(update.deletedRows);
            view->insertItems(update.insertedRows);
            view->reloadItems(update.reloadedRows);
          },
          [completion](bool) {
            if (completion) completion();
          });
    };
    if (animatingDifferences) {
      run();
    } else {
      UIView::performWithoutAnimation(run);
    }
  }

  // Shows the snapshot by reloading, without working out differences.
  void applySnapshotUsingReloadData(const Snapshot& snapshot,
                                    std::function<void()> completion = nullptr) {
    const auto view = install();
    if (!view) return;
    // Must come before the reload, since the view's questions about counts and cells are answered
    // from `current_`.
    current_ = snapshot;
    view->reloadData();
    if (completion) completion();
  }

  Snapshot snapshot() const { return current_; }

  // Gives none for a section or row outside the current snapshot, negative ones included. With
  // sections of 2 and 3 items, (1, 2) is the last item and (1, 3) gives none.
  std::optional<Item> itemIdentifier(const IndexPath& indexPath) const {
    const auto sections = current_.sectionIdentifiers();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections.size())) {
      return std::nullopt;
    }
    const auto items = current_.itemIdentifiers(sections[indexPath.section]);
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(items.size())) return std::nullopt;
    return items[indexPath.row];
  }
  // Searches section by section using `==` alone, so the cost grows with the number of items;
  // avoid calling it in a loop over a large snapshot.
  std::optional<IndexPath> indexPath(const Item& item) const {
    const auto sections = current_.sectionIdentifiers();
    for (std::size_t s = 0; s < sections.size(); ++s) {
      const auto items = current_.itemIdentifiers(sections[s]);
      const auto it = std::find(items.begin(), items.end(), item);
      if (it != items.end()) {
        return IndexPath{static_cast<int>(s), static_cast<int>(it - items.begin())};
      }
    }
    return std::nullopt;
  }

  int numberOfSections(UICollectionView&) override { return current_.numberOfSections(); }
  int numberOfItemsInSection(UICollectionView&, int section) override {
    const auto sections = current_.sectionIdentifiers();
    return section < static_cast<int>(sections.size()) ? current_.numberOfItems(sections[section])
                                                       : 0;
  }
  std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                      const IndexPath& ip) override {
    const auto item = itemIdentifier(ip);
    // The provider is not called for an index path outside the snapshot, so it can rely on getting
    // a real item; the view gets a null cell instead.
    return item && cellProvider_ ? cellProvider_(view, ip, *item) : nullptr;
  }

 private:
  // Returns the view locked, which keeps it alive for the rest of the caller's work, or null if it
  // is gone. `weak_from_this()` is empty unless a `shared_ptr` owns this object, so it has to be
  // created through one.
  std::shared_ptr<UICollectionView> install() {
    auto view = collectionView_.lock();
    if (view && view->dataSource().lock().get() != this)
      view->setDataSource(this->weak_from_this());
    return view;
  }

  // Numbers the sections and items of both snapshots by equality.
  static BatchUpdate difference(const Snapshot& before, const Snapshot& after) {
    // These tables are shared by both snapshots, so equal values get the same number in each.
    // Items A, B before and B, C after become {0, 1} and {1, 2}: 0 has gone, 2 is new and 1
    // stayed. Only `==` is needed of the identifiers, at the price of a linear search per value.
    std::vector<Section> sectionIds;
    std::vector<Item> itemIds;
    auto numberOf = [](auto& ids, const auto& value) {
      const auto it = std::find(ids.begin(), ids.end(), value);
      if (it != ids.end()) return static_cast<int>(it - ids.begin());
      ids.push_back(value);
      return static_cast<int>(ids.size() - 1);
    };
    auto shape = [&](const Snapshot& snapshot) {
      SnapshotShape s;
      for (const auto& section : snapshot.sectionIdentifiers()) {
        s.sections.push_back(numberOf(sectionIds, section));
        std::vector<int> items;
        for (const auto& item : snapshot.itemIdentifiers(section)) {
          items.push_back(numberOf(itemIds, item));
        }
        s.items.push_back(std::move(items));
      }
      return s;
    };
    const SnapshotShape old = shape(before);
    const SnapshotShape now = shape(after);
    std::vector<int> reloaded;
    for (const auto& item : after.reloadedItemIdentifiers()) {
      // Uses the same table, so a reloaded item carries the number it already has in the two
      // shapes.
      reloaded.push_back(numberOf(itemIds, item));
    }
    return snapshotDifference(old, now, reloaded);
  }

  std::weak_ptr<UICollectionView> collectionView_;
  CellProvider cellProvider_;
  Snapshot current_;
};
