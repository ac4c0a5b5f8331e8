/*
 * Checks three placeholder views as a user meets them: each takes the bounds of a 390 by 844
 * window, is laid out there, and then has its texts, sizes or hidden flags read back. For the two
 * documents views the button is tapped as well, and a stub view model counts the taps. Titles are
 * compared with the localised string for their key, so no wording is fixed here.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

struct Documents : DocumentsViewModel {
  int taps = 0;
  void addDocumentButtonTapped() override { ++taps; }
};

// The frame is set first and the layout pass comes last, because the tests read sizes and tap
// views as soon as this returns.
template <class View>
std::shared_ptr<View> laidOut(UIWindow& window, std::shared_ptr<View> view) {
  view->setFrame(window.bounds());
  window.addSubview(view);
  window.layoutIfNeeded();
  return view;
}

TEST(EmptyDocumentsView, ShowsItsFixedTextsAndAsksToAddADocumentOncePerTap) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto documents = std::make_shared<Documents>();
  auto view = laidOut(window, makeView<EmptyDocumentsView>(documents));
  EXPECT_EQ(view->titleView()->text(), Translatable::localized("emptydocumentsview-title"));
  EXPECT_EQ(view->limitMaxTextView()->text(),
            Translatable::localized("emptydocumentsview-limit-max"));
  // 260 is an upper limit, not the expected height, so a smaller picture passes too.
  EXPECT_LE(view->imageView()->frame().size.height, 260);
  EXPECT_EQ(view->actionButton()->frame().size.width, view->limitMaxTextView()->frame().size.width);
  UITesting::tap(*view->actionButton());
  EXPECT_EQ(documents->taps, 1);
}

TEST(ValidDocumentsView, ShowsTheTextOfEachFailedCheck) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto documents = std::make_shared<Documents>();
  auto view = laidOut(window, makeView<ValidDocumentsView>(documents));
  struct Case {
    bool validSize, validType, sizeShown, typeShown;
  };
  for (const Case& c : {Case{false, true, true, false}, Case{true, false, false, true},
                        Case{false, false, true, true}, Case{true, true, false, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "valid size " << c.validSize << ", valid type " << c.validType);
    // One view goes through all four cases, so a call must also hide what the call before it
    // showed: the second case, with only the type invalid, has to take the size line away again.
    view->updateErrorUI(c.validSize, c.validType);
    EXPECT_EQ(!view->subtitleSizeLimitView()->isHidden(), c.sizeShown);
    EXPECT_EQ(!view->subtitleTypeSupportView()->isHidden(), c.typeShown);
  }
  EXPECT_EQ(view->titleView()->text(), Translatable::localized("validdocumentsview-title"));
  UITesting::tap(*view->actionButton());
  EXPECT_EQ(documents->taps, 1);
}

TEST(EmptyComingSoonView, ShowsTheLocalisedTitleNeverThePlaceholder) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto view = laidOut(window, std::make_shared<EmptyComingSoonView>());
  EXPECT_EQ(view->titleView()->text(), Translatable::localized("emptycomingsoonview-title"));
  EXPECT_EQ(view->subtitleView()->numberOfLines(), 2);
}

}  // namespace
