/*
 * Offers two samples of detail content: view-model cards in a table, and declarative rows in a
 * scroll view. For the table, DetailCardsSampleModel builds its cards once, and each call of
 * `state()` wraps them in new list items, which the controller passes to the data source. A change
 * of values alters the view models in place and then shows a new state. The rows need no such
 * state, since their view holds fixed values and builds its content in `body()`. Both samples tell
 * of taps through a Report callback and have their texts watched by a SettledTextsReporter.
 */
#include "VellomarMobile/Samples/DetailCellsSample.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITableView.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailCardCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Samples/SampleDelegates.h"

namespace DetailCellsSample {
namespace {

using Report = SampleDelegates::Report;
using Container = DetailCellViewModelContainer;
using CardsState = SearchState<std::string, ListItemRef<Container>, std::string>;
using CardsDataSource = DetailPageDataSource<Container, std::string, std::string>;

// One text for every place where a card or a row has to cope with more than a short value.
const std::string kLongText =
    "Flat 12, The Old Mill Buildings, 140 Canal Side Industrial Estate Road, Little Hampton "
    "upon Thames, West Sussex, BN17 5AB, United Kingdom";

// The initials repeat after five, so any count stays inside the table: 7 gives AL, BO, CY, DI, ED,
// AL, BO. A count of 0 gives an empty list.
std::vector<AvatarConfiguration> sampleRecruiters(int count) {
  static const char* const initials[] = {"AL", "BO", "CY", "DI", "ED"};
  std::vector<AvatarConfiguration> configurations;
  for (int i = 0; i < count; ++i) {
    configurations.push_back(AvatarConfiguration{.initials = std::string(initials[i % 5])});
  }
  return configurations;
}

// The cards of one section, kept for the life of the screen.
struct CardsSection {
  std::string title;
  // Each entry holds a shared pointer to its view model, so a copy put into a list item still
  // refers to the same card.
  std::vector<Container::CellType> cards;
};

// Every kind of card, filled, empty and with long texts, as the record
// pages make them: through the composition root's builders.
class DetailCardsSampleModel {
 public:
  DetailCardsSampleModel(PreviewRoot root, Report report)
      : root_(std::move(root)), report_(std::move(report)) {
    // Filled in the body and not in the initialiser list, because `filled()` assigns `matches_`
    // and `salary_`. Those are declared after `sections_` and would not be constructed yet while
    // `sections_` was being initialised.
    sections_ = {{"Filled", filled()}, {"Empty", empty()}, {"Long texts", longTexts()}};
  }

  // A new state: new list items around the same cards.
  CardsState state() const {
    CardsState::SectionedPage page;
    // One entry per record, in the order of the records: the index of the section it belongs to.
    // Sections of 2 and 1 cards give 0, 0, 1.
    std::vector<std::size_t> sectionOfRow;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
      page.resultSections.push_back(
          {.value = sections_[s].title,
           .title = sections_[s].title,
           .total = static_cast<std::int64_t>(sections_[s].cards.size())});
      for (const auto& card : sections_[s].cards) {
        // A new container around the shared card, so the list items differ from one state to the
        // next while the view models stay the same.
        page.records.push_back(std::make_shared<Container>(card));
        sectionOfRow.push_back(s);
      }
    }
    // The limit equals the number of records, so a single page holds them all.
    page.limit = static_cast<std::int64_t>(page.records.size());
    // The callback below does not look at the item it is given; it answers with the next entry of
    // `sectionOfRow`. That relies on `append` asking once for each record, in order. The counter
    // sits behind a shared pointer so that the closure can advance it without being mutable, and
    // copies of the closure go on with one count.
    auto index = std::make_shared<std::size_t>(0);
    return CardsState().append(
        std::move(page), [sectionOfRow, index](const auto&) { return sectionOfRow[(*index)++]; });
  }

  const std::vector<CardsSection>& sections() const { return sections_; }

  // Alters the view models in place; the caller has to show a new state afterwards. The counter
  // rises first, so the first call turns "5" into "6" and "£45,000" into "£46,000", and the second
  // gives "7" and "£47,000".
  void changeValues() {
    ++changes_;
    matches_->text = std::to_string(5 + changes_);
    salary_->text = "£" + std::to_string(45 + changes_) + ",000";
  }

 private:
  // Besides returning the cards, this stores two of them in `matches_` and `salary_`, which
  // `changeValues()` needs; it must therefore have run before any change.
  std::vector<Container::CellType> filled() {
    auto& b = *root_;
    auto summary = b.createDetailDescriptionCellViewModel(
        "candidatedetailview-detail-summary-placeholder",
        "<p>A <b>reliable</b> night nurse with ten years on surgical wards.</p>",
        DetailDescriptionItemType::summary);
    auto skills = b.createDetailTextCellViewModel("detailview-detail-skills-title",
                                                  "detailview-detail-none-placeholder",
                                                  DetailTextItemType::skills);
    skills->text = Translatable::localized("detailcellview-view-title");
    matches_ = b.createDetailTextCellViewModel("jobdetailview-detail-candidate-matches-title",
                                               "detailview-detail-none-placeholder",
                                               DetailTextItemType::candidateMatches);
    matches_->text = "5";
    auto contact = b.createDetailTextCellViewModel(
        "companydetailview-section-primary-contact-title", "detailview-detail-none-placeholder",
        DetailTextItemType::contact);
    contact->text = "Ann Lee";
    contact->textMore = "+2 more";
    auto email =
        activeCard("emaildetailview-title", DetailActiveItemType::email, "ann.lee@example.com");
    // Three further addresses here and a single further number on the phone card below cover both
    // the plural and the singular case.
    email->other = {"a@example.com", "b@example.com", "c@example.com"};
    auto phone =
        activeCard("detailcellview-phone-title", DetailActiveItemType::call, "0113 496 0000");
    phone->other = {"0113 496 0999"};
    auto link = activeCard("detailcellview-website-title", DetailActiveItemType::link,
                           "https://bayclinic.example.com");
    salary_ = b.createDetailItemCellViewModel("candidatedetailview-detail-salary-title",
                                              "detailview-detail-none-placeholder");
    salary_->text = "£45,000";
    auto address = wrappingCard(DetailWrappingItemType::address, "12 Park Row, Leeds");
    auto company = wrappingCard(DetailWrappingItemType::company, "Bay Clinic");
    auto social = b.createDetailSocialMediaCellViewModel(
        "detailview-detail-social-media-title", "detailview-detail-social-media-placeholder");
    social->updateSocialValue(
        Social{"https://facebook.com/ann", "https://linkedin.com/in/ann", "https://x.com/ann"});
    auto recruiters = recruitersCard(5);
    // Three kinds of value in one card: plain text, text with a web address inside it, and a list
    // of values.
    auto fields = b.createDetailCustomFieldsViewModel(std::vector<CustomField>{
        {.id = 1, .name = "Shift", .value = {.value = "Nights"}},
        {.id = 2, .name = "Site", .value = {.value = "see https://bayclinic.example.com"}},
        {.id = 3, .name = "Wards", .value = {.multiValues = std::vector<std::string>{"A", "B"}}}});
    // The order here is the order of the rows in the section. The custom fields builder returns a
    // list of cards, of which the first is used.
    std::vector<Container::CellType> cards{summary, skills,     matches_,      contact, email,
                                           phone,   link,       salary_,       address, company,
                                           social,  recruiters, fields.front()};
    // The folders builder also returns a list, so its cards are appended one at a time after the
    // fixed ones.
    for (const auto& folder :
         b.createDetailFoldersViewModel(std::vector<Folder>{{.id = 1, .name = "Night shift"}})) {
      cards.emplace_back(folder);
    }
    return cards;
  }

  // These cards come from the same builders as the filled ones but get no values, or the empty
  // text through the helpers. None of them is stored in a member, so `changeValues()` leaves this
  // section as it is.
  std::vector<Container::CellType> empty() {
    auto& b = *root_;
    return {
        b.createDetailDescriptionCellViewModel("candidatedetailview-detail-summary-placeholder",
                                               DetailDescriptionItemType::summary),
        b.createDetailTextCellViewModel("detailview-detail-skills-title",
                                        "detailview-detail-none-placeholder",
                                        DetailTextItemType::skills),
        activeCard("emaildetailview-title", DetailActiveItemType::email, ""),
        b.createDetailItemCellViewModel("candidatedetailview-detail-salary-title",
                                        "detailview-detail-none-placeholder"),
        wrappingCard(DetailWrappingItemType::address, ""),
        b.createDetailSocialMediaCellViewModel("detailview-detail-social-media-title",
                                               "detailview-detail-social-media-placeholder"),
        b.createDetailRecruitersCellViewModel("detailview-detail-recruiters-title",
                                              "detailview-detail-recruiters-placeholder"),
        b.createDetailCustomFieldsViewModel(std::vector<CustomField>{}).front(),
    };
  }

  // The builders are given translation keys for their titles. Cards that need a long literal title
  // are therefore constructed directly, with the title and placeholder as plain text; the others
  // still go through the builders and helpers.
  std::vector<Container::CellType> longTexts() {
    auto& b = *root_;
    std::string html = "<p>";
    // Six copies of a sentence of 46 characters, counting the blank after it, make one paragraph
    // of 276 characters.
    for (int i = 0; i < 6; ++i) html += "Led a team of twelve on a busy surgical ward. ";
    html += "</p>";
    auto summary = b.createDetailDescriptionCellViewModel(
        "candidatedetailview-detail-summary-placeholder", html, DetailDescriptionItemType::none);
    auto text = std::make_shared<DetailTextCellViewModel>(
        root_, "Preferred place of work and travel", "None", kLongText, "",
        DetailTextItemType::contact);
    auto email = std::make_shared<DetailActiveItemCellViewModel>(
        root_, "E-mail of the recruitment office", "None",
        "a.very.long.address.of.the.recruitment.office@bay-clinic-recruitment.example.com",
        DetailActiveItemType::email);
    // `activeCard()` sets this callback for the other active cards; this one is constructed
    // directly and has to get it here.
    email->activeTextTapped = tapReporter<DetailActiveItemType>("email");
    auto item = std::make_shared<DetailItemCellViewModel>(root_, "Notice period and terms", "None",
                                                          kLongText);
    auto address = wrappingCard(DetailWrappingItemType::address, kLongText);
    auto social = std::make_shared<DetailSocialMediaCellViewModel>(
        root_, "Social media profiles of this candidate", "None");
    social->updateSocialValue(
        Social{"https://facebook.com/ann", "https://linkedin.com/in/ann", "https://x.com/ann"});
    auto recruiters = std::make_shared<DetailRecruitersCellViewModel>(
        root_, "Recruiters working on this candidate", "None");
    // Two avatars, against five in the filled section, under a title that is much longer.
    recruiters->recruiters = root_->createMultiAvatarViewModel(sampleRecruiters(2));
    auto fields = std::make_shared<DetailCustomFieldsCellViewModel>(
        root_, "Other details recorded for this candidate", "None");
    fields->fields = {root_->createDetailCustomFieldViewModel("Note", "Long")};
    return {summary, text, email, item, address, social, recruiters, fields};
  }

  template <class Type>
  std::function<void(Type, const std::string&)> tapReporter(std::string kind) const {
    return [report = report_, kind = std::move(kind)](Type, const std::string& text) {
      report("tapped " + kind + " " + text);
    };
  }

  std::shared_ptr<DetailActiveItemCellViewModel> activeCard(const std::string& titleKey,
                                                            DetailActiveItemType type,
                                                            const std::string& text) const {
    // Indexed by the numeric value of `type`, so the names must stand in the order of the
    // enumerators, and a new enumerator needs an entry here.
    static const char* const kinds[] = {"call", "email", "link"};
    auto card = root_->createDetailActiveItemCellViewModel(
        titleKey, "detailview-detail-none-placeholder", type);
    card->text = text;
    card->activeTextTapped = tapReporter<DetailActiveItemType>(kinds[static_cast<int>(type)]);
    return card;
  }

  std::shared_ptr<DetailWrappingCellViewModel> wrappingCard(DetailWrappingItemType type,
                                                            const std::string& text) const {
    // Only the title depends on the type: company has its own, and any other type takes the
    // address title. The placeholder is the same for both.
    auto card = root_->createDetailWrappingCellViewModel(
        type == DetailWrappingItemType::company ? "detailcellview-company-title"
                                                : "detailcellview-address-title",
        "detailview-detail-address-placeholder", type);
    card->text = text;
    card->activeTextTapped = tapReporter<DetailWrappingItemType>("address");
    return card;
  }

  std::shared_ptr<DetailRecruitersCellViewModel> recruitersCard(int count) const {
    auto card = root_->createDetailRecruitersCellViewModel(
        "detailview-detail-recruiters-title", "detailview-detail-recruiters-placeholder");
    // With the count of 5 that `filled()` passes, each set of initials appears once.
    card->recruiters = root_->createMultiAvatarViewModel(sampleRecruiters(count));
    return card;
  }

  PreviewRoot root_;
  Report report_;
  std::vector<CardsSection> sections_;
  // This and `salary_` point to cards that are also held in `sections_`, which is why a change
  // made through them shows up in the table.
  std::shared_ptr<DetailTextCellViewModel> matches_;
  std::shared_ptr<DetailItemCellViewModel> salary_;
  int changes_ = 0;
};

// The cards in the list page's table under a "Change values" button.
class DetailCardsSampleController : public ViewController {
  UI_TYPE_NAME(DetailCardsSampleController)

 public:
  // Members are initialised in the order of their declaration, not of this list. `root_` has to be
  // declared before `model_`, whose constructor uses it at once to build every card.
  explicit DetailCardsSampleController(Report report)
      : report_(report),
        root_(makePreviewRoot()),
        model_(root_, report),
        texts_([this] { return view().get(); }, report) {}

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(Colors::backgroundLists());
    // The action captures a plain `this`: the button belongs to the controller's own view, and a
    // shared pointer to the controller would make the two keep each other alive.
    auto button = fluent(std::make_shared<UIButton>())
                      .withTitle("Change values", UIControl::State::normal())
                      .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
                      .withTitleFont(Fonts::textTitle())
                      .withAction([this](UIControl*) {
                        // The values change first, so that the state shown next is made from the
                        // new texts.
                        model_.changeValues();
                        show();
                      })
                      .get();
    button->setAccessibilityIdentifier("change-values");
    table_ = std::make_shared<UITableView>(CGRect{}, UITableView::Style::plain);
    table_->setBackgroundColor(Colors::backgroundLists());
    table_->setSeparatorStyle(UITableView::SeparatorStyle::none);
    // One object serves as both data source and delegate of the table. It gets the section headers
    // from this controller, has two of its callbacks passed as null, and reports a selected row
    // through the last one.
    dataSource_ = std::make_shared<CardsDataSource>(
        [this](std::int64_t section) { return sectionHeader(section); }, nullptr, nullptr,
        [report = report_](const std::shared_ptr<Container>& item) {
          // The cell type is a variant of card pointers, and the generic lambda is compiled once
          // for each kind. The line reads "selected", the cell's identifier and the card's title,
          // for example "Notice period and terms" for the long item card.
          std::visit(
              [&](const auto& card) {
                report("selected " + item->configuration().cellIdentifier + " " +
                       sampleCardTitle(*card));
              },
              item->cellType);
        });
    table_->setDataSource(dataSource_);
    table_->setDelegate(dataSource_);
    // Both views must be in the tree before the constraints that tie them to `root` are activated.
    addConstrainedSubviews(root, {button, table_});
    // The button starts below the safe area's top. The table ends at the view's own bottom edge
    // and not at the safe area's, so its rows run to the end of the screen.
    NSLayoutConstraint::activate({
        button->topAnchor().constraintEqualTo(root.safeAreaLayoutGuide()->topAnchor(),
                                              Sizes::spacingXS),
        button->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        button->heightAnchor().constraintEqualToConstant(44),
        table_->topAnchor().constraintEqualTo(button->bottomAnchor(), Sizes::spacingXS),
        table_->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
        table_->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        table_->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
    });
    // Comes last because it uses `table_` and `dataSource_`, which are null until the steps above
    // have set them.
    show();
  }

 private:
  template <class Card>
  static std::string sampleCardTitle(const Card& card) {
    // Decided for each card type at compile time: a type without a `title` member answers with its
    // placeholder. The branch not taken is discarded, so it does not have to compile for that
    // type.
    if constexpr (requires { card.title; }) {
      return card.title.get();
    } else {
      return card.placeholder.get();
    }
  }

  std::shared_ptr<UIView> sectionHeader(std::int64_t section) const {
    const auto& sections = model_.sections();
    // An index past the last section gives an empty title and no read outside the list. With the
    // three sections here, 1 gives "Empty" and 3 gives "".
    const std::string title =
        section < static_cast<std::int64_t>(sections.size()) ? sections[section].title : "";
    // The header stays over the rows it scrolls past: it has the list's fill.
    return fluent(insetHolder(sectionTitle(title),
                              {Sizes::spacingS, Sizes::spacingM, 0, Sizes::spacingM}))
        .withBackgroundColor(Colors::backgroundLists())
        .get();
  }

  // Serves the first display as well as each change. The "shown" line goes out after the table has
  // been handed the state, so whoever reads the reports can take it as the sign that the update
  // was made.
  void show() {
    const CardsState state = model_.state();
    dataSource_->tableView(*table_, state);
    report_("shown " + std::to_string(state.count()));
  }

  Report report_;
  PreviewRoot root_;
  DetailCardsSampleModel model_;
  std::shared_ptr<UITableView> table_;
  // Held here because a UIKit table view refers to its data source and delegate weakly; without
  // this member nothing in the controller would keep the object alive.
  std::shared_ptr<CardsDataSource> dataSource_;
  // Its closure captures `this`. Declared last, it is destroyed first, while the other members
  // still exist.
  SampleDelegates::SettledTextsReporter texts_;
};

// MARK: Declarative rows

AnyView detailRowsCard(std::vector<AnyView> rows) {
  // The colour is set on the stack and passes down to the texts in the rows that choose none of
  // their own.
  return cardView(
      VStack({.spacing = 0}, std::move(rows)).foregroundColor(DeclarativeColors::textPrimary()));
}

// The rows take literal values and no view models, apart from the avatars of the card rows, which
// the composition root makes. Nothing here changes over time, so the view needs no observed state.
class DetailRowsSampleView : public View {
 public:
  DetailRowsSampleView(PreviewRoot root, Report report)
      : root_(std::move(root)), report_(std::move(report)) {}

  AnyView body() const override {
    // Works in two steps: called with a line, it returns the action that reports that line, so
    // `tap("link")` gives an action that reports "tapped link". The action owns copies of the
    // report function and the line, because it runs after `body()` has returned.
    const auto tap = [report = report_](std::string line) {
      return [report, line = std::move(line)] { report("tapped " + line); };
    };
    const std::string view = Translatable::localized("detailcellview-view-title");
    // Each group is a title followed by one card of rows. Most empty values come with a fallback
    // text, such as "No notice period"; the custom field "Nothing recorded" has an empty value and
    // none. Rows without a `tap` argument report nothing.
    std::vector<AnyView> content{
        SectionTitleView("Item and text rows"),
        detailRowsCard({DetailItemCellView("Salary", "£45,000"),
                        DetailItemCellView("Notice", "", "No notice period"),
                        DetailItemCellView("Preferred place of work", kLongText),
                        DetailTextCellView("Profile video", view, "", false, tap("row video")),
                        DetailTextCellView("Company", "Bay Clinic", "", false, tap("row company")),
                        DetailTextCellView("Company", "", "No company", true, tap("row none"))}),
        SectionTitleView("Active rows"),
        detailRowsCard(
            {DetailActiveCellView("E-mail", "ann.lee@example.com", "", false,
                                  tap("email ann.lee@example.com")),
             DetailActiveCellView("Fax", "", "No fax number"),
             DetailActiveCellView("Website",
                                  "https://www.bay-clinic-recruitment-services.example.com/"
                                  "careers/nursing/night-shifts/surgical-wards/apply",
                                  "", true, tap("link"))}),
        SectionTitleView("Custom fields"),
        detailRowsCard({DetailCustomFieldCellView("Shift", "Nights"),
                        DetailCustomFieldCellView("Site", "see www.bayclinic.example.com", true,
                                                  false, tap("field site")),
                        DetailCustomFieldCellView("Nothing recorded", ""),
                        DetailCustomFieldCellView("Qualifications and registrations", kLongText,
                                                  false, true)}),
        SectionTitleView("Wrapping rows"),
        detailRowsCard(
            {DetailWrappingCellView("Address", "12 Park Row, Leeds", "", true, false,
                                    tap("address short")),
             DetailWrappingCellView("Comments", "", "No comments"),
             DetailWrappingCellView("Address", kLongText, "", true, true, tap("address long"))}),
        SectionTitleView("Card rows"),
    };
    // The three entries are an ordinary row, a row with nothing but initials, and a row in which
    // the name, the work and the place are all long.
    for (const auto& [initials, name, work, place] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"AL", "Ann Lee", "Night Nurse at Bay Clinic", "Leeds, West Yorkshire, UK"},
             {"BO", "", "", ""},
             {"CY", "Cyrus Oyelaran-Featherstonehaugh the Younger",
              "Senior Theatre Practitioner and Surgical Ward Team Leader at Bay Clinic",
              kLongText}}) {
      // Made inside `body()`, so each evaluation of the body creates new avatar view models.
      auto avatar = root_->createAvatarViewModel(AvatarConfiguration{.initials = initials});
      // The content shape makes the whole rectangle of the row take the tap; without it the gaps
      // between its texts would not react. It has to come before the gesture it applies to.
      content.push_back(AnyView(DetailCardCellView(avatar, name, work, place))
                            .contentShape(Rectangle())
                            .onTapGesture(1, tap("card " + initials)));
    }
    // The background ignores the safe area, so the colour reaches the edges of the screen while
    // the rows stay inside it.
    return ScrollView(
               VStack({.alignment = HorizontalAlignment::leading, .spacing = Sizes::spacingS},
                      std::move(content))
                   .padding(EdgeSet::horizontal(), Sizes::spacingM)
                   .padding(EdgeSet::bottom(), Sizes::spacingL))
        .background(DeclarativeColors::backgroundLists().ignoresSafeArea());
  }

 private:
  PreviewRoot root_;
  Report report_;
};

class DetailRowsSampleController : public UIHostingController {
  UI_TYPE_NAME(DetailRowsSampleController)

 public:
  // The base class gets the finished view, with its own copies of the root and the report
  // function. The text reporter asks for the controller's view at each call through `this`, which
  // holds as long as the reporter is a member.
  DetailRowsSampleController(const PreviewRoot& root, const Report& report)
      : UIHostingController(DetailRowsSampleView(root, report)),
        root_(root),
        texts_([this] { return view().get(); }, report) {}

 private:
  PreviewRoot root_;
  SampleDelegates::SettledTextsReporter texts_;
};

}  // namespace

std::string registerCardsClasses() {
  // Each call of the factory makes a new controller, which creates its own composition root while
  // it is constructed.
  return SampleDelegates::registerSample("detail-cards", [](const Report& report) {
    return std::make_shared<DetailCardsSampleController>(report);
  });
}

std::string registerRowsClasses() {
  return SampleDelegates::registerSample("detail-rows", [](const Report& report) {
    // The composition root is made here and passed in, because the base class needs it for the
    // view before any member of the controller exists.
    return std::make_shared<DetailRowsSampleController>(makePreviewRoot(), report);
  });
}

}  // namespace DetailCellsSample
