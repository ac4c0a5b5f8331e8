/*
 * Shows the Documents tab by turning the view model's published state into views. A search state
 * fills the table and decides whether the empty view is visible, and a header height pushes that
 * view down. Loading the view places the empty view and then starts the first search, whose result
 * comes back through the bindings. A picked file leads to the form being pushed.
 */
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"

#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageEmptyState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"

// The section title of a documents tab.
class DocumentsListPageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(DocumentsListPageTitleView)

 public:
  using DetailPageTitleView::DetailPageTitleView;
};

const std::shared_ptr<EmptyDocumentsView>& DetailDocumentsPageViewController::emptyView() {
  if (!emptyView_) {
    emptyView_ = makeView<EmptyDocumentsView>(std::shared_ptr<DocumentsViewModel>(viewModel));
    // Starts hidden; from then on the search state followed in bind decides.
    emptyView_->setHidden(true);
  }
  return emptyView_;
}

std::shared_ptr<DetailPageTitleView> DetailDocumentsPageViewController::createTitleView(
    std::int64_t section) {
  return makeView<DocumentsListPageTitleView>(viewModel, section);
}

std::shared_ptr<UIView> DetailDocumentsPageViewController::sectionHeaderView(std::int64_t section) {
  return sectionTitleView(section);
}

void DetailDocumentsPageViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  const auto& root = view();
  const auto& empty = emptyView();
  placeDetailPageEmptyState(*empty, *root);
  // Covers the height known at this moment; later changes are followed in bind. The empty view is
  // placed first because a constraint can be activated only between views in one hierarchy.
  empty->topAnchor()
      .constraintGreaterThanOrEqualTo(root->topAnchor(), viewModel->headerViewHeight.get())
      ->setActive(true);
  viewModel->search(false);
}

void DetailDocumentsPageViewController::bind() {
  followAddDocumentRequests(viewModel->displayState);
  follow(
      viewModel->searchState.publisher().removeDuplicates(), *this,
      [](DetailDocumentsPageViewController& self, const DocumentsSearchState& state) {
        self.showRows(state);
        self.emptyView()->setHidden(!state.isEmpty());
      },
      nextTurn());
  // The current height is dropped because viewDidLoad reads it itself. With heights 120 and then
  // 80, both constraints are active and the view stays at least 120 down.
  follow(
      viewModel->headerViewHeight.publisher().dropFirst().removeDuplicates(), *this,
      [](DetailDocumentsPageViewController& self, CGFloat height) {
        // Touching view() would load the view too early; viewDidLoad picks up the latest height
        // instead.
        if (!self.isViewLoaded()) return;
        // Earlier constraints stay: the state keeps below the tallest header.
        self.emptyView()
            ->topAnchor()
            .constraintGreaterThanOrEqualTo(self.view()->topAnchor(), height)
            ->setActive(true);
      },
      nextTurn());
}

void DetailDocumentsPageViewController::showAddDocumentViewController(const URL& fileURL) {
  if (!navigationController()) return;
  pushChildScreen(*this,
                  screenOver<AddDocumentViewController>(viewModel->addDocumentViewModel(fileURL)));
}
