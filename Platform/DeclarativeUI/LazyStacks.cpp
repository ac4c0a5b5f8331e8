#include "Platform/DeclarativeUI/LazyStacks.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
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
// for the ones near the part in view. Each element keeps the size it was
// measured at while its content stays as it was, also once its node has
// been let go.
class LazyContainerNode : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  // An element's node, when built, and its last measure.
  struct Slot {
    std::shared_ptr<ViewNode> node;
    // Measured at `width` while the node's content was as at `epoch`.
    std::optional<CGSize> size;
    std::optional<CGFloat> width;
    unsigned epoch = 0;
    // Where the node was last placed, with its content as at `placedEpoch`.
    CGRect placed = CGRect::null();
    unsigned placedEpoch = 0;
  };

  virtual std::vector<Element> containerElements() const = 0;

  void evaluate() override {
    std::vector<Element> elements = containerElements();
    // Built elements that show what they showed, in the same surroundings,
    // stay as they are: their views are not evaluated again, and so keep
    // their measures and places (a list that grows by a page leaves the
    // rows already built alone).
    const EvalContext context = rowContext();
    const bool sameSurroundings = surroundings_ &&
                                  context.environment.isIdentical(surroundings_->environment) &&
                                  context.stackAxis == surroundings_->stackAxis &&
                                  context.stackSpacing == surroundings_->stackSpacing &&
                                  context.stackAlignment == surroundings_->stackAlignment;
    surroundings_ = context;
    struct Previous {
      Slot slot;
      Element element;
    };
    std::unordered_map<std::string, Previous> previous;
    previous.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      std::string key = elements_[i].key;
      previous.emplace(std::move(key), Previous{std::move(slots_[i]), std::move(elements_[i])});
    }
    elements_ = std::move(elements);
    slots_.assign(elements_.size(), Slot{});
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      const auto it = previous.find(elements_[i].key);
      if (it == previous.end()) continue;
      slots_[i] = std::move(it->second.slot);
      if (!slots_[i].node) continue;
      if (sameSurroundings && elements_[i].showsSameContentAs(it->second.element)) {
        elements_[i].description = std::move(it->second.element.description);
        continue;
      }
      slots_[i].node = updateChild(slots_[i].node, descriptionAt(i), context, elements_[i].key);
    }
    syncChildren();
  }

  // How the elements stack, for the spacers and groups among them (none:
  // they are cells of a grid).
  virtual std::optional<StackLayout> rowStack() const { return std::nullopt; }

  EvalContext rowContext() const {
    EvalContext context = this->context();
    const std::optional<StackLayout> stack = rowStack();
    context.stackAxis = stack ? stack->axis : std::nullopt;
    context.stackSpacing = stack ? stack->spacing : std::nullopt;
    context.stackAlignment = stack ? stack->alignment : Alignment{};
    return context;
  }

  ViewNode* nodeAt(std::size_t index) const { return slots_[index].node.get(); }

  ViewNode& build(std::size_t index) {
    Slot& slot = slots_[index];
    if (slot.node) return *slot.node;
    EvalContext context = rowContext();
    context.transaction = graph_.passTransaction();
    slot.node = updateChild(nullptr, descriptionAt(index), context, elements_[index].key);
    slot.placed = CGRect::null();
    childrenChanged_ = true;
    return *slot.node;
  }

  // An element's description, made when it is first asked for while the
  // element is built.
  const std::shared_ptr<const ViewDescription>& descriptionAt(std::size_t index) {
    Element& element = elements_[index];
    if (!element.description && element.make) element.description = element.make();
    return element.description;
  }

  // Lets an element's node go, and a description made for it; its measure
  // stays.
  void release(std::size_t index) {
    if (!slots_[index].node) return;
    slots_[index].node.reset();
    if (elements_[index].make) elements_[index].description.reset();
    childrenChanged_ = true;
  }

  // The element's size at `width`: kept while its content and the width
  // stay, measured again otherwise; none for an element not built whose
  // measure is of another width.
  std::optional<CGSize> sizeAt(std::size_t index, std::optional<CGFloat> width) {
    Slot& slot = slots_[index];
    // An unbounded width (an ideal size) is asked of the built nodes alone
    // and not kept: the measures are those of the width laid out.
    if (!width) {
      if (!slot.node) return std::nullopt;
      return slot.node->sizeThatFits(ProposedViewSize::unspecified());
    }
    const bool kept = slot.size && slot.width == width;
    if (!slot.node) return kept ? slot.size : std::nullopt;
    if (kept && slot.node->contentStamp() <= slot.epoch) return slot.size;
    slot.size = slot.node->sizeThatFits({width, std::nullopt});
    slot.width = width;
    slot.epoch = graph_.contentEpoch();
    graph_.advanceContentEpoch();
    return slot.size;
  }

  // Places a built element's node, unless it already lies there with its
  // content as it was (its subtree's frames stand).
  void placeNode(std::size_t index, const CGRect& frame) {
    Slot& slot = slots_[index];
    if (!slot.node) return;
    if (slot.placed == frame && slot.node->contentStamp() <= slot.placedEpoch && coordinateRoot()) {
      return;
    }
    slot.node->place(frame);
    slot.placed = frame;
    slot.placedEpoch = graph_.contentEpoch();
    graph_.advanceContentEpoch();
  }

  // Keeps the children in element order after builds and releases.
  void syncChildrenIfChanged() {
    if (childrenChanged_) syncChildren();
  }

  // The part of this node's space in view.
  CGRect visibleRect() const {
    if (const ViewNode* root = coordinateRoot()) {
      if (auto visible = root->visibleContentRect()) return *visible;
    }
    return graph_.hasLaidOut() ? CGRect{{0, 0}, graph_.size()} : frame_;
  }

  // Moves the enclosing scroll view's content by `dy` so that what is in
  // view stays where it is on screen when rows above it changed height.
  void keepInView(CGFloat dy) {
    for (ViewNode* node = parent(); node; node = node->parent()) {
      if (node == coordinateRoot()) {
        node->shiftContent(dy);
        return;
      }
    }
  }

  std::vector<Element> elements_;
  std::vector<Slot> slots_;

 private:
  // What the elements were last evaluated in.
  std::optional<EvalContext> surroundings_;

  void syncChildren() {
    childrenChanged_ = false;
    std::vector<std::shared_ptr<ViewNode>> ordered;
    for (const Slot& slot : slots_) {
      if (slot.node) ordered.push_back(slot.node);
    }
    setChildren(std::move(ordered));
  }

  bool childrenChanged_ = false;
};

// Rows of cells, each row as high as its highest cell. Rows in view are
// built and measured when placed; rows never measured count with the
// average height of the measured ones; rows more than a screen away from
// the part in view are let go.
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

  std::optional<CGFloat> cellWidth(const std::vector<Column>& columns, std::size_t column,
                                   std::optional<CGFloat> width) const {
    return columns.size() == 1 ? width : std::optional<CGFloat>(columns[column].width);
  }

  // The height of a row, or none when none of its cells has a measure.
  std::optional<CGFloat> rowHeight(std::size_t row, const std::vector<Column>& columns,
                                   std::optional<CGFloat> width) {
    std::optional<CGFloat> height;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::size_t index = row * columns.size() + c;
      if (index >= elements_.size()) break;
      if (const auto size = sizeAt(index, cellWidth(columns, c, width))) {
        height = std::max(height.value_or(0), size->height);
      }
    }
    return height;
  }

  // Heights of all rows, those without a measure estimated by the average
  // of those with one. At a width laid out before, only the rows built
  // since are asked again: the others keep the measure they had.
  std::vector<CGFloat> rowHeights(const std::vector<Column>& columns,
                                  std::optional<CGFloat> width) {
    const std::size_t rows = rowCount(columns.size());
    // An ideal size's measures are not kept (see sizeAt).
    std::optional<KnownHeights> ideal;
    const bool kept = width && known_ && known_->width == *width &&
                      known_->columns == columns.size() && known_->heights.size() == rows;
    std::optional<KnownHeights>& entry = width ? known_ : ideal;
    if (!kept) entry = KnownHeights{width.value_or(0), columns.size(), {}, 0, 0};
    KnownHeights& known = *entry;
    bool changed = !kept;
    if (kept) {
      for (std::size_t index = 0; index < elements_.size(); ++index) {
        if (!nodeAt(index)) continue;
        const std::size_t r = index / columns.size();
        const std::optional<CGFloat> height = rowHeight(r, columns, width);
        if (height != known.heights[r]) {
          known.heights[r] = height;
          changed = true;
        }
      }
    } else {
      known.heights.resize(rows);
      for (std::size_t r = 0; r < rows; ++r) known.heights[r] = rowHeight(r, columns, width);
    }
    if (changed) {
      known.sum = 0;
      known.count = 0;
      for (const std::optional<CGFloat>& height : known.heights) {
        if (height) {
          known.sum += *height;
          ++known.count;
        }
      }
    }
    const CGFloat estimate = known.count > 0 ? known.sum / known.count : 0;
    std::vector<CGFloat> heights(rows);
    for (std::size_t r = 0; r < rows; ++r) heights[r] = known.heights[r].value_or(estimate);
    return heights;
  }

  // The rows' measures at one width, as `rowHeights` last found them.
  struct KnownHeights {
    CGFloat width = 0;
    std::size_t columns = 0;
    std::vector<std::optional<CGFloat>> heights;
    CGFloat sum = 0;
    int count = 0;
  };
  std::optional<KnownHeights> known_;

  void evaluate() override {
    // New elements: their measures are asked for again.
    known_.reset();
    LazyContainerNode::evaluate();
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
    // Asked again at the width it lies at, the stack builds the rows that
    // come into view where it lay, so that its height counts their
    // measures: placed there, it finds what it answered, and the pass
    // needs no other.
    if (width && width == placedWidth_) {
      std::vector<CGFloat> heights = rowHeights(columns, width);
      buildRowsInView(columns, width, heights, visibleRect());
    }
    return {contentWidth(columns, width), totalHeight(rowHeights(columns, width))};
  }

  // Builds the rows in `visible` with the stack's top where it lies, each
  // measured as it is built (`heights` takes the measure); which rows are
  // in view.
  std::vector<bool> buildRowsInView(const std::vector<Column>& columns,
                                    std::optional<CGFloat> width, std::vector<CGFloat>& heights,
                                    const CGRect& visible) {
    std::vector<bool> inView(heights.size());
    CGFloat y = frame_.minY();
    for (std::size_t r = 0; r < heights.size(); ++r) {
      inView[r] = y <= visible.maxY() && y + heights[r] >= visible.minY();
      if (inView[r]) {
        const std::size_t first = r * columns.size();
        const std::size_t last = std::min(first + columns.size(), elements_.size());
        for (std::size_t index = first; index < last; ++index) build(index);
        heights[r] = rowHeight(r, columns, width).value_or(0);
      }
      y += heights[r] + rowSpacing();
    }
    syncChildrenIfChanged();
    return inView;
  }

  // The first row in view stays where it was on screen when the rows above
  // it changed height (measured for the first time, or estimated anew):
  // the scroll view's offset moves with it. At the top nothing moves.
  void keepAnchorInView(const std::vector<CGFloat>& tops, const std::vector<CGFloat>& heights,
                        const CGRect& visible, std::size_t columns) {
    CGFloat shift = 0;
    if (anchor_ && visible.minY() > frame_.minY()) {
      std::size_t index = anchor_->index;
      if (index >= elements_.size() || elements_[index].key != anchor_->key) {
        index = elements_.size();
        for (std::size_t i = 0; i < elements_.size(); ++i) {
          if (elements_[i].key == anchor_->key) index = i;
        }
      }
      if (index < elements_.size()) {
        shift = tops[index / columns] - frame_.minY() - anchor_->offset;
        if (std::abs(shift) > 0.5) {
          keepInView(shift);
        } else {
          shift = 0;
        }
      }
    }
    anchor_.reset();
    for (std::size_t r = 0; r < tops.size(); ++r) {
      if (tops[r] + heights[r] > visible.minY() + shift) {
        anchor_ = Anchor{r * columns, elements_[r * columns].key, tops[r] - frame_.minY()};
        break;
      }
    }
  }

  // The first row in view after the last pass: its first element and
  // where it lay below the stack's top.
  struct Anchor {
    std::size_t index;
    std::string key;
    CGFloat offset;
  };
  std::optional<Anchor> anchor_;
  // The width the stack was last placed at.
  std::optional<CGFloat> placedWidth_;

  void placeChildren() override {
    const std::optional<CGFloat> width = frame_.size.width;
    const auto columns = columnsFor(width);
    const std::size_t rows = rowCount(columns.size());
    const CGRect visible = visibleRect();
    // Rows this far beyond the part in view stay built.
    const CGFloat keep = visible.height();
    placedWidth_ = width;
    std::vector<CGFloat> heights = rowHeights(columns, width);
    const std::vector<bool> inView = buildRowsInView(columns, width, heights, visible);
    CGFloat y = frame_.minY();
    std::vector<CGFloat> tops(rows);
    const CGFloat gridWidth = contentWidth(columns, width);
    const CGFloat gridX = Alignment{rowAlignment()}.place({gridWidth, 0}, frame_).x;
    for (std::size_t r = 0; r < rows; ++r) {
      tops[r] = y;
      const bool nearView = y <= visible.maxY() + keep && y + heights[r] >= visible.minY() - keep;
      const std::size_t first = r * columns.size();
      const std::size_t last = std::min(first + columns.size(), elements_.size());
      if (!inView[r] && !nearView) {
        for (std::size_t index = first; index < last; ++index) release(index);
      }
      CGFloat x = gridX;
      for (std::size_t index = first; index < last; ++index) {
        const std::size_t c = index - first;
        const CGFloat cellWidthHere = columns.size() == 1 ? gridWidth : columns[c].width;
        if (nodeAt(index)) {
          const CGSize size = sizeAt(index, cellWidth(columns, c, width)).value_or(CGSize{});
          const CGRect cell{x, y, cellWidthHere, heights[r]};
          const Alignment alignment = columns.size() == 1
                                          ? Alignment{rowAlignment(), VerticalAlignment::top}
                                          : columns[c].alignment;
          placeNode(index, {alignment.place(size, cell), size});
        }
        x += cellWidthHere + columns[c].spacing;
      }
      y += heights[r] + rowSpacing();
    }
    syncChildrenIfChanged();
    keepAnchorInView(tops, heights, visible, columns.size());
    // Rows measured here may differ from the estimate: lay out again with them.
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
  std::vector<Element> containerElements() const override {
    return lazyElementsOf(desc().children());
  }
  std::vector<Column> columnsFor(std::optional<CGFloat> width) override {
    return {Column{width.value_or(0), 0, {}}};
  }
  std::optional<StackLayout> rowStack() const override {
    return StackLayout{Axis::vertical, {rowAlignment()}, rowSpacing()};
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
  std::vector<Element> containerElements() const override {
    return lazyElementsOf(desc().children());
  }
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
