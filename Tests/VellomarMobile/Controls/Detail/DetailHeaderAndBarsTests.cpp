// The header card, the status pill, the title bar and the command bar.
// The card and the bars are also drawn to detail-header-and-bars.png beside
// the test program.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/ReferencePicture.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarView.h"
#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardView.h"
#include "VellomarMobile/Controls/Detail/DetailStatusBarView.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"

namespace {

using HeaderCard = DetailHeaderCardView<DetailHeaderCardViewModel>;

// Records what the card hands over on an avatar tap, so a test can compare it with the model and
// the view. lastView is a plain pointer that owns nothing, so it is good only for comparing
// addresses while the card is alive.
class AvatarTaps : public DetailHeaderCardViewDelegate {
 public:
  void viewAvatarDetail(const std::string& title, const std::shared_ptr<UIImage>& image,
                        UIView& view) override {
    taps.push_back(title);
    lastImage = image;
    lastView = &view;
  }
  std::vector<std::string> taps;
  std::shared_ptr<UIImage> lastImage;
  UIView* lastView = nullptr;
};

// Counts the taps that reach each side of the command bar, so a test can show that one button was
// hit and the other was not.
class CommandTaps : public DetailCommandBarViewModel {
 public:
  std::string commandBarContactNumber() const override { return ""; }
  void commandBarLeadingButtonTapped() override { ++leading; }
  void commandBarTrailingButtonTapped() override { ++trailing; }
  int leading = 0, trailing = 0;
};

class DetailHeaderAndBarsTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }

  // Everything but the subtitle, the detail and the picture address is fixed: initials AL, title
  // Ann Lee, status Active with the active flag set. Tests that give an address also queue an
  // answer for it in root->images().
  std::shared_ptr<DetailHeaderCardViewModel> cardModel(const std::string& subtitle,
                                                       const std::string& detail,
                                                       std::optional<std::string> url = {}) {
    return makeViewModel<DetailHeaderCardViewModel>(root, url, AvatarStyle::person, "AL", "Ann Lee",
                                                    subtitle, detail, true, "Active");
  }
  // Pins the top and both sides but leaves the bottom free, so the card's height comes from its
  // own content and heights can be compared between cards. The layout pass at the end makes bounds
  // and frames valid as soon as the card is returned.
  std::shared_ptr<HeaderCard> showCard(std::shared_ptr<DetailHeaderCardViewModel> model) {
    auto card = makeView<HeaderCard>(std::move(model));
    addConstrainedSubviews(*window, {card});
    NSLayoutConstraint::activate({
        card->topAnchor().constraintEqualTo(window->topAnchor(), 60),
        card->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
        card->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
    });
    window->layoutIfNeeded();
    return card;
  }

  // The widths expected in the tests below start from these 390 points.
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(DetailHeaderAndBarsTest, EmptySubtitleAndDetailLinesAreHiddenAndTheCardShrinks) {
  auto full = showCard(cardModel("Nurse at Bay Clinic", "Leeds, England"));
  // Measured before the card is taken out, as the yardstick for the shorter card built next.
  const CGFloat fullHeight = full->bounds().height();
  EXPECT_FALSE(full->subtitleView()->isHidden());
  EXPECT_FALSE(full->detailView()->isHidden());
  EXPECT_EQ(
      full->detailView()->contentCompressionResistancePriority(NSLayoutConstraint::Axis::vertical),
      UILayoutPriority::required());
  full->removeFromSuperview();

  // Both lines are empty here. A hidden detail line must also drop its vertical priority from
  // required to defaultLow, and the card must really become shorter, not just blank.
  auto model = cardModel("", "");
  auto card = showCard(model);
  EXPECT_TRUE(card->subtitleView()->isHidden());
  EXPECT_TRUE(card->detailView()->isHidden());
  EXPECT_EQ(
      card->detailView()->contentCompressionResistancePriority(NSLayoutConstraint::Axis::vertical),
      UILayoutPriority::defaultLow());
  EXPECT_FALSE(card->titleView()->isHidden());
  EXPECT_LT(card->bounds().height(), fullHeight);
  EXPECT_EQ(card->titleView()->text(), "Ann Lee");
  // The model says "Active"; the pill shows it in capitals, while its type comes from the flag and
  // not from the text.
  EXPECT_EQ(card->statusBar()->statusLabel()->text(), "ACTIVE");
  EXPECT_EQ(card->statusBar()->statusViewType(), StatusViewType::active);
  EXPECT_EQ(model->avatarViewModel.get()->initials.get(), "AL");

  // The lines come back with their values; the pill follows the flag.
  model->cardDetail = "Leeds";
  model->cardActive = false;
  EXPECT_FALSE(card->detailView()->isHidden());
  EXPECT_EQ(card->statusBar()->statusViewType(), StatusViewType::inactive);

  // A new view model replaces every value.
  auto other = makeViewModel<DetailHeaderCardViewModel>(
      root, std::nullopt, AvatarStyle::company, "BC", "Bay Clinic", "Hospital", "", true, "Client");
  // Binding a second time must replace the texts, the hidden lines, the pill and the avatar's view
  // model, and must also end the card's ties to the first model.
  card->bind(other);
  EXPECT_EQ(card->titleView()->text(), "Bay Clinic");
  EXPECT_EQ(card->subtitleView()->text(), "Hospital");
  EXPECT_TRUE(card->detailView()->isHidden());
  EXPECT_EQ(card->statusBar()->statusLabel()->text(), "CLIENT");
  EXPECT_EQ(card->avatarView()->viewModel, other->avatarViewModel.get());
  // The first model is still alive here, so a subscription left over from the first bind would put
  // this text in the title.
  model->cardTitle = "Not shown";
  EXPECT_EQ(card->titleView()->text(), "Bay Clinic");
}

TEST_F(DetailHeaderAndBarsTest, TheLinesWrapAtTheWidthTheCardHasNow) {
  auto card = makeView<HeaderCard>(cardModel("Registered Nurse at Bay Clinic", "Leeds, England"));
  // The first layout is deliberately narrow: 120 - 16 - 48 - 16 - 16 leaves 24 points for the
  // texts. A wrap width remembered from this pass would show up as wrong frames after the card is
  // widened.
  card->setFrame({0, 60, 120, 300});
  window->addSubview(card);
  window->layoutIfNeeded();
  card->setFrame({0, 60, 390, 300});
  window->layoutIfNeeded();
  // 16-point margins, the 48-point avatar and 16 points between them.
  EXPECT_EQ(card->avatarView()->frame().width(), 48);
  // The avatar, the gap and the margins take 96 of the 390 points, so the lines must be 294 wide.
  EXPECT_EQ(card->titleView()->frame().width(), 390 - 16 - 48 - 16 - 16);
  EXPECT_EQ(card->subtitleView()->frame().width(), card->titleView()->frame().width());
}

TEST_F(DetailHeaderAndBarsTest, TheCardKeepsItsHeightWhileItSlidesUnderTheBars) {
  // The record screen moves the card up under the status and title bars as
  // its page scrolls; the card must keep its 16-point margins there.
  window->setSafeAreaInsets({91, 0, 34, 0});
  auto card = makeView<HeaderCard>(cardModel("Nurse at Bay Clinic", "Leeds, England"));
  addConstrainedSubviews(*window, {card});
  // Kept in a variable because the loop below moves the card by changing only this constant.
  auto top = card->topAnchor().constraintEqualTo(window->topAnchor(), 200);
  NSLayoutConstraint::activate({
      top,
      card->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
      card->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
  });
  window->layoutIfNeeded();
  const CGFloat restingHeight = card->bounds().height();
  // Taken in window coordinates with the card's top at 200, so it can be shifted by the card's
  // movement and compared directly.
  const CGFloat restingAvatarTop = card->avatarView()->convertTo(CGPoint{}, window.get()).y;
  // With a top inset of 91 the card starts clear of the bars at 120, reaches under them at 60 and
  // 0, and is partly above the window at -80.
  for (const CGFloat y : {120.0, 60.0, 0.0, -80.0}) {
    top->setConstant(y);
    window->layoutIfNeeded();
    EXPECT_EQ(card->bounds().height(), restingHeight) << "card top at " << y;
    // The avatar must move exactly as far as the card: with the top at 60 it sits 140 points above
    // its resting place. Margins that grew with the safe area would push it lower and make the
    // card taller.
    EXPECT_EQ(card->avatarView()->convertTo(CGPoint{}, window.get()).y, restingAvatarTop - 200 + y)
        << "card top at " << y;
  }
}

TEST_F(DetailHeaderAndBarsTest, AnAvatarTapReachesTheDelegateOnlyWithAPicture) {
  // Queued before the card exists, so the answer is ready when the card's picture is asked for.
  root->images()->answers.push_back(avatarTestImage(Colors::candidatePrimary()));
  auto model = cardModel("Nurse", "", "https://example.com/ann.png");
  auto card = showCard(model);
  auto delegate = std::make_shared<AvatarTaps>();

  // This tap passes simply by not failing: there is neither a delegate nor a picture yet.
  UITesting::tap(*card->avatarView());  // no delegate
  card->setDelegate(delegate);
  // The request has already gone out, but its answer is delivered only when the run loop runs,
  // which gives the test a moment in which the picture is still loading.
  EXPECT_EQ(root->images()->requested, std::vector<std::string>{"https://example.com/ann.png"});
  EXPECT_EQ(model->avatarViewModel.get()->avatar.get(), nullptr);
  UITesting::tap(*card->avatarView());  // still loading
  EXPECT_TRUE(delegate->taps.empty());

  // Lets the queued answer arrive. The ASSERT after it stops the test if there is no picture,
  // since the later checks would then mean nothing.
  RunLoop::main().runUntilIdle();
  ASSERT_NE(model->avatarViewModel.get()->avatar.get(), nullptr);
  UITesting::tap(*card->avatarView());
  EXPECT_EQ(delegate->taps, std::vector<std::string>{"Ann Lee"});
  // Compares pointers: the delegate gets the very image the avatar's model holds, and the avatar
  // view itself rather than the card.
  EXPECT_EQ(delegate->lastImage, model->avatarViewModel.get()->avatar.get());
  EXPECT_EQ(delegate->lastView, card->avatarView().get());

  // A failed load leaves nothing to show.
  root->images()->answers.push_back(NetworkError::badNetwork());
  auto failing = showCard(cardModel("", "", "https://example.com/broken.png"));
  failing->setDelegate(delegate);
  RunLoop::main().runUntilIdle();
  UITesting::tap(*failing->avatarView());
  // The same delegate is used for both cards, so the count must stay at the one tap recorded on
  // the first card.
  EXPECT_EQ(delegate->taps.size(), 1u);
}

TEST_F(DetailHeaderAndBarsTest, ARedactedCardCoversItsPartsButNotItsBackground) {
  auto card = showCard(cardModel("Nurse", "Leeds"));
  card->setRedacted(true);
  // An ASSERT, because front() and back() below may not be called on an empty list. The order
  // matters too: the avatar comes first and the status label last.
  ASSERT_EQ(card->redactables().size(), 5u);
  for (const auto& part : card->redactables()) {
    EXPECT_TRUE(hasSubview<RedactingView>(part.view())) << part.view().typeName();
  }
  EXPECT_EQ(&card->redactables().front().view(), card->avatarView().get());
  EXPECT_EQ(&card->redactables().back().view(), card->statusBar()->statusLabel().get());
  // The covers belong inside the separate parts. One placed directly on the card or its content
  // view would hide the background as well.
  EXPECT_FALSE(hasSubview<RedactingView>(*card));
  EXPECT_FALSE(hasSubview<RedactingView>(*card->contentView()));
  card->setRedacted(false);
  // Searches from the card downwards, so that a cover left behind in one of the parts is noticed.
  EXPECT_EQ(UITesting::findViews<RedactingView>(card).size(), 0u);
}

TEST_F(DetailHeaderAndBarsTest, ThePillIsCappedRoundedAndColouredByItsType) {
  auto pill = std::make_shared<DetailStatusBarView>();
  // Until a status and a type are set, the pill has neither text nor background colour; setting
  // the status to nullopt later takes the text back to this state.
  EXPECT_EQ(pill->statusLabel()->text(), std::nullopt);
  EXPECT_EQ(pill->layer().backgroundColor(), std::nullopt);
  pill->setStatus("placed");
  EXPECT_EQ(pill->statusLabel()->text(), "PLACED");
  pill->setStatus(std::nullopt);
  EXPECT_EQ(pill->statusLabel()->text(), std::nullopt);

  // Goes through inactive first, so the checks also show that changing the type replaces the
  // colours of the earlier one.
  pill->setStatusViewType(StatusViewType::inactive);
  pill->setStatusViewType(StatusViewType::active);
  EXPECT_EQ(pill->statusLabel()->textColor(), Colors::statusActiveText());
  EXPECT_EQ(pill->layer().backgroundColor(), Colors::statusActiveBackground());
  // The colour set by hand changes only the text; the background stays the one chosen by the type.
  fluent(pill).withStatusColor(Colors::brandPrimary());
  EXPECT_EQ(pill->statusLabel()->textColor(), Colors::brandPrimary());
  EXPECT_EQ(pill->layer().backgroundColor(), Colors::statusActiveBackground());

  pill->setStatus("active");
  addConstrainedSubviews(*window, {pill});
  window->layoutIfNeeded();
  EXPECT_EQ(pill->bounds().height(), 24);
  // Half of the 24-point height, which makes the ends of the pill full half circles.
  EXPECT_EQ(pill->layer().cornerRadius(), 12);
  // The pill is 24 points wider than its label in total. The half point of tolerance leaves room
  // for rounding to whole pixels.
  EXPECT_NEAR(pill->bounds().width(), pill->statusLabel()->bounds().width() + 24, 0.5);
}

TEST_F(DetailHeaderAndBarsTest, TheCommandBarIsOneRoundedButtonOfTwoWidths) {
  auto taps = std::make_shared<CommandTaps>();
  auto bar = makeView<DetailCommandBarView>(taps, "Call", "icon_phone", "Note", "icon_note");
  EXPECT_EQ(bar->intrinsicContentSize(), (CGSize{201, 48}));
  EXPECT_EQ(bar->layer().cornerRadius(), 24);
  EXPECT_TRUE(bar->layer().masksToBounds());
  // A trailing title and icon are passed in as well, yet the bar holds just the leading button.
  EXPECT_EQ(bar->subviews().size(), 1u);
  EXPECT_EQ(bar->subviews().front(), bar->leadingButton());
  EXPECT_EQ(bar->leadingButton()->title(UIControl::State::normal()), "Call");

  addConstrainedSubviews(*window, {bar});
  // Only the centre is constrained, so the 201 by 48 size checked below can come only from the
  // bar's intrinsic size.
  NSLayoutConstraint::activate(center(*bar, *window));
  window->layoutIfNeeded();
  EXPECT_EQ(bar->bounds().size, (CGSize{201, 48}));
  EXPECT_EQ(bar->leadingButton()->frame(), bar->bounds());
  // The tap is aimed at the bar, not at the button. Because the button fills the bar's bounds, the
  // tap must arrive there and count once as leading.
  UITesting::tap(*bar);
  EXPECT_EQ(taps->leading, 1);
  EXPECT_EQ(taps->trailing, 0);

  // Without a view model a tap does nothing.
  auto unbound = makeView<DetailCommandBarView>(nullptr, "Call", "icon_phone", "", "");
  // This bar was never added to the window, so the event is sent straight to its button. The test
  // passes if the missing view model is tolerated.
  unbound->leadingButton()->sendActions(UIControl::Event::touchUpInside());
}

// Supplies the two views through the title bar's virtual methods. Both members are created after
// the base constructor has finished, so the base can ask for them only later; a virtual call made
// from its constructor would reach its own versions instead.
class BackAndTitle : public DetailTitleBarView {
 public:
  using DetailTitleBarView::DetailTitleBarView;
  std::shared_ptr<UIView> leadingView() override { return back; }
  std::shared_ptr<UIView> titleView() override { return title; }
  std::shared_ptr<UIButton> back = std::make_shared<UIButton>();
  std::shared_ptr<UILabel> title = std::make_shared<UILabel>();
};

TEST_F(DetailHeaderAndBarsTest, TheTitleBarLaysOutWhatItsSubclassGives) {
  // Without a subclass there is nothing to lay out: the bar has no subviews, and its intrinsic
  // size is the expanded fitting size.
  auto empty = makeView<DetailTitleBarView>();
  EXPECT_TRUE(empty->subviews().empty());
  EXPECT_EQ(empty->intrinsicContentSize(), UIView::layoutFittingExpandedSize());

  auto bar = makeView<BackAndTitle>();
  // Long enough to press against the back button, so the minimum gap between the two is really put
  // to the test.
  bar->title->setText("A rather long title that will not fit in the bar at all, surely");
  bar->setFrame({0, 0, 390, 44});
  window->addSubview(bar);
  window->layoutIfNeeded();
  EXPECT_EQ(bar->back->imageEdgeInsets(), (UIEdgeInsets{0, -24, 0, 0}));
  EXPECT_GE(bar->back->frame().width(), 44);
  EXPECT_EQ(bar->back->frame().height(), 44);
  // At least 16 points must separate the button and the title, less half a point for rounding: if
  // the button ends at 44, the title may start at 59.5 or further right.
  EXPECT_GE(bar->title->frame().minX(), bar->back->frame().maxX() + 16 - 0.5);
}

TEST_F(DetailHeaderAndBarsTest, DrawsTheCardAndTheBars) {
  window->setBackgroundColor(Colors::backgroundLists());
  // One answer is enough, because only the first card is given an address.
  root->images()->answers.push_back(avatarTestImage(Colors::candidatePrimary(), {30, 30}));
  auto card = makeView<HeaderCard>(cardModel("Registered Nurse at Bay Clinic",
                                             "Leeds, West Yorkshire, England",
                                             "https://example.com/ann.png"));
  auto plain = makeView<HeaderCard>(cardModel("", ""));
  // Changed after the card was made, so the picture also shows that the card follows later changes
  // to its model.
  plain->viewModel->cardActive = false;
  plain->viewModel->cardStatus = "Not looking";
  auto pill = std::make_shared<DetailStatusBarView>();
  pill->setStatus("Inactive");
  pill->setStatusViewType(StatusViewType::inactive);
  auto column = fluent(std::make_shared<UIStackView>())
                    .withAxis(NSLayoutConstraint::Axis::vertical)
                    .withAlignment(UIStackView::Alignment::fill)
                    .withSpacing(16)
                    .withArrangedSubviews({card, plain})
                    .get();
  auto bar = makeView<DetailCommandBarView>(std::make_shared<CommandTaps>(), "Call", "icon_phone",
                                            "Note", "icon_note");
  addConstrainedSubviews(*window, {column, pill, bar});
  NSLayoutConstraint::activate({
      column->topAnchor().constraintEqualTo(window->topAnchor(), 60),
      column->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
      column->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
      pill->topAnchor().constraintEqualTo(column->bottomAnchor(), 16),
      pill->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 16),
      bar->centerXAnchor().constraintEqualTo(window->centerXAnchor()),
      bar->bottomAnchor().constraintEqualTo(window->bottomAnchor(),
                                            -Sizes::commandBarBottomPadding),
  });
  // The picture must arrive before layout and drawing. Without this step the avatar's image would
  // still be loading when the window is rendered.
  RunLoop::main().runUntilIdle();
  window->layoutIfNeeded();
  EXPECT_EQ(plain->frame().minY(), card->frame().maxY() + 16);
  // The cards' look (their shadows, the avatar, the texts), the pill and
  // the command bar, against the pictures kept of them: the part with the
  // cards and the pill (and room for the shadows), and the whole window.
  const auto picture = ViewRenderer::image(*window, 2);
  // The picture is dereferenced below, so the test has to stop here if rendering gave nothing.
  ASSERT_TRUE(picture);
  // The negative inset grows the area by 8 points on each side. Both frames are in window
  // coordinates, and the factor 2 below matches the scale of the picture: the column's top at 60
  // gives an edge at 52 points, or 104 pixels.
  const CGRect cards = column->frame().unionWith(pill->frame()).insetBy(-8, -8);
  EXPECT_TRUE(testsupport::matchesReference(
      *picture, "Tests/VellomarMobile/Controls/Detail/references/detail-header-cards.png",
      testsupport::PictureRegion{
          static_cast<int>(cards.minX() * 2), static_cast<int>(cards.minY() * 2),
          static_cast<int>(cards.width() * 2), static_cast<int>(cards.height() * 2)}));
  EXPECT_TRUE(testsupport::matchesReference(
      *picture, "Tests/VellomarMobile/Controls/Detail/references/detail-header-and-bars.png"));
}

}  // namespace
