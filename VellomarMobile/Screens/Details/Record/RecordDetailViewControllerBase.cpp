/*
 * Runs a record screen from its RecordDetailViewModel. The bars, the menu button and the header
 * card view are made on first use and kept, and the overrides that return views hand out those
 * same objects. bind() then follows the view model: a new header card goes into the existing card
 * view and its height is written back, a changed number hides or shows the command bar, and a
 * display state opens or hides a child. Whatever uses recordSelf(), bind() included, needs the
 * controller to be owned by a shared_ptr already.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewControllerBase.h"

#include <optional>

#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/UI/UINavigationController.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailBarsOpener.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhotoOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/TaskEntryOpener.h"

// The base is given a copy because it is initialised before recordViewModel_; moving the pointer
// into the base would leave the member null.
RecordDetailViewControllerBase::RecordDetailViewControllerBase(
    std::shared_ptr<RecordDetailViewModel> recordViewModel)
    : DetailPagesViewControllerBase(recordViewModel),
      recordViewModel_(std::move(recordViewModel)) {}

RecordDetailViewControllerBase::~RecordDetailViewControllerBase() = default;

UIStatusBarStyle RecordDetailViewControllerBase::statusBarStyle() const {
  return UIStatusBarStyle::lightContent;
}
UIColor RecordDetailViewControllerBase::viewBackgroundColor() const {
  return Colors::backgroundLists();
}
std::vector<DetailCarouselBarViewCellConfiguration>
RecordDetailViewControllerBase::carouselBarTitles() const {
  std::vector<DetailCarouselBarViewCellConfiguration> titles;
  for (const auto& key : tabTitleKeys()) {
    titles.push_back({DetailCarouselBarViewCellConfiguration::title{Translatable::localized(key)}});
  }
  return titles;
}
UIColor RecordDetailViewControllerBase::carouselBarColor() const {
  return Colors::backgroundPrimary();
}
UIColor RecordDetailViewControllerBase::carouselSelectedColor() const {
  return Colors::brandPrimary();
}
UIColor RecordDetailViewControllerBase::carouselUnselectedColor() const {
  return Colors::textSecondary();
}
std::shared_ptr<UIView> RecordDetailViewControllerBase::titleBarView() {
  return RecordDetailBarsOpener::view(titleBar());
}
std::shared_ptr<UIView> RecordDetailViewControllerBase::commandBarView() {
  return RecordDetailBarsOpener::view(commandBar());
}
std::shared_ptr<UIView> RecordDetailViewControllerBase::commandActionButton() {
  return RecordDetailBarsOpener::view(menuButton());
}

std::shared_ptr<UIView> RecordDetailViewControllerBase::headerView() {
  return RecordDetailHeaderCardOpener::view(headerCardView());
}

const std::shared_ptr<SearchRecordDetailTitleBarView>& RecordDetailViewControllerBase::titleBar() {
  // The bar gets the screen's own view model, seen as a DetailTitleBarViewModel. The cast shares
  // ownership, so bar and screen work on one object.
  if (!titleBar_) {
    titleBar_ = RecordDetailBarsOpener::makeTitleBar(
        std::static_pointer_cast<DetailTitleBarViewModel>(recordViewModel_));
  }
  return titleBar_;
}

const std::shared_ptr<SearchRecordDetailCommandBarView>&
RecordDetailViewControllerBase::commandBar() {
  if (!commandBar_) {
    commandBar_ = RecordDetailBarsOpener::makeCommandBar(
        std::static_pointer_cast<DetailCommandBarViewModel>(recordViewModel_));
  }
  return commandBar_;
}

const std::shared_ptr<MenuActionButton>& RecordDetailViewControllerBase::menuButton() {
  if (!menuButton_) {
    menuButton_ = RecordDetailBarsOpener::makeMenuButton(
        std::static_pointer_cast<MenuActionButtonViewModel>(recordViewModel_));
  }
  return menuButton_;
}

const std::shared_ptr<RecordDetailHeaderCardView>&
RecordDetailViewControllerBase::headerCardView() {
  if (!headerCardView_) {
    // Made from the card published at the moment of first use. Later cards are bound into this
    // same view by updateHeaderCard, so the view is never replaced.
    headerCardView_ =
        RecordDetailHeaderCardOpener::make(recordViewModel_->headerCardViewModel.get());
  }
  return headerCardView_;
}

void RecordDetailViewControllerBase::bind() {
  DetailPagesViewControllerBase::bind();
  // headerCardView() makes the card view here if nothing has asked for it yet, already showing the
  // current card. That is why the subscription below can drop the first value.
  RecordDetailHeaderCardOpener::setDelegate(
      *headerCardView(), std::static_pointer_cast<DetailHeaderCardViewDelegate>(recordSelf()));
  // A reloaded record's header card shows in the same turn as its rows.
  follow(recordViewModel_->headerCardViewModel.publisher().dropFirst(), *this,
         &RecordDetailViewControllerBase::updateHeaderCard);
  // Every request counts, a repeated one too: a cancelled file picker
  // opens again when asked again.
  follow(recordViewModel_->displayState.publisher().dropFirst(), *this,
         &RecordDetailViewControllerBase::updateDisplayState, nextTurn());
  // Just real changes of the number get through. If it goes from empty to "555" and a reload
  // publishes "555" again, the starting empty value is dropped, the first "555" shows the bar and
  // the second is filtered out. A later empty number hides it.
  follow(
      recordViewModel_->contactNumber.publisher().dropFirst().removeDuplicates(), *this,
      [](RecordDetailViewControllerBase& self, const std::string& number) {
        RecordDetailBarsOpener::setHidden(*self.commandBar(), number.empty());
      },
      nextTurn());
}

void RecordDetailViewControllerBase::viewWillAppear(bool animated) {
  DetailPagesViewControllerBase::viewWillAppear(animated);
  if (auto* navigation = navigationController()) {
    navigation->setNavigationBarHidden(false, false);
  }
}

void RecordDetailViewControllerBase::showAddDocumentViewController(const URL& fileURL) {
  // Checked before the form's view model is made, so without a navigation controller the call has
  // no effect.
  if (!navigationController()) return;
  pushChildScreen(*this, screenOver<AddDocumentViewController>(
                             recordViewModel_->addDocumentViewModel(fileURL)));
}

void RecordDetailViewControllerBase::viewAvatarDetail(const std::string& title,
                                                      const std::shared_ptr<UIImage>& image,
                                                      UIView& inView) {
  auto* navigation = navigationController();
  // Leaving here, before the avatar's alpha is touched, keeps the avatar visible when there is
  // nothing to present on.
  if (!navigation) return;
  auto screen = openScreen<DetailPhotoViewController>(
      recordViewModel_->createPhotoDetailViewModel(title, image));
  // shared_from_this() throws unless the tapped view is owned by a shared_ptr.
  auto avatar = std::static_pointer_cast<UIView>(inView.shared_from_this());
  setTransitionView(avatar);
  avatar->setAlpha(0);
  screen->setModalPresentationStyle(UIModalPresentationStyle::custom);
  // The custom style and the delegate have to be set before present(), since UIKit reads them when
  // the presentation starts; set later, the zoom would not run.
  screen->setTransitioningDelegate(
      std::static_pointer_cast<UIViewControllerTransitioningDelegate>(recordSelf()));
  navigation->present(screen, true);
}

// Must not be called from a constructor, where no shared_ptr owns the object yet and
// shared_from_this() throws.
std::shared_ptr<RecordDetailViewControllerBase> RecordDetailViewControllerBase::recordSelf() {
  return std::static_pointer_cast<RecordDetailViewControllerBase>(shared_from_this());
}

void RecordDetailViewControllerBase::updateHeaderCard(
    const std::shared_ptr<RecordDetailHeaderCardViewModel>& card) {
  // Binding returns the height for the new card, and storing it in the view model keeps
  // headerHeight in step with what the view shows.
  recordViewModel_->headerHeight = RecordDetailHeaderCardOpener::bind(*headerCardView(), card);
}

void RecordDetailViewControllerBase::updateDisplayState(
    const std::optional<RecordDetailViewModel::DisplayState>& state) {
  // An empty state means the child has ended. The last branch takes each value other than
  // isShowingCreateTask, so a state added to the enum would open the file picker until it gets a
  // branch of its own.
  if (!state) {
    hideChildViewController();
  } else if (*state == RecordDetailViewModel::DisplayState::isShowingCreateTask) {
    if (!navigationController()) return;
    pushChildScreen(*this,
                    screenOver<TaskEntryViewController>(recordViewModel_->taskEntryViewModel()));
  } else {
    showFilePicker();
  }
}
