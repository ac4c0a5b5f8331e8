// The record cards of the Details tabs: what each shows bound empty,
// filled and re-bound, the taps that reach their owners, the links they
// open, and the list item that hands them to the list page.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/URLOpener.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailActiveItemCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailDescriptionCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailItemCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailRecruitersCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailSocialMediaCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCell.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCell.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarView.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

// True when no constraint in the list is inactive, so also for an empty list; noneActive answers
// true there as well.
bool allActive(const Constraints& constraints) {
  for (const auto& c : constraints) {
    if (!c->isActive()) return false;
  }
  return true;
}
// Not the negation of allActive: a list that is half switched over fails both.
bool noneActive(const Constraints& constraints) {
  for (const auto& c : constraints) {
    if (c->isActive()) return false;
  }
  return true;
}

// A cell measured and laid out as a table does, at a phone's width.
template <class Cell>
void layOut(Cell& cell, CGFloat width = 390) {
  // The height comes first because the frame needs it: the cell tells what it needs at this width,
  // gets just that, and is laid out on the spot. Frames read afterwards belong to the current
  // binding, so a test that reads them after another bind calls this again.
  const CGFloat height = cell.fittingHeight(width);
  cell.setFrame({0, 0, width, height});
  cell.layoutIfNeeded();
}

// The URL opener is shared by the whole process, so SetUp keeps the old one and TearDown puts it
// back; otherwise links opened by later tests would still go to this recorder. gtest builds a new
// fixture for each test, so the record of opened links starts out new as well.
class DetailCellsTest : public testing::Test, protected DetailTestFixture {
 protected:
  void SetUp() override {
    previousOpener_ = sharedURLOpener();
    setSharedURLOpener(opener);
  }
  void TearDown() override { setSharedURLOpener(previousOpener_); }

  // The schemes named here include file and javascript, so the refusal of such links that the
  // tests below expect has to come from the cards themselves.
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>(
      std::set<std::string>{"http", "https", "file", "javascript", "tel", "geo"});

 private:
  std::shared_ptr<URLOpener> previousOpener_;
};

TEST_F(DetailCellsTest, CellViewModelsAndTheirListItemsAreNeverTheSameRow) {
  auto text = DetailTextCellViewModel::fromKeys(root, "detailview-detail-recruiters-title",
                                                "detailview-detail-none-placeholder",
                                                DetailTextItemType::skills);
  // Two reads of id() give two different ids and the card differs even from itself, so comparing
  // cards can't take an old row for an unchanged one.
  EXPECT_NE(text->id(), text->id());
  EXPECT_FALSE(*text == *text);
  EXPECT_FALSE(text->isPlaceholder());
  EXPECT_TRUE(text->notifierSubscriptions.empty());

  // A null second means that the case checks one container alone; where it is set, both containers
  // wrap the same card.
  struct Case {
    std::shared_ptr<DetailCellViewModelContainer> first, second;
    std::string cell;
  };
  // These two are made ahead of the table since both containers of their case must hold the same
  // card.
  auto custom = DetailCustomFieldsCellViewModel::fromKeys(root, "a", "b");
  auto item = DetailItemCellViewModel::fromKeys(root, "a", "b");
  const std::vector<Case> cases = {
      {DetailCellViewModelContainer::descriptionCell(
           DetailDescriptionCellViewModel::fromKeys(root, "p", DetailDescriptionItemType::none)),
       nullptr, "DetailDescriptionCell"},
      {DetailCellViewModelContainer::textCell(text), DetailCellViewModelContainer::textCell(text),
       "DetailTextCell"},
      {DetailCellViewModelContainer::activeItemCell(
           DetailActiveItemCellViewModel::fromKeys(root, "a", "b", DetailActiveItemType::call)),
       nullptr, "DetailActiveItemCell"},
      {DetailCellViewModelContainer::itemCell(item), DetailCellViewModelContainer::itemCell(item),
       "DetailItemCell"},
      {DetailCellViewModelContainer::wrappingCell(
           DetailWrappingCellViewModel::fromKeys(root, "a", "b", DetailWrappingItemType::none)),
       nullptr, "DetailWrappingCell"},
      {DetailCellViewModelContainer::socialMediaCell(
           DetailSocialMediaCellViewModel::fromKeys(root, "a", "b")),
       nullptr, "DetailSocialMediaCell"},
      {DetailCellViewModelContainer::recruitersCell(
           DetailRecruitersCellViewModel::fromKeys(root, "a", "b")),
       nullptr, "DetailRecruitersCell"},
      {DetailCellViewModelContainer::customFieldsCell(custom),
       DetailCellViewModelContainer::customFieldsCell(custom), "DetailCustomFieldsCell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    const auto configuration = c.first->configuration();
    // One name serves twice, as the reuse identifier and as the name of the class to make.
    EXPECT_EQ(configuration.cellIdentifier, c.cell);
    EXPECT_EQ(configuration.cellType.typeName, c.cell);
    // The class it names makes the cell its binding binds the card to.
    auto cell = configuration.cellType.make(UITableViewCell::CellStyle::defaultStyle, c.cell);
    ASSERT_NE(cell, nullptr);
    // The cell passed in has to be of the class the binding expects, hence one made by the same
    // configuration. A null height callback must be accepted.
    EXPECT_NO_THROW(configuration.configuration(*cell, nullptr));
    EXPECT_FALSE(c.first->isPlaceholder());
    EXPECT_FALSE(*c.first == *c.first);
    if (!c.second) continue;
    // Two items of one card are two rows: a new list state replaces the row.
    EXPECT_FALSE(*c.first == *c.second);
    // The containers have ids of their own, so they stay two rows even though the card inside is
    // the same.
    EXPECT_NE(c.first->id, c.second->id);
    // ListItemRef does not go by the container's own ==, which is false even between an object and
    // itself. That is why the last check of the loop can succeed.
    EXPECT_FALSE(ListItemRef<DetailCellViewModelContainer>(c.first) ==
                 ListItemRef<DetailCellViewModelContainer>(c.second));
    // An item still finds itself in the state that holds it.
    EXPECT_EQ(ListItemRef<DetailCellViewModelContainer>(c.first),
              ListItemRef<DetailCellViewModelContainer>(c.first));
  }
}

TEST_F(DetailCellsTest, TextCardShowsThePlaceholderThePillOrTheValueWithItsMoreLine) {
  auto empty = DetailTextCellViewModel::fromKeys(
      root, "jobdetailview-detail-candidate-matches-title", "detailview-detail-none-placeholder",
      DetailTextItemType::candidateMatches);
  // One cell is bound over and over without prepareForReuse, so bind itself has to undo what the
  // previous state showed.
  auto cell = std::make_shared<DetailTextCell>();
  EXPECT_EQ(cell->titleView()->text(), "DUMMY");
  cell->bind(empty, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->placeholderView()->isHidden());
  EXPECT_EQ(cell->placeholderView()->text(),
            Translatable::localized("detailview-detail-none-placeholder"));
  EXPECT_TRUE(cell->textStackView()->isHidden());
  EXPECT_TRUE(cell->textBackgroundView()->isHidden());
  EXPECT_TRUE(cell->disclosureView()->isHidden());
  // One of the two constraint sets is in force after a bind and the other is off; both at once
  // would place the same views in two ways.
  EXPECT_TRUE(allActive(cell->fieldsEmptyConstraints()));
  EXPECT_TRUE(noneActive(cell->fieldsValueConstraints()));
  // With no chevron to make room for, the placeholder ends at 390 - 16 = 374.
  EXPECT_NEAR(cell->placeholderView()->frame().maxX(), 390 - 16, 0.5);

  // The same cell re-bound to five matches: a pill next to the chevron.
  auto matches =
      DetailTextCellViewModel::fromKeys(root, "a", "b", DetailTextItemType::candidateMatches, "5");
  // Type and text together choose the pill: the same type without a text gave the placeholder
  // above.
  cell->bind(matches, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->textBackgroundView()->isHidden());
  EXPECT_EQ(cell->textBackgroundView()->title(UIControl::State::normal()), "5");
  EXPECT_TRUE(cell->textStackView()->isHidden());
  EXPECT_TRUE(cell->placeholderView()->isHidden());
  EXPECT_FALSE(cell->disclosureView()->isHidden());
  EXPECT_TRUE(allActive(cell->fieldsValueConstraints()));
  EXPECT_TRUE(noneActive(cell->fieldsEmptyConstraints()));
  EXPECT_NEAR(cell->textBackgroundView()->frame().height(), 30, 0.5);
  EXPECT_NEAR(cell->textBackgroundView()->frame().maxX(),
              cell->disclosureView()->frame().minX() - 10, 0.5);

  // A first contact with a count of the others: one line of value over the
  // more line; without it the value has its three lines back.
  auto contact = DetailTextCellViewModel::fromKeys(root, "a", "b", DetailTextItemType::contact,
                                                   "Ann Lee", "+2 more");
  cell->bind(contact, nullptr);
  EXPECT_EQ(cell->textView()->numberOfLines(), 1);
  EXPECT_FALSE(cell->textMoreView()->isHidden());
  EXPECT_EQ(cell->textMoreView()->text(), "+2 more");
  EXPECT_TRUE(cell->textBackgroundView()->isHidden());
  // An empty count means the same as no count: the line is hidden rather than left blank.
  contact->textMore = "";
  cell->bind(contact, nullptr);
  EXPECT_EQ(cell->textView()->numberOfLines(), 3);
  EXPECT_TRUE(cell->textMoreView()->isHidden());

  // The "View" link frees the title from its one line and 45 % cap.
  EXPECT_EQ(cell->titleView()->numberOfLines(), 1);
  EXPECT_TRUE(allActive(cell->fieldsMaxTitleConstraints()));
  // The view model knows the link by its text being equal to the localized word, so the test sets
  // just that text and the type stays contact.
  contact->text = Translatable::localized("detailcellview-view-title");
  EXPECT_TRUE(contact->isViewArrowField());
  cell->bind(contact, nullptr);
  EXPECT_EQ(cell->titleView()->numberOfLines(), 3);
  EXPECT_TRUE(noneActive(cell->fieldsMaxTitleConstraints()));
  EXPECT_EQ(contact->configuration().cellIdentifier, "DetailTextCell");
}

TEST_F(DetailCellsTest, ActiveCardTellsItsOtherValuesAndHandsATapToItsOwnerOnce) {
  auto email = DetailActiveItemCellViewModel::fromKeys(root, "emaildetailview-title",
                                                       "detailview-detail-none-placeholder",
                                                       DetailActiveItemType::email);
  std::vector<std::pair<DetailActiveItemType, std::string>> taps;
  email->activeTextTapped = [&](DetailActiveItemType type, const std::string& text) {
    taps.emplace_back(type, text);
  };
  auto cell = std::make_shared<DetailActiveItemCell>();
  cell->bind(email, nullptr);
  // The callback is set but the text is empty, so the tap is dropped instead of passing an empty
  // address on.
  cell->mainActionTextView()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_TRUE(taps.empty());  // no value, no tap
  EXPECT_TRUE(cell->otherTextView()->isHidden());
  EXPECT_TRUE(allActive(cell->fieldsEmptyConstraints()));

  email->text = "ann@example.com";
  email->other = {"a@example.com", "b@example.com", "c@example.com"};
  // This is the second bind of the same cell. Its button must end up with one action, or the tap
  // below would be logged twice.
  cell->bind(email, nullptr);
  layOut(*cell);
  EXPECT_TRUE(cell->placeholderView()->isHidden());
  EXPECT_FALSE(cell->otherTextView()->isHidden());
  // The line carries the count of the other values, three here, and the localized format takes it
  // as a string.
  EXPECT_EQ(cell->otherTextView()->text(),
            Translatable::localized("detailemailcell-other-more", std::string("3")));
  EXPECT_FALSE(cell->disclosureView()->isHidden());
  EXPECT_TRUE(allActive(cell->fieldsValueConstraints()));
  EXPECT_NEAR(cell->contentActiveView()->frame().maxX(),
              cell->disclosureView()->frame().minX() - 10, 0.5);
  // The tap passes the value held at the tap.
  email->text = "bo@example.com";
  cell->mainActionTextView()->sendActions(UIControl::Event::touchUpInside());
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].first, DetailActiveItemType::email);
  EXPECT_EQ(taps[0].second, "bo@example.com");

  // A phone's other line names the fax, never the number; a link's is empty.
  auto phone =
      DetailActiveItemCellViewModel::fromKeys(root, "a", "b", DetailActiveItemType::call, "0123");
  phone->other = {"0999"};
  cell->bind(phone, nullptr);
  EXPECT_EQ(cell->otherTextView()->text(),
            Translatable::localized("detailview-detail-phone-other-fax-title"));
  auto link = DetailActiveItemCellViewModel::fromKeys(root, "a", "b", DetailActiveItemType::link,
                                                      "https://x.org");
  cell->bind(link, nullptr);
  EXPECT_TRUE(cell->otherTextView()->isHidden());
  EXPECT_TRUE(cell->disclosureView()->isHidden());
  // A link has a value, yet its card uses the set named for empty fields: there is no chevron to
  // leave room for, just as on an empty card.
  EXPECT_TRUE(allActive(cell->fieldsEmptyConstraints()));
}

TEST_F(DetailCellsTest, WrappingCardMovesAValueTooLongForThreeLinesBelowItsTitle) {
  auto address = DetailWrappingCellViewModel::fromKeys(root, "detailcellview-address-title",
                                                       "detailview-detail-address-placeholder",
                                                       DetailWrappingItemType::address);
  std::vector<std::string> taps;
  address->activeTextTapped = [&](DetailWrappingItemType, const std::string& text) {
    taps.push_back(text);
  };
  auto cell = std::make_shared<DetailWrappingCell>();
  cell->bind(address, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->placeholderView()->isHidden());
  EXPECT_TRUE(cell->actionTextView()->isHidden());
  EXPECT_TRUE(cell->actionLongTextView()->isHidden());
  EXPECT_TRUE(cell->disclosureView()->isHidden());

  address->text = "12 Park Row, Leeds";
  cell->bind(address, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->contentTextView()->isHidden());
  EXPECT_TRUE(cell->actionLongTextView()->isHidden());
  EXPECT_EQ(cell->textView()->textColor(), Colors::textActionPrimary());
  cell->actionTextView()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, std::vector<std::string>{"12 Park Row, Leeds"});

  // Twelve pieces of 21 or 22 characters make 254 in all, far more than three lines hold at this
  // width.
  std::string longAddress;
  for (int i = 0; i < 12; ++i) longAddress += "Flat " + std::to_string(i) + ", Long Street, ";
  address->text = longAddress;
  cell->bind(address, nullptr);
  layOut(*cell);
  EXPECT_TRUE(cell->contentTextView()->isHidden());
  EXPECT_FALSE(cell->actionLongTextView()->isHidden());
  EXPECT_GT(cell->longTextView()->frame().height(), 60);
  cell->actionLongTextView()->sendActions(UIControl::Event::touchUpInside());
  // The long layout has a button of its own with the same callback behind it, so the log gains a
  // second entry.
  EXPECT_EQ(taps.size(), 2u);

  // Reused for a company: the short layout again, a chevron, no taps.
  cell->prepareForReuse();
  auto company = DetailWrappingCellViewModel::fromKeys(
      root, "a", "b", DetailWrappingItemType::company, "Bay Clinic");
  cell->bind(company, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->contentTextView()->isHidden());
  EXPECT_FALSE(cell->disclosureView()->isHidden());
  // The button itself takes no touches for a company, and the text has the secondary colour
  // instead of the action colour that marks an address as tappable.
  EXPECT_FALSE(cell->actionTextView()->isUserInteractionEnabled());
  EXPECT_EQ(cell->textView()->textColor(), Colors::textSecondary());
}

TEST_F(DetailCellsTest, DescriptionCardDrawsItsHtmlInThreeLinesAndAChevronByKind) {
  auto summary = DetailDescriptionCellViewModel::fromKeys(
      root, "candidatedetailview-detail-summary-placeholder", DetailDescriptionItemType::summary);
  auto cell = std::make_shared<DetailDescriptionCell>();
  cell->bind(summary, nullptr);
  EXPECT_FALSE(cell->placeholderView()->isHidden());
  EXPECT_TRUE(cell->disclosureView()->isHidden());

  summary->text = "<p>A <b>strong</b> nurse</p>";
  cell->bind(summary, nullptr);
  ASSERT_TRUE(cell->textView()->attributedText().has_value());
  // The tags do not end up in the text: string() holds just the words.
  EXPECT_EQ(cell->textView()->attributedText()->string(), "A strong nurse");
  EXPECT_TRUE(cell->placeholderView()->isHidden());
  EXPECT_FALSE(cell->disclosureView()->isHidden());
  EXPECT_EQ(cell->textView()->numberOfLines(), 3);
  EXPECT_EQ(cell->textView()->lineBreakMode(), NSLineBreakMode::byTruncatingTail);

  // The text is left in place, so this shows that the chevron depends on the type as well; the
  // empty summary above had none for want of a text.
  summary->type = DetailDescriptionItemType::none;
  cell->bind(summary, nullptr);
  EXPECT_TRUE(cell->disclosureView()->isHidden());
}

TEST_F(DetailCellsTest, SocialCardShowsItsIconsInOrderAfterTheTitleAndOpensWebLinksOnly) {
  auto social = DetailSocialMediaCellViewModel::fromKeys(
      root, "detailview-detail-social-media-title", "detailview-detail-social-media-placeholder");
  auto cell = std::make_shared<DetailSocialMediaCell>();
  // The placeholder is switched by its alpha and not by isHidden, so it keeps its place in the
  // layout.
  EXPECT_EQ(cell->placeholderView()->alpha(), 1);
  EXPECT_TRUE(cell->linkedInView()->isHidden());

  // The values go in the order Facebook, LinkedIn, Twitter, as the checks below show. The empty
  // first one hides its icon.
  social->updateSocialValue(Social{"", "https://linkedin.com/in/ann", "https://x.com/ann"});
  social->title = "Social media profiles of this record, a long title";
  cell->bind(social, nullptr);
  layOut(*cell);
  EXPECT_EQ(cell->placeholderView()->alpha(), 0);
  EXPECT_FALSE(cell->linkedInView()->isHidden());
  EXPECT_TRUE(cell->facebookView()->isHidden());
  EXPECT_FALSE(cell->twitterView()->isHidden());
  // The icons close up at the trailing end and start after the title.
  const CGRect linkedIn =
      cell->linkedInView()->convertTo(cell->linkedInView()->bounds(), cell.get());
  const CGRect twitter = cell->twitterView()->convertTo(cell->twitterView()->bounds(), cell.get());
  EXPECT_NEAR(twitter.maxX(), 390 - 16, 0.5);
  // Neighbouring icons are 8 apart with the Facebook icon hidden, so a hidden icon leaves no gap
  // between the two shown.
  EXPECT_NEAR(twitter.minX() - linkedIn.maxX(), 8, 0.5);
  // The long title has to give way: the icons start at least 16 after it, less half a point for
  // rounding.
  EXPECT_GE(linkedIn.minX(), cell->titleView()->frame().maxX() + 16 - 0.5);

  cell->twitterView()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(opener->openedURLs().size(), 1u);
  // Links from record data open over http and https only.
  for (const std::string link : {"javascript:alert(1)", "file:///etc/passwd", "not a link"}) {
    social->linkedInUrl = link;
    // The view model is called without going through the cell, so the check of the scheme has to
    // happen behind this call and not in the button. The last string has no scheme at all.
    social->tapOpenLinkedIn();
  }
  // Still the one link that the Twitter tap opened.
  EXPECT_EQ(opener->openedURLs().size(), 1u);

  social->updateSocialValue(std::nullopt);
  // A missing Social sets the links back to empty strings; a card filled again would otherwise
  // keep the profiles of the previous value.
  EXPECT_EQ(social->twitterUrl.get(), "");
  cell->bind(social, nullptr);
  EXPECT_EQ(cell->placeholderView()->alpha(), 1);
  EXPECT_TRUE(cell->twitterView()->isHidden());
}

TEST_F(DetailCellsTest, RecruitersCardShowsThreeAvatarsAndCountsTheRest) {
  auto card = DetailRecruitersCellViewModel::fromKeys(root, "detailview-detail-recruiters-title",
                                                      "detailview-detail-recruiters-placeholder");
  auto cell = std::make_shared<DetailRecruitersCell>();
  cell->bind(card, nullptr);
  EXPECT_EQ(cell->placeholderView()->alpha(), 1);
  EXPECT_EQ(cell->avatarsView()->alpha(), 0);

  std::vector<AvatarConfiguration> five;
  for (const char* initials : {"AL", "BO", "CY", "DI", "ED"}) {
    five.push_back(AvatarConfiguration{.initials = initials});
  }
  card->recruiters = root->createMultiAvatarViewModel(five);
  cell->bind(card, nullptr);
  // The loop is drained before the stack is read, so avatars filled in on a later turn are there
  // by then.
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(cell->placeholderView()->alpha(), 0);
  EXPECT_EQ(cell->avatarsView()->alpha(), 1);
  const auto& shown = cell->avatarsView()->stackView()->arrangedSubviews();
  // Five recruiters give three avatars and one badge, so four views, and the badge counts 5 - 3 =
  // 2.
  ASSERT_EQ(shown.size(), 4u);
  auto badge = std::dynamic_pointer_cast<ExtraAvatarsView>(shown.back());
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->initialsView()->text(), "2");
  // The negative spacing makes neighbouring avatars overlap by 12 points.
  EXPECT_EQ(cell->avatarsView()->stackView()->spacing(), -12);
}

TEST_F(DetailCellsTest, CustomFieldsCardCountsItsFieldsAndAFieldOpensItsWebLinkOnly) {
  auto card = DetailCustomFieldsCellViewModel::fromKeys(
      root, "detailview-detail-other-details-title", "detailview-detail-other-details-placeholder");
  auto cell = std::make_shared<DetailCustomFieldsCell>();
  cell->bind(card, nullptr);
  layOut(*cell);
  EXPECT_FALSE(cell->placeholderView()->isHidden());
  EXPECT_TRUE(cell->fieldsView()->isHidden());
  EXPECT_TRUE(cell->disclosureView()->isHidden());
  EXPECT_NEAR(cell->placeholderView()->frame().maxX(), 390 - 16, 0.5);

  struct Case {
    std::string text;
    // Nullopt means that openLink must not open anything for this text.
    std::optional<std::string> opens;
  };
  // The first text holds two candidates: the one without a scheme is passed over although it comes
  // first, and the https one opens.
  const std::vector<Case> cases = {
      {"see www.x.com and https://y.org", "https://y.org"},
      {"http://example.com/a", "http://example.com/a"},
      {"plain words", std::nullopt},
      {"", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
  };
  std::vector<std::shared_ptr<DetailCustomFieldViewModel>> fields;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto field = std::make_shared<DetailCustomFieldViewModel>(root, "Field", c.text);
    // The opener keeps its record through the loop, so the check is on the growth caused by this
    // field and not on a total.
    const std::size_t before = opener->openedURLs().size();
    field->openLink();
    if (c.opens) {
      EXPECT_TRUE(field->isURL);
      ASSERT_EQ(opener->openedURLs().size(), before + 1);
      EXPECT_EQ(opener->openedURLs().back().absoluteString(), *c.opens);
    } else {
      EXPECT_EQ(opener->openedURLs().size(), before);
    }
    // Fields without a link are kept too, so the card below counts 6 fields, not the 2 that open.
    fields.push_back(field);
  }
  card->fields = fields;
  cell->bind(card, nullptr);
  layOut(*cell);
  EXPECT_TRUE(cell->placeholderView()->isHidden());
  EXPECT_EQ(cell->fieldsView()->text(),
            Translatable::localized("detail-view-other-detail-format", std::int64_t{6}));
  EXPECT_FALSE(cell->disclosureView()->isHidden());
  // With a chevron beside it the count ends 10 short of the chevron, where the placeholder ran to
  // 16 from the cell's edge.
  EXPECT_NEAR(cell->fieldsView()->frame().maxX(), cell->disclosureView()->frame().minX() - 10, 0.5);
}

}  // namespace
