#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewModel.h"

// An empty state of a search page: an illustration over a title and a
// line of text, centred, at most 320 points wide.
class SearchesDetailPageEmptyStateView : public UIView {
  UI_TYPE_NAME(SearchesDetailPageEmptyStateView)

 public:
  SearchesDetailPageEmptyStateView(const std::string& image, const std::string& title,
                                   int titleLines, const std::string& subtitle, int subtitleLines);

  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<UILabel>& titleView() const { return titleView_; }
  const std::shared_ptr<UILabel>& subtitleView() const { return subtitleView_; }

 private:
  std::shared_ptr<UIStackView> stackView_;
  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleView_;
  std::shared_ptr<UILabel> subtitleView_;
};

// A search for a term that found nothing; the title names the term.
class SearchesDetailPageEmptySearchView : public SearchesDetailPageEmptyStateView {
  UI_TYPE_NAME(SearchesDetailPageEmptySearchView)

 public:
  SearchesDetailPageEmptySearchView();

  const std::string& search() const { return search_; }
  void setSearch(const std::string& search);

 private:
  std::string search_;
};

// A page of recent records without any.
class SearchesDetailPageEmptyRecentRecordsView : public SearchesDetailPageEmptyStateView {
  UI_TYPE_NAME(SearchesDetailPageEmptyRecentRecordsView)

 public:
  SearchesDetailPageEmptyRecentRecordsView();
};

// The background of a search page's table: the empty-search view while a
// result has no record, the no-recents view while the page shows recents
// and has none, 42 points below the top; nothing otherwise. A tap on it
// hides the keyboard.
class SearchesDetailPageEmptyView : public BindableView<SearchesDetailPageViewModel> {
  UI_TYPE_NAME(SearchesDetailPageEmptyView)

 public:
  explicit SearchesDetailPageEmptyView(std::shared_ptr<SearchesDetailPageViewModel> viewModel);

  void bind(std::shared_ptr<SearchesDetailPageViewModel> model) override;

  const std::shared_ptr<SearchesDetailPageEmptyRecentRecordsView>& recentRecordsView() const {
    return recentRecordsView_;
  }
  const std::shared_ptr<SearchesDetailPageEmptySearchView>& emptySearchView() const {
    return emptySearchView_;
  }

 private:
  void updateBackgroundView(const SearchesSearchState& state);

  std::shared_ptr<SearchesDetailPageEmptyRecentRecordsView> recentRecordsView_;
  std::shared_ptr<SearchesDetailPageEmptySearchView> emptySearchView_;
};
