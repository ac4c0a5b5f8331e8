#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITableViewCell.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/HeldControls.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellRow.h"

// The shared parts' bodies: card, divider, a card's lines, a card in a cell.
std::shared_ptr<UIView> tableViewCellCardView();
std::shared_ptr<UIView> tableViewCellDividerView();
std::shared_ptr<UIStackView> stackCardCellLines(UIView& card,
                                                std::vector<std::shared_ptr<UIView>> lines,
                                                CGFloat spacing);
void placeCardInCell(UIView& content, const std::shared_ptr<UIView>& card);

// A table cell bound, after each dequeue, to the view model of the row it
// shows; it hands the view model to its content view and drops all of it
// when the table reuses the cell.
template <class ViewModel>
class LazyBindableTableViewCell : public UITableViewCell {
 public:
  using HeightChanged = std::function<void()>;
  using CellView = BindableCellView<ViewModel>;

  explicit LazyBindableTableViewCell(CellStyle style = CellStyle::defaultStyle,
                                     std::optional<std::string> reuseIdentifier = std::nullopt)
      : UITableViewCell(style, std::move(reuseIdentifier)) {}

  std::shared_ptr<ViewModel> viewModel;
  // The subscriptions a subclass makes in bind(); dropped on reuse.
  CancellableSet notifierSubscriptions;

  // The content view that shows the row. This base keeps none, so each read
  // makes a new one; cells that show one override it.
  virtual std::shared_ptr<CellView> cellView() { return createCellView(); }
  virtual std::shared_ptr<CellView> createCellView() { return makeView<CellView>(); }

  // Takes the row's view model and hands it, with the height callback, to
  // the content view. Subclasses call this first, then subscribe.
  virtual void bind(std::shared_ptr<ViewModel> model, HeightChanged heightChanged) {
    viewModel = model;
    cellView()->bind(std::move(model), std::move(heightChanged));
  }

  void prepareForReuse() override {
    UITableViewCell::prepareForReuse();
    notifierSubscriptions.clear();
    cellView()->unbind();
    viewModel = nullptr;
  }
};

// A bindable cell with the placeholder look over the parts it lists. While
// redacted it stands for a record not loaded yet: its controls are held
// disabled (HeldControls), and its list neither highlights nor selects it.
template <class ViewModel>
class TableViewCell : public LazyBindableTableViewCell<ViewModel>,
                      public TableViewCellRow<ViewModel> {
 public:
  using LazyBindableTableViewCell<ViewModel>::LazyBindableTableViewCell;
  using typename LazyBindableTableViewCell<ViewModel>::HeightChanged;

  // A list's row: bound, its constraints adjusted, then redacted or not.
  // The controls an earlier placeholder held are given back first, so that
  // the binding sets them as its row wants.
  void bindRow(std::shared_ptr<ViewModel> model, HeightChanged changed, bool placeholder) final {
    heldControls_.release();
    this->bind(std::move(model), std::move(changed));
    adjustConstraints();
    setRedacted(placeholder);
  }

  bool isRedacted() const { return isRedacted_; }
  // Covers or clears the parts, and holds or gives back the controls.
  void setRedacted(bool isRedacted) {
    isRedacted_ = isRedacted;
    redactAll(redactables(), isRedacted);
    if (isRedacted) {
      heldControls_.hold(*this);
    } else {
      heldControls_.release();
    }
  }
  virtual std::vector<Redactable> redactables() const { return {}; }
  // Called by the list after every bind, for constraints that follow the
  // content.
  virtual void adjustConstraints() {}

  void prepareForReuse() override {
    LazyBindableTableViewCell<ViewModel>::prepareForReuse();
    setRedacted(false);
  }

  // A card: the cell fill, rounded, with the card shadow.
  static std::shared_ptr<UIView> createCardView() { return tableViewCellCardView(); }
  // A new divider; its owner sizes it.
  static std::shared_ptr<UIView> dividerView() { return tableViewCellDividerView(); }

 private:
  bool isRedacted_ = false;
  HeldControls heldControls_;
};

// A card whose lines are stacked top to bottom, inset by spacingM on every
// side of the card.
template <class ViewModel>
class StackedCardCellView : public BindableCellView<ViewModel> {
 public:
  using BindableCellView<ViewModel>::BindableCellView;

  const std::shared_ptr<UIStackView>& containerView() const { return containerView_; }

 protected:
  // Stacks the lines, `spacing` apart, and places them in the card; called
  // once, by the subclass's constructor. Answers the stack.
  const std::shared_ptr<UIStackView>& stackLines(std::vector<std::shared_ptr<UIView>> lines,
                                                 CGFloat spacing) {
    containerView_ = stackCardCellLines(*this, std::move(lines), spacing);
    return containerView_;
  }

 private:
  std::shared_ptr<UIStackView> containerView_;
};

// A cell whose content is a card inset on the list background. The card is
// the cell's one content view, of class Card, made with the cell.
template <class ViewModel, class Card = BindableCellView<ViewModel>>
class TableViewCardCell : public TableViewCell<ViewModel> {
 public:
  using CellStyle = UITableViewCell::CellStyle;
  using Base = TableViewCell<ViewModel>;

  explicit TableViewCardCell(CellStyle style = CellStyle::defaultStyle,
                             std::optional<std::string> reuseIdentifier = std::nullopt)
      : Base(style, std::move(reuseIdentifier)), cardView(makeView<Card>()) {
    placeCardInCell(*this->contentView(), cardView);
  }

  std::shared_ptr<Card> cardView;

  std::shared_ptr<typename Base::CellView> cellView() override { return cardView; }
  std::vector<Redactable> redactables() const override { return cardView->redactables(); }
};
