#include "Platform/DeclarativeUI/LazyStacks.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "Platform/DeclarativeUI/Graph/StackLayout.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

namespace declarative {

namespace {

// A column of a grid as laid out: its width, the space after it and how
// cells sit in it.
struct Column {
  CGFloat width = 0;
  CGFloat spacing = kDefaultSpacing;
  Alignment alignment;
};

std::vector<Column> layoutColumns(const std::vector<GridItem>& items, CGFloat width) {
  // Fixed items take their size; the rest is shared by the flexible and
  // adaptive items, the least flexible first.
  CGFloat remaining = width;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i + 1 < items.size()) remaining -= items[i].spacing.value_or(kDefaultSpacing);
    if (items[i].kind == GridItem::Kind::fixed) remaining -= items[i].minimum;
  }
  std::vector<std::size_t> flexible;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != GridItem::Kind::fixed) flexible.push_back(i);
  }
  std::stable_sort(flexible.begin(), flexible.end(), [&](std::size_t a, std::size_t b) {
    return items[a].maximum - items[a].minimum < items[b].maximum - items[b].minimum;
  });
  std::vector<CGFloat> shares(items.size());
  std::size_t left = flexible.size();
  for (const std::size_t i : flexible) {
    const CGFloat offer = std::max<CGFloat>(0, remaining / static_cast<CGFloat>(left));
    shares[i] = std::clamp(offer, items[i].minimum, std::max(items[i].minimum, items[i].maximum));
    remaining -= shares[i];
    --left;
  }
  std::vector<Column> columns;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const GridItem& item = items[i];
    const CGFloat spacing = item.spacing.value_or(kDefaultSpacing);
    const Alignment alignment = item.alignment.value_or(Alignment::center());
    switch (item.kind) {
      case GridItem::Kind::fixed:
        columns.push_back({item.minimum, spacing, alignment});
        break;
      case GridItem::Kind::flexible:
        columns.push_back({shares[i], spacing, alignment});
        break;
      case GridItem::Kind::adaptive: {
        const CGFloat share = std::max(shares[i], item.minimum);
        const int count =
            std::max(1, static_cast<int>(std::floor((share + spacing) / (item.minimum + spacing))));
        const CGFloat columnWidth =
            std::min(item.maximum, (share - spacing * static_cast<CGFloat>(count - 1)) / count);
        for (int c = 0; c < count; ++c) columns.push_back({columnWidth, spacing, alignment});
        break;
      }
    }
  }
  return columns;
}

// A lazily built list of children: all elements are known, nodes exist only
// for the ones built so far.
class LazyContainerNode : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  virtual std::vector<Element> containerElements() const = 0;

  void evaluate() override {
    elements_ = containerElements();
    std::unordered_map<std::string, std::shared_ptr<ViewNode>> kept;
    for (const Element& element : elements_) {
      if (const auto it = built_.find(element.key); it != built_.end()) {
        kept[element.key] = updateChild(it->second, element.description, rowContext(), element.key);
      }
    }
    built_ = std::move(kept);
    syncChildren();
  }

  EvalContext rowContext() const {
    EvalContext context = this->context();
    context.stackAxis.reset();
    return context;
  }

  ViewNode* nodeAt(std::size_t index) const {
    const auto it = built_.find(elements_[index].key);
    return it == built_.end() ? nullptr : it->second.get();
  }

  ViewNode& build(std::size_t index) {
    if (ViewNode* node = nodeAt(index)) return *node;
    EvalContext context = rowContext();
    context.transaction = graph_.passTransaction();
    const Element& element = elements_[index];
    auto node = updateChild(nullptr, element.description, context, element.key);
    built_[element.key] = node;
    syncChildren();
    return *node;
  }

  // The part of this node's space in view.
  CGRect visibleRect() const {
    if (const ViewNode* root = coordinateRoot()) {
      if (auto visible = root->visibleContentRect()) return *visible;
    }
    return graph_.hasLaidOut() ? CGRect{{0, 0}, graph_.size()} : frame_;
  }

  std::vector<Element> elements_;

 private:
  void syncChildren() {
    std::vector<std::shared_ptr<ViewNode>> ordered;
    for (const Element& element : elements_) {
      if (const auto it = built_.find(element.key); it != built_.end())
        ordered.push_back(it->second);
    }
    setChildren(std::move(ordered));
  }

  std::unordered_map<std::string, std::shared_ptr<ViewNode>> built_;
};

// Rows of cells, each row as high as its highest cell; rows in view are
// built when placed.
class LazyRowsNode : public LazyContainerNode {
 public:
  using LazyContainerNode::LazyContainerNode;

 protected:
  // The columns for a width (one for a stack).
  virtual std::vector<Column> columnsFor(std::optional<CGFloat> width) = 0;
  virtual CGFloat rowSpacing() const = 0;
  virtual HorizontalAlignment rowAlignment() const = 0;

  std::size_t rowCount(std::size_t columns) const {
    return columns == 0 ? 0 : (elements_.size() + columns - 1) / columns;
  }

  // The height of a row, or none when none of its cells is built.
  std::optional<CGFloat> rowHeight(std::size_t row, const std::vector<Column>& columns,
                                   std::optional<CGFloat> width) {
    std::optional<CGFloat> height;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::size_t index = row * columns.size() + c;
      if (index >= elements_.size()) break;
      if (ViewNode* node = nodeAt(index)) {
        const std::optional<CGFloat> cellWidth = columns.size() == 1 ? width : columns[c].width;
        height = std::max(height.value_or(0), node->sizeThatFits({cellWidth, std::nullopt}).height);
      }
    }
    return height;
  }

  // Heights of all rows, estimated by the average of the built ones.
  std::vector<CGFloat> rowHeights(const std::vector<Column>& columns,
                                  std::optional<CGFloat> width) {
    const std::size_t rows = rowCount(columns.size());
    std::vector<std::optional<CGFloat>> known(rows);
    CGFloat sum = 0;
    int count = 0;
    for (std::size_t r = 0; r < rows; ++r) {
      known[r] = rowHeight(r, columns, width);
      if (known[r]) {
        sum += *known[r];
        ++count;
      }
    }
    const CGFloat estimate = count > 0 ? sum / count : 0;
    std::vector<CGFloat> heights(rows);
    for (std::size_t r = 0; r < rows; ++r) heights[r] = known[r].value_or(estimate);
    return heights;
  }

  CGFloat totalHeight(const std::vector<CGFloat>& heights) const {
    if (heights.empty()) return 0;
    return std::accumulate(heights.begin(), heights.end(), 0.0) +
           rowSpacing() * static_cast<CGFloat>(heights.size() - 1);
  }

  CGFloat contentWidth(const std::vector<Column>& columns, std::optional<CGFloat> width) {
    if (columns.size() == 1) {
      if (width) return *width;
      CGFloat widest = 0;
      for (const auto& child : children()) {
        widest = std::max(widest, child->sizeThatFits(ProposedViewSize::unspecified()).width);
      }
      return widest;
    }
    CGFloat total = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      total += columns[c].width + (c + 1 < columns.size() ? columns[c].spacing : 0);
    }
    return total;
  }

  CGSize computeSize(const ProposedViewSize& proposal) override {
    const std::optional<CGFloat> width =
        proposal.width && isFinite(*proposal.width) ? proposal.width : std::nullopt;
    const auto columns = columnsFor(width);
    return {contentWidth(columns, width), totalHeight(rowHeights(columns, width))};
  }

  void placeChildren() override {
    const std::optional<CGFloat> width = frame_.size.width;
    const auto columns = columnsFor(width);
    const std::size_t rows = rowCount(columns.size());
    const CGRect visible = visibleRect();
    std::vector<CGFloat> heights = rowHeights(columns, width);
    CGFloat y = frame_.minY();
    const CGFloat gridWidth = contentWidth(columns, width);
    const CGFloat gridX = Alignment{rowAlignment()}.place({gridWidth, 0}, frame_).x;
    for (std::size_t r = 0; r < rows; ++r) {
      const bool inView = y <= visible.maxY() && y + heights[r] >= visible.minY();
      if (inView) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
          const std::size_t index = r * columns.size() + c;
          if (index < elements_.size()) build(index);
        }
        heights[r] = rowHeight(r, columns, width).value_or(0);
      }
      CGFloat x = gridX;
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::size_t index = r * columns.size() + c;
        if (index >= elements_.size()) break;
        const CGFloat cellWidth = columns.size() == 1 ? gridWidth : columns[c].width;
        if (ViewNode* node = nodeAt(index)) {
          const CGSize size = node->sizeThatFits({cellWidth, std::nullopt});
          const CGRect cell{x, y, cellWidth, heights[r]};
          const Alignment alignment = columns.size() == 1
                                          ? Alignment{rowAlignment(), VerticalAlignment::top}
                                          : columns[c].alignment;
          node->place({alignment.place(size, cell), size});
        }
        x += cellWidth + columns[c].spacing;
      }
      y += heights[r] + rowSpacing();
    }
    // Rows built here may differ from the estimate: lay out again with them.
    if (std::abs(totalHeight(heights) - frame_.size.height) > 0.5) graph_.setNeedsLayout();
  }
};

class LazyVStackDescription final : public ViewDescription {
 public:
  LazyVStackDescription(LazyVStackOptions options, std::vector<AnyView> children)
      : options_(options), children_(std::move(children)) {}
  std::string kindName() const override { return "LazyVStack"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const LazyVStackOptions& options() const { return options_; }
  const std::vector<AnyView>& children() const { return children_; }

 private:
  LazyVStackOptions options_;
  std::vector<AnyView> children_;
};

class LazyVStackNode final : public LazyRowsNode {
 public:
  using LazyRowsNode::LazyRowsNode;

 protected:
  const LazyVStackDescription& desc() const {
    return static_cast<const LazyVStackDescription&>(*description());
  }
  std::vector<Element> containerElements() const override { return elementsOf(desc().children()); }
  std::vector<Column> columnsFor(std::optional<CGFloat> width) override {
    return {Column{width.value_or(0), 0, {}}};
  }
  CGFloat rowSpacing() const override { return desc().options().spacing.value_or(kDefaultSpacing); }
  HorizontalAlignment rowAlignment() const override { return desc().options().alignment; }
};

std::shared_ptr<ViewNode> LazyVStackDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<LazyVStackNode>(graph);
}

class LazyVGridDescription final : public ViewDescription {
 public:
  LazyVGridDescription(std::vector<GridItem> columns, LazyVGridOptions options,
                       std::vector<AnyView> children)
      : columns_(std::move(columns)), options_(options), children_(std::move(children)) {}
  std::string kindName() const override { return "LazyVGrid"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::vector<GridItem>& columns() const { return columns_; }
  const LazyVGridOptions& options() const { return options_; }
  const std::vector<AnyView>& children() const { return children_; }

 private:
  std::vector<GridItem> columns_;
  LazyVGridOptions options_;
  std::vector<AnyView> children_;
};

class LazyVGridNode final : public LazyRowsNode {
 public:
  using LazyRowsNode::LazyRowsNode;

 protected:
  const LazyVGridDescription& desc() const {
    return static_cast<const LazyVGridDescription&>(*description());
  }
  std::vector<Element> containerElements() const override { return elementsOf(desc().children()); }
  std::vector<Column> columnsFor(std::optional<CGFloat> width) override {
    // Without a width the flexible columns keep their minimum.
    CGFloat minimum = 0;
    for (const GridItem& item : desc().columns()) {
      minimum += item.minimum + item.spacing.value_or(kDefaultSpacing);
    }
    return layoutColumns(desc().columns(), width.value_or(minimum));
  }
  CGFloat rowSpacing() const override { return desc().options().spacing.value_or(kDefaultSpacing); }
  HorizontalAlignment rowAlignment() const override { return desc().options().alignment; }
};

std::shared_ptr<ViewNode> LazyVGridDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<LazyVGridNode>(graph);
}

}  // namespace

}  // namespace declarative

AnyView LazyVStack(std::vector<AnyView> children) {
  return LazyVStack(LazyVStackOptions{}, std::move(children));
}

AnyView LazyVStack(const LazyVStackOptions& options, std::vector<AnyView> children) {
  return AnyView(
      std::make_shared<const declarative::LazyVStackDescription>(options, std::move(children)));
}

AnyView LazyVGrid(std::vector<GridItem> columns, std::vector<AnyView> children) {
  return LazyVGrid(std::move(columns), LazyVGridOptions{}, std::move(children));
}

AnyView LazyVGrid(std::vector<GridItem> columns, const LazyVGridOptions& options,
                  std::vector<AnyView> children) {
  return AnyView(std::make_shared<const declarative::LazyVGridDescription>(
      std::move(columns), options, std::move(children)));
}
