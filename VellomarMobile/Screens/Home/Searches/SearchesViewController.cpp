/*
 * Builds the screen of the Searches tab: a search bar as title bar, a carousel title and a page
 * controller for each search type, and the record screen that a tapped card leads to. Typed text
 * goes straight to the tab's view model, which decides when a search runs. The title bar and the
 * page controllers are made on first request and kept, so later calls return the same objects.
 * Titles and controllers both follow SearchTypes::allCases(), which keeps a title and its page at
 * the same position.
 */
#include "VellomarMobile/Screens/Home/Searches/SearchesViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/CandidateDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/CompanyDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/ContactDetailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/JobDetailOpener.h"

// MARK: Title bar

SearchesTitleBarView::SearchesTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
    : DetailTitleBarView(std::move(viewModel)) {}

// Runs after construction, not in the constructor, because the search bar's delegate is a shared
// pointer to this view and shared_from_this() works only once a shared_ptr owns the object.
void SearchesTitleBarView::didInit() {
  DetailTitleBarView::didInit();
  const auto tint = Colors::searchBarTintColor();
  // Capitalization, correction and spell checking are off so that the keyboard does not alter a
  // typed name before it is searched.
  searchBar_ = fluent(std::make_shared<UISearchBar>())
                   .withBarStyle(UISearchBar::Style::minimal)
                   .withPlaceholder(Translatable::localized("searchesview-search-placeholder"))
                   .withPlaceholderColor(Colors::searchBarPlaceholder())
                   .withSearchBackgroundColor(Colors::searchBarBackgroundColor())
                   .withAutoCapitalizationType(UITextAutocapitalizationType::none)
                   .withAutoCorrectionType(UITextAutocorrectionType::no)
                   .withSpellCheckingType(UITextSpellCheckingType::no);
  // The starting term is set before the delegate is attached below, so filling it in cannot come
  // back through textDidChange as an edit. Without a view model or a term the field starts empty.
  searchBar_->setText(viewModel ? viewModel->searchText().value_or("") : "");
  const auto& field = searchBar_->searchTextField();
  field->setTextColor(Colors::searchBarTextColor());
  // The caret takes the field's tint: in the text's colour it shows on the
  // blue bar, where the default tint would hide it.
  field->setTintColor(Colors::searchBarTextColor());
  // Either side view may be absent, so each is tinted only when it exists.
  if (const auto& left = field->leftView()) left->setTintColor(tint);
  if (const auto& right = field->rightView()) right->setTintColor(tint);
  searchBar_->setDelegate(std::static_pointer_cast<SearchesTitleBarView>(shared_from_this()));
  searchBarView_ = fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::brandPrimary());
  // Each view joins its parent before its edges are pinned, since a constraint needs both views in
  // one hierarchy.
  addConstrainedSubviews(*searchBarView_, {searchBar_});
  constrainToEdges(searchBar_, *searchBarView_);
  addConstrainedSubviews(*this, {searchBarView_});
  constrainToEdges(searchBarView_, *this, ViewPinning::allEdges());
}

// Passes on every edit, including the empty text left by clearing the field. Delay and minimum
// length are applied in the view model, so none of that belongs here.
void SearchesTitleBarView::textDidChange(UISearchBar&, const std::string& searchText) {
  if (viewModel) viewModel->search(searchText);
}

// MARK: Tab

SearchesViewController::SearchesViewController(std::shared_ptr<SearchesViewModel> viewModel)
    : DetailPagesViewController(std::move(viewModel)) {}

std::shared_ptr<UIView> SearchesViewController::titleBarView() {
  if (!titleBar_) {
    // The tab's view model doubles as the title bar's view model, hence the cast instead of a
    // second object.
    titleBar_ = makeView<SearchesTitleBarView>(
        std::static_pointer_cast<DetailTitleBarViewModel>(viewModel));
  }
  return titleBar_;
}

UIColor SearchesViewController::viewBackgroundColor() const {
  return Colors::backgroundLists();
}

std::vector<DetailCarouselBarViewCellConfiguration> SearchesViewController::carouselBarTitles()
    const {
  std::vector<DetailCarouselBarViewCellConfiguration> titles;
  for (SearchType type : SearchTypes::allCases()) {
    titles.push_back(
        {DetailCarouselBarViewCellConfiguration::title{SearchTypes::displayName(type)}});
  }
  return titles;
}

UIColor SearchesViewController::carouselBarColor() const {
  return Colors::brandPrimary();
}

UIColor SearchesViewController::carouselSelectedColor() const {
  return Colors::searchCarouselBarSelectedColor();
}

UIColor SearchesViewController::carouselUnselectedColor() const {
  return Colors::searchCarouselBarUnselectedColor();
}

SearchesViewController::Controllers SearchesViewController::controllers() {
  // An empty list means not built yet. Rebuilding on each call would give the pages new
  // controllers and lose the state of the old ones.
  if (controllers_.empty()) {
    for (SearchType type : SearchTypes::allCases()) {
      controllers_.push_back(
          makeViewController<SearchesDetailPageViewController>(viewModel->page(type)));
    }
  }
  return controllers_;
}

std::shared_ptr<UIViewController> SearchesViewController::viewController(
    const DetailPageSelectedItem& item) {
  // An item that is not a search card has no record screen, so the answer is null.
  auto card = std::dynamic_pointer_cast<SearchesItemViewModel>(item.item);
  if (!card) return nullptr;
  // The card's own record type picks the screen, not the page it sits on, because the all-records
  // page mixes the kinds.
  switch (card->entityType) {
    case VellomarAPI::SearchRecordType::candidate:
      return screenOver<CandidateDetailViewController>(
          viewModel->createCandidateDetailViewModel(*card));
    case VellomarAPI::SearchRecordType::contact:
      return screenOver<ContactDetailViewController>(
          viewModel->createContactDetailViewModel(*card));
    case VellomarAPI::SearchRecordType::company:
      return screenOver<CompanyDetailViewController>(
          viewModel->createCompanyDetailViewModel(*card));
    case VellomarAPI::SearchRecordType::job:
      return screenOver<JobDetailViewController>(viewModel->createJobDetailViewModel(*card));
  }
  return nullptr;
}
