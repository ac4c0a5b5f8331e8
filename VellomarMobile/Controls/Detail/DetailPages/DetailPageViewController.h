#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIRefreshControl.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITableView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// Hears a page's scroll events (the list data source passes its table's
// on).
class DetailPagesScrollViewDelegate {
 public:
  virtual ~DetailPagesScrollViewDelegate() = default;
  virtual void detailPageScrollViewDidScroll(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndDecelerating(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndScrollingAnimation(UIScrollView& scrollView) = 0;
  virtual void detailPageScrollViewDidEndDragging(UIScrollView& scrollView,
                                                  bool willDecelerate) = 0;
};

// A page controller whose scrolling can drive a paged screen.
class DetailPageScrollViewController {
 public:
  virtual ~DetailPageScrollViewController() = default;
  virtual bool isRefreshable() const = 0;
  virtual std::shared_ptr<UIScrollView> scrollView() = 0;
  virtual void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) = 0;
};

// Hears the scroll events of a DetailPageDummyScrollView.
class DetailPageDummyScrollViewDelegate {
 public:
  virtual ~DetailPageDummyScrollViewDelegate() = default;
  virtual void dummyScrollViewDidScroll(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndDecelerating(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndScrollingAnimation(UIScrollView& scrollView) = 0;
  virtual void dummyScrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) = 0;
};

// A plain scroll view for a page without a table: its own delegate, it
// hands its four scroll events on to its dummy delegate. Made with
// makeDetailPageDummyScrollView().
class DetailPageDummyScrollView : public UIScrollView, public UIScrollViewDelegate {
  UI_TYPE_NAME(DetailPageDummyScrollView)

 public:
  DetailPageDummyScrollView() : UIScrollView(CGRect{}) {}

  std::shared_ptr<DetailPageDummyScrollView> with(
      std::weak_ptr<DetailPageDummyScrollViewDelegate> scrollViewDelegate);

  void scrollViewDidScroll(UIScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
  void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

 private:
  std::weak_ptr<DetailPageDummyScrollViewDelegate> scrollViewDelegate_;
};

std::shared_ptr<DetailPageDummyScrollView> makeDetailPageDummyScrollView();

// The controller of one page of a paged screen (and of the single screens
// built as one page): the page's background, one scroll view over the
// whole page (a list page's table), pull-to-refresh on pages that offer
// it, one section title view per section made on first use, and five
// bindings from the view model: touches off while busy, the refresh
// indicator ended when refreshing ends, rows reloaded on request, the
// table's insets and resting offset from `scrollInsetTop`, and the section
// title's place. Its table's scrolling becomes the view model's
// `adjustedScrollOffset`.
//
// Made with makeViewController<Page>(viewModel). Main thread only.
template <std::derived_from<DetailPageViewModel> ViewModel>
class DetailPageViewController : public BindableViewController<ViewModel>,
                                 public DetailPageScrollViewController,
                                 public DetailPagesScrollViewDelegate,
                                 public UIGestureRecognizerDelegate {
 public:
  using Base = BindableViewController<ViewModel>;

  explicit DetailPageViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // MARK: What pages say

  // The page's background.
  virtual UIColor pageColor() const { return Colors::backgroundLists(); }
  bool isRefreshable() const override { return false; }
  std::shared_ptr<UIScrollView> scrollView() override { return nullptr; }
  // The table whose rows `reloadItemIndexes` names.
  virtual std::shared_ptr<UITableView> tableView() { return nullptr; }
  // A new section title view of the section.
  virtual std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) {
    return makeView<DetailPageTitleView>(
        std::static_pointer_cast<DetailPageViewModel>(this->viewModel), section);
  }
  // Where the page's scroll events go; nothing here (list pages pass it to
  // their data source).
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate>) override {}

  // MARK: Parts

  const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
  const std::vector<std::shared_ptr<DetailPageTitleView>>& titleViewCache() const {
    return titleViewCache_;
  }
  // The top constraint of a section title view that follows
  // `titleViewOffset`; no page sets one.
  const std::shared_ptr<NSLayoutConstraint>& titleViewTopConstraint() const {
    return titleViewTopConstraint_;
  }
  void setTitleViewTopConstraint(std::shared_ptr<NSLayoutConstraint> constraint) {
    titleViewTopConstraint_ = std::move(constraint);
  }

  // The title view of a section, made (with those of the sections before
  // it) on first use and kept.
  std::shared_ptr<DetailPageTitleView> sectionTitleView(std::int64_t section) {
    while (static_cast<std::int64_t>(titleViewCache_.size()) <= section) {
      titleViewCache_.push_back(createTitleView(static_cast<std::int64_t>(titleViewCache_.size())));
    }
    return titleViewCache_[static_cast<std::size_t>(section)];
  }

  // MARK: Pull to refresh

  // The refresh control's action: starts the page's refresh.
  virtual void refreshData(UIControl* /*sender*/) { this->viewModel->updateRefreshing(true); }
  void endRefresh() {
    refreshControl_->endRefreshing();
    if (auto scroll = scrollView(); scroll && scroll->refreshControl()) {
      scroll->refreshControl()->endRefreshing();
    }
  }

  // MARK: Scrolling

  void detailPageScrollViewDidScroll(UIScrollView& scrollView) override {
    this->viewModel->adjustedScrollOffset =
        -scrollView.contentOffset().y - scrollView.contentInset().top;
  }
  void detailPageScrollViewDidEndDecelerating(UIScrollView&) override {}
  void detailPageScrollViewDidEndScrollingAnimation(UIScrollView&) override {}
  void detailPageScrollViewDidEndDragging(UIScrollView&, bool) override {}

  // As the delegate of the swipe back: every other gesture waits for it to
  // fail.
  bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer&) override {
    return true;
  }

  // MARK: Life cycle

  void didInit() override {
    Base::didInit();
    bindPage();
    setScrollViewDelegate(pageSelf());
  }

  void viewDidLoad() override {
    Base::viewDidLoad();
    const auto& root = this->view();
    root->setBackgroundColor(pageColor());
    if (auto scroll = scrollView()) {
      addConstrainedSubviews(*root, {scroll});
      NSLayoutConstraint::activate(fill(*scroll, *root, ViewPinning::allEdges()));
      if (isRefreshable()) scroll->setRefreshControl(refreshControl_);
    }
    refreshControl_->setTransform(
        CGAffineTransform::makeScale(Sizes::refreshControlScale, Sizes::refreshControlScale));
    refreshControl_->addAction(UIAction::make([weak = std::weak_ptr<DetailPageViewController>(
                                                   pageSelf())](UIAction& action) {
                                 if (auto self = weak.lock()) self->refreshData(action.sender());
                               }),
                               UIControl::Event::valueChanged());
  }

  // A row tapped before a screen was pushed over the page is no longer
  // shown as chosen when the page comes back.
  void viewWillAppear(bool animated) override {
    Base::viewWillAppear(animated);
    if (const auto table = tableView()) {
      for (const IndexPath& row : table->indexPathsForSelectedRows()) {
        table->deselectRow(row, animated);
      }
    }
  }

  void viewDidAppear(bool animated) override {
    Base::viewDidAppear(animated);
    if (auto* navigation = this->navigationController()) {
      if (const auto& pop = navigation->interactivePopGestureRecognizer()) {
        pop->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(pageSelf()));
      }
    }
  }

 private:
  std::shared_ptr<DetailPageViewController> pageSelf() {
    return std::static_pointer_cast<DetailPageViewController>(this->shared_from_this());
  }

  void bindPage() {
    std::weak_ptr<DetailPageViewController> weak = pageSelf();
    const auto& model = this->viewModel;
    model->isBusy.publisher()
        .removeDuplicates()
        .receive(AnyScheduler::main())
        .sink([weak](bool busy) {
          if (auto self = weak.lock()) self->view()->setUserInteractionEnabled(!busy);
        })
        .store(this->notifierSubscriptions);
    model->isRefreshing.publisher()
        .removeDuplicates()
        .receive(AnyScheduler::main())
        .sink([weak](bool refreshing) {
          auto self = weak.lock();
          if (self && !refreshing && self->refreshControl_->isRefreshing()) self->endRefresh();
        })
        .store(this->notifierSubscriptions);
    model->reloadItemIndexes.publisher()
        .removeDuplicates()
        .receive(AnyScheduler::main())
        .sink([weak](const std::vector<std::int64_t>& indexes) {
          auto self = weak.lock();
          if (!self) return;
          auto table = self->tableView();
          if (!table) return;
          std::vector<IndexPath> rows;
          for (auto index : indexes) rows.push_back({0, static_cast<int>(index)});
          table->reloadRows(rows, UITableView::RowAnimation::none);
          table->setNeedsLayout();
          table->layoutIfNeeded();
        })
        .store(this->notifierSubscriptions);
    model->scrollInsetTop.publisher()
        .receive(AnyScheduler::main())
        .sink([weak](CGFloat inset) {
          auto self = weak.lock();
          if (!self) return;
          auto scroll = self->scrollView();
          if (!scroll) return;
          scroll->setContentInset({inset, 0, Sizes::scrollInsetBottom - Sizes::listTitleHeight, 0});
          scroll->setContentOffset({0, -inset});
        })
        .store(this->notifierSubscriptions);
    model->titleViewOffset.publisher()
        .receive(AnyScheduler::main())
        .sink([weak](CGFloat offset) {
          auto self = weak.lock();
          if (self && self->titleViewTopConstraint_)
            self->titleViewTopConstraint_->setConstant(offset);
        })
        .store(this->notifierSubscriptions);
  }

  std::shared_ptr<NSLayoutConstraint> titleViewTopConstraint_;
  std::shared_ptr<UIRefreshControl> refreshControl_ = std::make_shared<UIRefreshControl>();
  std::vector<std::shared_ptr<DetailPageTitleView>> titleViewCache_;
};
