#pragma once

#include <memory>

#include "Platform/UI/UITableView.h"

class DetailPageDataSourceBase;

// A table that says whether it collapses a header with its scrolling; no
// table of the app does.
class DetailPageCollapsing {
 public:
  virtual ~DetailPageCollapsing() = default;
  virtual bool isCollapsing() const { return false; }
};

// The table of every list page: self-sizing rows (estimated 120 points) and
// section headers, no separators, a clear background, no scroll
// indicators, prefetching on, and dragging dismisses the keyboard. Cells
// that report a height change are measured again in one animated pass at
// the next layout (none runs while the user drags or the table
// decelerates: the request is dropped). Its footer view is sized to its
// content at the first layout in a window. A full reload starts from the
// content offset (0, top inset).
class DetailPageTableView : public UITableView, public DetailPageCollapsing {
  UI_TYPE_NAME(DetailPageTableView)

 public:
  explicit DetailPageTableView(const CGRect& frame = {}, Style style = Style::plain);

  // A list page's table in `style`, its rows estimated `estimatedRowHeight`
  // points high, with `source` as its delegate, data source and
  // prefetching data source.
  static std::shared_ptr<DetailPageTableView> over(
      const std::shared_ptr<DetailPageDataSourceBase>& source, Style style = Style::plain,
      CGFloat estimatedRowHeight = 120);

  // Asks for one re-measuring pass at the next layout.
  void setNeedsBatchUpdates();
  bool needsBatchUpdates() const { return needsBatchUpdates_; }
  // Sizes the footer view to its content at the table's width.
  void setFooterFrame();
  bool needsFooterUpdate() const { return needsFooterUpdate_; }

  void layoutSubviews() override;
  void reloadData() override;
  void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) override;

 private:
  bool needsBatchUpdates_ = false;
  bool needsFooterUpdate_ = true;
};

// Whether any table collapses (a DetailPageTableView may; others never).
bool collapsing(const UITableView& table);
// Asks a DetailPageTableView for a re-measuring pass; other tables ignore
// it.
void setNeedsUpdates(UITableView& table);
