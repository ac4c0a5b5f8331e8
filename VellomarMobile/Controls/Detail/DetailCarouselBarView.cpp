/*
 * Shows the page titles as cells of a horizontal collection view and reports taps to a weakly held
 * delegate. Titles and view models are parallel vectors, so one item index serves both, and the
 * view models keep each item's selected and highlighted flags while cells are reused. The strip
 * gets its data source and delegate in didInit, so the bar shows no items before that has run. A
 * tap travels from the strip through didSelectItemAt to the delegate, while selectItem drives the
 * strip from the owner's side.
 */
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"

#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

namespace {

// Zero spacing lets neighbouring items touch, so the gaps between titles come from the margins
// inside the cells. The estimated size is also what sizeForItemAt returns when the width is not
// fixed.
std::shared_ptr<UICollectionViewFlowLayout> carouselBarLayout() {
  auto layout = std::make_shared<UICollectionViewFlowLayout>();
  layout->setScrollDirection(UICollectionViewFlowLayout::ScrollDirection::horizontal);
  layout->setEstimatedItemSize({5 * Sizes::spacingM, Sizes::carouselBarHeight});
  layout->setMinimumInteritemSpacing(0);
  layout->setMinimumLineSpacing(0);
  return layout;
}

}  // namespace

DetailCarouselBarView::DetailCarouselBarView(
    std::vector<DetailCarouselBarViewCellConfiguration> titles, UIColor selectedColor,
    UIColor unselectedColor, bool fixedWidth)
    : titles_(std::move(titles)),
      selectedColor_(selectedColor),
      unselectedColor_(unselectedColor),
      fixedWidth_(fixedWidth),
      layout_(carouselBarLayout()),
      bar_(std::make_shared<UICollectionView>(CGRect{}, layout_)) {
  // One view model for each title, in the same order; cellForItemAt indexes both vectors with the
  // same number.
  for (std::size_t i = 0; i < titles_.size(); ++i) {
    viewModels_.push_back(std::make_shared<DetailCarouselBarItemViewModel>());
  }
  bar_->setShowsHorizontalScrollIndicator(false);
  bar_->setShowsVerticalScrollIndicator(false);
  bar_->setAlwaysBounceHorizontal(true);
  bar_->setAlwaysBounceVertical(false);
  bar_->setAllowsMultipleSelection(false);
  bar_->registerCell<DetailCarouselBarImageViewCell>();
  bar_->registerCell<DetailCarouselBarTextViewCell>();
  bar_->setBackgroundColor(UIColor::clear());
  addConstrainedSubviews(*this, {bar_});
  NSLayoutConstraint::activate(fill(*bar_, *this, ViewPinning::horizontalEdges()));
  // Marks the first item active through its view model, which its cell follows once bound. Without
  // titles there is no front element to touch.
  if (!viewModels_.empty()) viewModels_.front()->isSelected = true;
}

// Needs a bar already owned by a shared pointer, because shared_from_this cannot work inside the
// constructor.
void DetailCarouselBarView::didInit() {
  auto self = std::static_pointer_cast<DetailCarouselBarView>(shared_from_this());
  bar_->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
  bar_->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(
      std::static_pointer_cast<UICollectionViewDelegateFlowLayout>(self)));
}

std::shared_ptr<DetailCarouselBarView> DetailCarouselBarView::withDelegate(
    std::weak_ptr<DetailCarouselBarViewDelegate> delegate) {
  setDelegate(std::move(delegate));
  return std::static_pointer_cast<DetailCarouselBarView>(shared_from_this());
}

void DetailCarouselBarView::selectItem(std::int64_t index) {
  // With three titles, 0 to 2 pass while -1 and 3 are ignored; the test for negative values comes
  // before any conversion of the index.
  if (index < 0 || index >= static_cast<std::int64_t>(titles_.size())) return;
  bar_->selectItem(IndexPath{0, static_cast<int>(index)}, true,
                   UICollectionView::ScrollPosition::centeredHorizontally());
}

int DetailCarouselBarView::numberOfItemsInSection(UICollectionView&, int) {
  return static_cast<int>(titles_.size());
}

std::shared_ptr<UICollectionViewCell> DetailCarouselBarView::cellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
  const auto index = static_cast<std::size_t>(indexPath.item());
  std::shared_ptr<DetailCarouselBarViewCell> cell;
  // The kind of title picks the cell class; whatever is not text is read as an image, and std::get
  // would throw for any other alternative.
  if (const auto* title =
          std::get_if<DetailCarouselBarViewCellConfiguration::title>(&titles_[index].value)) {
    auto text = collectionView.dequeueReusableCell<DetailCarouselBarTextViewCell>(
        std::string(DetailCarouselBarTextViewCell::kTypeName), indexPath);
    text->titleLabel()->setText(title->text);
    cell = text;
  } else {
    const auto& image =
        std::get<DetailCarouselBarViewCellConfiguration::image>(titles_[index].value);
    auto icon = collectionView.dequeueReusableCell<DetailCarouselBarImageViewCell>(
        std::string(DetailCarouselBarImageViewCell::kTypeName), indexPath);
    const auto named = UIImage::named(image.name);
    // Template rendering makes the icon take the tint colour that the image cell sets for its
    // state. A name without an image leaves the icon empty, which also clears what a reused cell
    // showed before.
    icon->imageView()->setImage(
        named ? named->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr);
    cell = icon;
  }
  // Colours go in before the view model, so painting set off by the binding already uses this
  // bar's colours.
  cell->setSelectedColor(selectedColor_);
  cell->setUnselectedColor(unselectedColor_);
  cell->bind(viewModels_[index], nullptr);
  return cell;
}

void DetailCarouselBarView::didSelectItemAt(UICollectionView& collectionView,
                                            const IndexPath& indexPath) {
  collectionView.scrollToItem(indexPath, UICollectionView::ScrollPosition::centeredHorizontally(),
                              true);
  // The index is passed on even when the item was already selected; with the delegate gone, the
  // tap still centres the item.
  if (auto delegate = delegate_.lock()) delegate->carouselBar(*this, indexPath.item());
}

std::optional<CGSize> DetailCarouselBarView::sizeForItemAt(UICollectionView&,
                                                           UICollectionViewLayout&,
                                                           const IndexPath&) {
  // Equal shares of the bar's current width: 360 points and three titles give 120 each. The check
  // for titles keeps the division away from zero.
  if (fixedWidth_ && !titles_.empty()) {
    return CGSize{bounds().width() / static_cast<CGFloat>(titles_.size()),
                  Sizes::carouselBarHeight};
  }
  return layout_->estimatedItemSize();
}
