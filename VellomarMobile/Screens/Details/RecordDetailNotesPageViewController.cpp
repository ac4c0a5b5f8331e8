/*
 * Fills the Notes tab with a coming-soon panel placed by competing constraints. Loading the view
 * sets a weak centring and a firm bottom limit, and the binding then adds a top floor for each
 * header height reported, which pushes the panel down from the centre when the header card is
 * tall.
 */
#include "VellomarMobile/Screens/Details/RecordDetailNotesPageViewController.h"

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

const std::shared_ptr<EmptyComingSoonView>& RecordDetailNotesPageViewController::emptyView() {
  if (!emptyView_) emptyView_ = std::make_shared<EmptyComingSoonView>();
  return emptyView_;
}

void RecordDetailNotesPageViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  const auto& root = view();
  const auto& empty = emptyView();
  // Comes before the constraints: UIKit cannot activate a constraint between views that share no
  // ancestor.
  addConstrainedSubviews(*root, {empty});
  // Centring has low priority and gives way first. The bottom limit and the sides keep the default
  // required priority.
  NSLayoutConstraint::activate({
      fluent(empty->centerYAnchor().constraintEqualTo(root->centerYAnchor(), -Sizes::spacingXL))
          .withPriority(UILayoutPriority::defaultLow())
          .get(),
      empty->bottomAnchor().constraintLessThanOrEqualTo(root->bottomAnchor(),
                                                        Sizes::spacingL - Sizes::scrollInsetBottom),
      empty->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      empty->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
  });
}

void RecordDetailNotesPageViewController::bind() {
  // Each new header height adds a floor; the earlier ones stay, so the
  // panel keeps below the tallest header card seen.
  follow(
      viewModel->headerViewHeight.publisher().dropFirst().removeDuplicates(), *this,
      [](RecordDetailNotesPageViewController& self, CGFloat height) {
        // After heights 200 and then 150 both floors are active and the 200 one decides. High
        // priority is still below required, so if space runs out the floor yields to the bottom
        // limit.
        const auto& root = self.view();
        fluent(self.emptyView()->topAnchor().constraintGreaterThanOrEqualTo(
                   root->topAnchor(), height + Sizes::emptyViewTopOffset))
            .withPriority(UILayoutPriority::defaultHigh())
            .get()
            ->setActive(true);
      },
      AnyScheduler::main());
}
