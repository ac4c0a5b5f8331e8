/*
 * Lays out a selection sheet whose parts are made and cached by accessors, so subclasses can reach
 * a part before or after `viewDidLoad` stacks them. A tap on a row's control or a chip's remove
 * button goes through `toggle`, and the row index it answers waits in `updatingRow_`. When the
 * subclass then calls `showRows`, that index decides between reloading a few rows and the whole
 * table, and is cleared. Chips take a separate path: `bindChips` follows the published list and
 * `showChips` rebuilds the strip. The table reads `rowCount` and `rowViewModel` directly, so both
 * must already describe the new list when `showRows` runs.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UISearchBar.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewController.h"
#include "VellomarMobile/Controls/UIKit/AvatarSelectedView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The sheet the record and assignee pickers share: a title bar of cancel,
// title over subtitle and confirm; under it a search field, the strip of
// chips of what is chosen, a busy indicator, a section label, the list of
// rows (a check or radio button each) and the telescope empty state. A tap
// anywhere asks for the keyboard to go; dragging the list does too.
//
// Subclasses say what the rows are (`rowCount`, `rowViewModel`), what a
// tap on a row or a chip's remove button does (`toggle`: the row that
// changed, none when no row shows the record), what confirming reports,
// and bind the view model to the helpers below. Main thread only.
template <std::derived_from<DetailPageSelectorViewModel> ViewModel>
class TaskPickerSheetViewController : public DetailPageSelectorViewController<ViewModel>,
                                      public UISearchBarDelegate,
                                      public UITableViewDataSource,
                                      public AvatarSelectedViewDelegate,
                                      public SelectorItemCellDelegate {
 public:
  using Base = DetailPageSelectorViewController<ViewModel>;
  using Base::Base;

  // MARK: What the pickers say

  virtual std::string mainTitle() const = 0;
  // Read once, when `subtitleLabel()` is first used; a text that changes later has to be set on
  // the label itself.
  virtual std::string subtitle() const = 0;
  // Read once, when `searchBarView()` is first used.
  virtual std::string placeholderSearchText() const = 0;
  // Feeds both the table's data source and the count in `showRows`, so it must agree with the list
  // that `rowViewModel` indexes.
  virtual std::size_t rowCount() const = 0;
  // Must answer a view model for any index below `rowCount()`: `cellForRowAt` calls through the
  // result directly.
  virtual std::shared_ptr<SelectorItemViewModel> rowViewModel(std::size_t index) const = 0;
  // The index answered is used at the next `showRows`, so it has to be a position in the list that
  // will be shown then. One outside that list is skipped there.
  virtual std::optional<std::size_t> toggle(std::int64_t id) = 0;
  // Reports the choice; the sheet is already on its way out.
  virtual void confirm() = 0;
  // The search field's text changed.
  virtual void searchTextChanged(const std::string& text) = 0;

  // MARK: Parts (made on first use)

  const std::shared_ptr<UIButton>& leadingButton() {
    // Cancelling dismisses the sheet without calling `confirm()`, so the choice goes unreported.
    if (!leadingButton_) {
      leadingButton_ =
          fluent(titleBarButton("general-cancel", Fonts::titleBarButton()))
              .withContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::leading)
              .withAction(sheetAction(
                  [](TaskPickerSheetViewController& self) { self.animateDismissView(); }));
    }
    return leadingButton_;
  }
  const std::shared_ptr<UIButton>& trailingButton() {
    if (!trailingButton_) {
      // The disabled colour shows once `bindChips` has switched the button off for an empty
      // choice.
      trailingButton_ =
          fluent(titleBarButton("general-confirm", Fonts::titleBarCompletionButton()))
              .withTitleColor(Colors::textPlaceholder(), UIControl::State::disabled())
              .withContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::trailing)
              .withAction(sheetAction([](TaskPickerSheetViewController& self) {
                // Both calls run in the same tap, without waiting for the dismissal to finish. The
                // locked pointer in `sheetAction` keeps the sheet alive through `confirm()` even
                // if the dismissal lets go of it.
                self.animateDismissView();
                self.confirm();
              }));
    }
    return trailingButton_;
  }
  const std::shared_ptr<UILabel>& mainTitleLabel() {
    if (!mainTitleLabel_) {
      mainTitleLabel_ = fluent(std::make_shared<UILabel>())
                            .withText(mainTitle())
                            .withTextColor(Colors::textPrimary())
                            .withFont(Fonts::titleBarTitle());
    }
    return mainTitleLabel_;
  }
  const std::shared_ptr<UILabel>& subtitleLabel() {
    if (!subtitleLabel_) {
      subtitleLabel_ = fluent(std::make_shared<UILabel>())
                           .withText(subtitle())
                           .withTextColor(Colors::textSecondary())
                           .withFont(Fonts::titleBarSubTitle());
    }
    return subtitleLabel_;
  }
  const std::shared_ptr<UISearchBar>& searchBarView() {
    if (!searchBarView_) {
      searchBarView_ = fluent(std::make_shared<UISearchBar>())
                           .withBarStyle(UISearchBar::Style::minimal)
                           .withPlaceholder(placeholderSearchText())
                           .withPlaceholderColor(Colors::searchRecordsPlaceholder())
                           .withSearchBackgroundColor(Colors::searchRecordsBarBackgroundColor())
                           .withTintColor(Colors::disclosureIcon())
                           .withTextColor(Colors::textSecondary())
                           .withAutoCapitalizationType(UITextAutocapitalizationType::none)
                           .withAutoCorrectionType(UITextAutocorrectionType::no)
                           .withSpellCheckingType(UITextSpellCheckingType::no);
      // The sheet is the search bar's delegate: edits arrive in `textDidChange`, which hands the
      // raw text to `searchTextChanged`. Any delay or minimum length is up to the receiver.
      searchBarView_->setDelegate(std::static_pointer_cast<UISearchBarDelegate>(sheetSelf()));
    }
    return searchBarView_;
  }
  const std::shared_ptr<ScrollableStackView>& selectedView() {
    // The height is fixed, so adding or removing chips leaves the rows below in place; the strip
    // gives up its room when `showChips` hides it.
    if (!selectedView_) {
      selectedView_ = fluent(std::make_shared<ScrollableStackView>())
                          .withHeightConstraint(Sizes::scrollableViewHeight);
    }
    return selectedView_;
  }
  const std::shared_ptr<UIStackView>& progressStackView() {
    if (!progressStackView_) {
      progressStackView_ = fluent(std::make_shared<UIStackView>())
                               .withAxis(NSLayoutConstraint::Axis::vertical)
                               .withArrangedSubviews({progressView(), verticalSpacer()});
    }
    return progressStackView_;
  }
  const std::shared_ptr<UIActivityIndicatorView>& progressView() {
    if (!progressView_) {
      progressView_ =
          std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
    }
    return progressView_;
  }
  const std::shared_ptr<UILabel>& sectionLabel() {
    // Made without a text; the subclass fills it in, for example with a count of the rows.
    if (!sectionLabel_) {
      sectionLabel_ = fluent(std::make_shared<UILabel>())
                          .withFont(Fonts::listSectionHeader())
                          .withTextColor(Colors::textSecondary());
    }
    return sectionLabel_;
  }
  const std::shared_ptr<UITableView>& rowsTableView() {
    if (!tableView_) {
      // The empty footer view stops a plain table from drawing separators below its last row.
      tableView_ = fluent(std::make_shared<UITableView>(CGRect{}, UITableView::Style::plain))
                       .withTableSeparatorInset({})
                       .withTableFooterView(std::make_shared<UIView>())
                       .withBackgroundColor(Colors::backgroundPrimary())
                       .withScrollBars(false, false)
                       .withKeyboardDismissMode(UIScrollView::KeyboardDismissMode::onDrag)
                       .withRefreshControl(this->refreshControl());
      // The table gets a data source here but no delegate: choices come from the cells through
      // `SelectorItemCellDelegate`, not from the table's own row selection.
      tableView_->setDataSource(std::static_pointer_cast<UITableViewDataSource>(sheetSelf()));
      // Picker rows have one height, so none is measured.
      tableView_->setRowHeight(Sizes::selectCellViewHeight);
      // Has to happen before the first `cellForRowAt`, which dequeues by this cell type's
      // identifier and relies on the registration.
      tableView_->template registerCell<SelectorItemCell>();
      tableView_->setAccessibilityIdentifier("rows");
    }
    return tableView_;
  }
  const std::shared_ptr<UIStackView>& emptySearchView() {
    if (!emptySearchView_) {
      auto image = fluent(std::make_shared<UIImageView>())
                       .withImageNamed("illustration_emptystate_telescope",
                                       UIImage::RenderingMode::alwaysOriginal)
                       .withContentMode(UIView::ContentMode::scaleAspectFit)
                       .withWidthConstraint(Sizes::emptyImageViewSize)
                       .withHeightConstraint(Sizes::emptyImageViewSize)
                       .get();
      auto title = fluent(std::make_shared<UILabel>())
                       .withText(Translatable::localized("records-emptysearchview-title"))
                       .withMaxLines(1)
                       .withFont(Fonts::textTitle())
                       .withTextColor(Colors::textSecondary())
                       .withTextAlignment(NSTextAlignment::center)
                       .get();
      auto text = fluent(std::make_shared<UILabel>())
                      .withText(Translatable::localized("records-emptysearchview-text"))
                      .withMaxLines(2)
                      .withFont(Fonts::textSubtitle())
                      .withTextColor(Colors::textSecondary())
                      .withTextAlignment(NSTextAlignment::center)
                      .get();
      // Starts hidden. `showRows` hides the table when there are no rows but does not touch this
      // view, so showing and hiding it is left to the subclass.
      emptySearchView_ = fluent(std::make_shared<UIStackView>())
                             .withAxis(NSLayoutConstraint::Axis::vertical)
                             .withAlignment(UIStackView::Alignment::center)
                             .withSpacing(Sizes::spacingXS)
                             .withArrangedSubviews({image, title, text, verticalSpacer()})
                             .withHidden(true);
    }
    return emptySearchView_;
  }
  // The list, also as the page's table (rows reloaded on request).
  std::shared_ptr<UITableView> tableView() override { return rowsTableView(); }
  const std::vector<std::shared_ptr<AvatarSelectedView>>& chipViews() const { return chips_; }
  // The row waiting to be reloaded by `showRows`, or -1 when none is pending.
  int updatingRow() const { return updatingRow_; }

  // MARK: Life cycle

  void viewDidLoad() override {
    Base::viewDidLoad();
    const auto& bar = this->mainTitleBarView();
    auto titleView = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withAlignment(UIStackView::Alignment::center)
                         .withArrangedSubviews({mainTitleLabel(), subtitleLabel()})
                         .get();
    // `edgeSpacer()` is called twice because a view can have just one superview. Spacer and button
    // have the same fixed widths on both sides, which keeps the title column centred between them.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             edgeSpacer(), leadingButton(), titleView, trailingButton(), edgeSpacer()}) {
      bar->addArrangedSubview(view);
    }
    auto searchRow = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withLayoutMarginsRelativeArrangement(true)
                         .withDirectionalLayoutMargins({0, Sizes::spacingSS, 0, Sizes::spacingSS})
                         .withArrangedSubviews({searchBarView()})
                         .get();
    auto titleRow = fluent(std::make_shared<UIStackView>())
                        .withAxis(NSLayoutConstraint::Axis::horizontal)
                        .withHeightConstraint(Sizes::titleBarHeight)
                        .withLayoutMarginsRelativeArrangement(true)
                        .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
                        .withArrangedSubviews({sectionLabel()})
                        .get();
    const auto& content = this->mainContentView();
    // The order here is the order from top to bottom. A stack view gives hidden arranged subviews
    // no room, so the strip, the busy row, the table and the empty state can come and go without
    // changes to the layout.
    for (const auto& view :
         std::vector<std::shared_ptr<UIView>>{searchRow, selectedView(), progressStackView(),
                                              titleRow, rowsTableView(), emptySearchView()}) {
      content->addArrangedSubview(view);
    }
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // A recognised tap would otherwise cancel the touch in the view under it, and the row controls
    // and chip buttons beneath this recogniser would miss their taps.
    tap->setCancelsTouchesInView(false);
    tap->addTarget(sheetSelf(), &TaskPickerSheetViewController::handleTapped);
    this->view()->addGestureRecognizer(tap);
  }

  void handleTapped() { this->viewModel->hideKeyboard(); }

  // MARK: Delegates

  void textDidChange(UISearchBar&, const std::string& text) override { searchTextChanged(text); }
  // The section is ignored: the list has a single one, and `showRows` builds its index paths with
  // section 0 to match.
  int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(rowCount()); }
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                const IndexPath& indexPath) override {
    auto cell =
        table.dequeueReusableCell<SelectorItemCell>(cellIdentifier<SelectorItemCell>(), indexPath);
    // Cells are reused, so the delegate and the content are set again on each pass.
    cell->delegate = std::static_pointer_cast<SelectorItemCellDelegate>(sheetSelf());
    rowViewModel(static_cast<std::size_t>(indexPath.row))->configureCell(*cell, nullptr);
    return cell;
  }
  void didSelectItem(std::optional<std::int64_t> selectorId) override {
    // Runs before the id is checked, so a cell without an id still triggers it, while the
    // selection stays as it is.
    rowTapped();
    if (!selectorId) return;
    // The index is stored after `toggle` returns, so `showRows` must come later, not from inside
    // `toggle`. Called from inside, it would find -1 and reload the whole table, and the index
    // would then stay pending for the next unrelated list.
    if (auto row = toggle(*selectorId)) updatingRow_ = static_cast<int>(*row);
  }
  void didRemoveSelector(std::int64_t id) override {
    // A chip may stand for something no shown row has, such as a person filtered out by a search.
    // `toggle` then answers none and no row is marked for reloading.
    if (auto row = toggle(id)) updatingRow_ = static_cast<int>(*row);
  }

 protected:
  // Called first when a row's control is tapped.
  virtual void rowTapped() {}

  // Needs the sheet to be owned by a `shared_ptr` already, since `shared_from_this` throws
  // otherwise. The parts that call this while being made (both buttons, the search bar, the table)
  // therefore can't be used from a constructor.
  std::shared_ptr<TaskPickerSheetViewController> sheetSelf() {
    return std::static_pointer_cast<TaskPickerSheetViewController>(this->shared_from_this());
  }

  // The busy indicator row, while busy.
  void showBusy(bool busy) {
    // The whole row is hidden, not just the indicator, so it takes no room while idle.
    progressStackView()->setHidden(!busy);
    if (busy) {
      progressView()->startAnimating();
    } else {
      progressView()->stopAnimating();
    }
  }

  // The strip follows the view model's chips from their first change on;
  // with `enablesConfirm`, confirm is enabled exactly while there are some.
  void bindChips(Published<std::vector<std::shared_ptr<AvatarSelectedViewModel>>>& chips,
                 bool enablesConfirm) {
    // `dropFirst` skips the value sent on subscribing, so until the chips first change, the strip
    // and the confirm button stay as the subclass left them.
    follow(
        chips.publisher().dropFirst(), *this,
        [enablesConfirm](TaskPickerSheetViewController& self,
                         const std::vector<std::shared_ptr<AvatarSelectedViewModel>>& list) {
          self.showChips(list);
          if (enablesConfirm) self.trailingButton()->setEnabled(!list.empty());
        },
        nextTurn());
  }

  // Rebuilds the strip from the chips; hidden when there are none.
  void showChips(const std::vector<std::shared_ptr<AvatarSelectedViewModel>>& chips) {
    // The old views are taken out of the strip before `chips_` is cleared, as that list is what
    // tells which views to remove.
    for (const auto& chip : chips_) selectedView()->remove(chip);
    chips_.clear();
    for (const auto& model : chips) {
      auto chip = makeView<AvatarSelectedView>(model);
      chip->delegate = std::static_pointer_cast<AvatarSelectedViewDelegate>(sheetSelf());
      chips_.push_back(chip);
      selectedView()->add(chip);
    }
    // Judged by the new list, so the strip comes back as soon as there is a chip again.
    selectedView()->setHidden(chips.empty());
  }

  // Shows a new list of rows: the rows in `changed` alone when a toggle is
  // pending and the list kept its length, else the whole table.
  void showRows(std::vector<int> changed) {
    // With 5 rows shown, row 2 toggled and `changed` = {4, 2}, the candidates are 4, 2, 2 and rows
    // 4 and 2 are reloaded. Had the list shrunk to 4 rows, the whole table would be reloaded
    // instead.
    const int count = static_cast<int>(rowCount());
    rowsTableView()->setHidden(count == 0);
    // Reloading single rows requires the table's row count to be unchanged; UIKit raises an
    // exception when it differs. The first list also comes this way, as no toggle is pending.
    if (updatingRow_ == -1 || count != shownRows_) {
      rowsTableView()->reloadData();
    } else {
      std::vector<IndexPath> rows;
      changed.push_back(updatingRow_);
      for (int row : changed) {
        // An index outside the list has no cell to reload, and a row named twice is reloaded once.
        // This lets callers pass `changed` without checking it against the toggled row.
        const bool listed = row >= 0 && row < count;
        const bool twice = std::any_of(rows.begin(), rows.end(),
                                       [row](const IndexPath& path) { return path.row == row; });
        if (listed && !twice) rows.push_back({0, row});
      }
      rowsTableView()->reloadRows(rows, UITableView::RowAnimation::none);
    }
    // Cleared on both paths, so the next list that doesn't follow a toggle, such as a search
    // result, reloads the whole table.
    updatingRow_ = -1;
    shownRows_ = count;
  }

  template <class Handler>
  std::shared_ptr<UIAction> sheetAction(Handler handler) {
    // The sheet owns the button and the button holds the action, so a strong pointer here would
    // form a cycle and keep the sheet alive. Once the sheet is gone, the action does nothing.
    std::weak_ptr<TaskPickerSheetViewController> weak = sheetSelf();
    return UIAction::make([weak, handler](UIAction&) {
      if (auto self = weak.lock()) handler(*self);
    });
  }

 private:
  // `key` is a translation key, not the text to show. The shared fixed width gives both buttons
  // the same size whatever the length of their titles.
  static std::shared_ptr<UIButton> titleBarButton(const std::string& key, const UIFont& font) {
    return fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
        .withWidthConstraint(Sizes::titleBarButtonWidth)
        .withTitle(Translatable::localized(key), UIControl::State::normal())
        .withTitleColor(Colors::textActionPrimary(), UIControl::State::normal())
        .withTitleFont(font);
  }
  static std::shared_ptr<UIView> edgeSpacer() {
    return fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::spacingXS);
  }

  // Null until its accessor is first called, like the other parts below; go through the accessors
  // rather than the fields.
  std::shared_ptr<UIButton> leadingButton_;
  std::shared_ptr<UIButton> trailingButton_;
  std::shared_ptr<UILabel> mainTitleLabel_;
  std::shared_ptr<UILabel> subtitleLabel_;
  std::shared_ptr<UISearchBar> searchBarView_;
  std::shared_ptr<ScrollableStackView> selectedView_;
  std::shared_ptr<UIStackView> progressStackView_;
  std::shared_ptr<UIActivityIndicatorView> progressView_;
  std::shared_ptr<UILabel> sectionLabel_;
  std::shared_ptr<UITableView> tableView_;
  std::shared_ptr<UIStackView> emptySearchView_;
  // The chip views now in the strip, in its order, kept so that `showChips` can remove them.
  std::vector<std::shared_ptr<AvatarSelectedView>> chips_;
  // Set after a toggle that changed a shown row, used up by the next `showRows`; -1 means none.
  int updatingRow_ = -1;
  // The row count at the last `showRows`. It can differ from `rowCount()` once the view model has
  // moved on, and that difference is what forces a full reload.
  int shownRows_ = 0;
};
