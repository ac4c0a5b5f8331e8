#pragma once

#include <memory>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"

using InterviewsListPageDataSource =
    DetailPageDataSource<InterviewsItemViewModel, InterviewsFilter, std::string>;

// The table footer of the interview list: an illustration, a title, a
// subtitle and an outlined button, in one of two looks of the same height
// (337 points). A day without interviews shows the empty look (217-point
// illustration, "emptyinterviewsview-title"); a day with some ends its list
// with the value look (147-point illustration, the footer date as title,
// 70 points below). The state `none` changes nothing. The button runs the
// page's footer action when it has one.
class InterviewsListPageFooterView : public BindableView<InterviewsListPageViewModel> {
  UI_TYPE_NAME(InterviewsListPageFooterView)

 public:
  explicit InterviewsListPageFooterView(std::shared_ptr<InterviewsListPageViewModel> viewModel);

  void bind(std::shared_ptr<InterviewsListPageViewModel> model) override;

  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }
  const std::shared_ptr<UIButton>& actionButton() const { return actionButton_; }
  const Constraints& viewEmptyConstraints() const { return viewEmptyConstraints_; }
  const Constraints& viewValueConstraints() const { return viewValueConstraints_; }

 private:
  void apply(const InterviewsSearchState& state);
  void handleActionButtonTapped();

  std::shared_ptr<UIStackView> stackView_;
  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
  std::shared_ptr<UIButton> actionButton_;
  Constraints viewEmptyConstraints_;
  Constraints viewValueConstraints_;
};

// The Interviews page of the Tasks tab: the day's interview cards in one
// refreshable section under its title, closed by the footer, which hides
// while the day loads. A tapped card is published as the page's selection
// (the Tasks tab pushes the interview detail for it).
//
// Made with makeViewController<InterviewsListPageViewController>(viewModel).
class InterviewsListPageViewController
    : public DetailPageViewController<InterviewsListPageViewModel> {
  UI_TYPE_NAME(InterviewsListPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;
  void bind() override;
  void viewDidAppear(bool animated) override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<InterviewsListPageDataSource>& dataSource();

 private:
  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<InterviewsListPageDataSource> dataSource_;
};
