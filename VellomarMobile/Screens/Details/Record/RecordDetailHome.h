#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "VellomarMobile/Screens/Details/Record/DetailCardMaker.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailCards.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomeCards.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePage.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"

class DetailCellViewModelBuilder;

// A Details tab described as one table of titled sections (`Tab::table`),
// each listing its cards in screen order: each card named once, with the
// configuration member that holds it, the builder call that makes it empty,
// how a loaded record fills it and the screen a tap on it opens. The cards
// every record has come in sections and cards of their own
// (`summarySection`, `customFieldsCard`, `foldersSection`,
// `recruitersSection`). The tab's configuration, its refill on every load,
// its sections and its routes all come from that table.

// A Details tab over one kind of record (`Kind`, see RecordDetailKind.h
// and RecordDetailHomePage): the cards of `Tab::cards()` (made empty by the
// builder) filled from the record last loaded through the kind's
// `calls`, in the kind's colour.
template <class TabType, class Kind, class StateType = typename Kind::DisplayState,
          class RecordType = RecordOf<Kind>, class ConfigType = typename Kind::Configuration>
class RecordDetailHome : public RecordDetailHomePage<StateType> {
 public:
  // The names a kind's table of cards uses: the tab, the screens it opens,
  // its record and its cards.
  using Tab = TabType;
  using State = StateType;
  using Record = RecordType;
  using Config = ConfigType;
  using Configuration = ConfigType;
  using Cards = RecordDetailCards<Tab, Record, Config, State>;
  using Card = typename Cards::Card;
  // The base whose constructors a kind's tab takes.
  using KindHome = RecordDetailHome;
  using PageDependencies = RecordDetailHomePageViewModel::PageDependencies;
  using HomeDependencies = RecordDetailHomePageViewModel::HomeDependencies;

  template <class Root>
  RecordDetailHome(const std::shared_ptr<Root>& dependencies,
                   std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
                   std::int64_t pageIndex)
      : RecordDetailHome(PageDependencies(dependencies), HomeDependencies(dependencies),
                         std::move(searchItem), std::move(configuration), pageIndex) {}
  RecordDetailHome(PageDependencies pageDependencies, HomeDependencies dependencies,
                   std::shared_ptr<SearchesItemViewModel> searchItem, Configuration configuration,
                   std::int64_t pageIndex)
      : RecordDetailHomePage<State>(std::move(pageDependencies), std::move(dependencies),
                                    std::move(searchItem), pageIndex,
                                    Tab::cards().sectionTitleKeys.size()),
        configuration_(std::move(configuration)) {}

  // A titled section of the tab's table, its cards in screen order; the
  // table lists its sections in screen order (`Tab::table`).
  struct CardSection {
    std::string titleKey;
    std::vector<Card> cards;
  };
  using Table = std::vector<CardSection>;

  // The tab's cards and section titles, from its table.
  static const Cards& cards() {
    static const Cards made = [] {
      Cards all;
      for (const auto& section : Tab::table) {
        all.sectionTitleKeys.push_back(section.titleKey);
        for (Card card : section.cards) {
          card.section = all.sectionTitleKeys.size() - 1;
          all.cards.push_back(std::move(card));
        }
      }
      return all;
    }();
    return made;
  }

  // The tab's cards as the builder makes them: empty, with their titles
  // and placeholders.
  static Configuration emptyCards(DetailCellViewModelBuilder& builder) {
    Configuration configuration;
    for (const auto& card : Tab::cards().cards) {
      if (card.make) card.make(builder, configuration);
    }
    return configuration;
  }

  const Configuration& configuration() const { return configuration_; }
  // The record last loaded; none before one has. The tab holds it behind
  // a pointer, so that its header reads no record's model: the kind's
  // source, which fills the cards, does.
  const Record* record() const { return record_.get(); }
  std::optional<ViewModelColorType> viewModelColorType() const override { return Kind::color; }

  // The cards filled from the record (a new set of cards when they were
  // filled before); then a new list state.
  void update(const Record& record) {
    // A record loaded again (a refresh) fills a new set of cards, so a
    // refresh that fails keeps the cards shown and what the secondary
    // screens read from them, and a list card is never listed twice.
    if (record_) configuration_ = emptyConfiguration();
    record_ = std::make_shared<const Record>(record);
    Tab& tab = static_cast<Tab&>(*this);
    take(record);
    for (const auto& card : Tab::cards().cards) card.fill(tab, record, configuration_);
    this->updateState();
  }

 protected:
  using Section = RecordDetailHomePageViewModel::Section;
  using Route = typename RecordDetailHomePage<State>::Route;

  // A single card: `fill` gives the card's text from the record (a field
  // or a function of the record), or fills the card itself (called with
  // the record and the card, or with the tab first). A number, e-mail or
  // web card taps through the tab, an address card opens the maps app.
  template <class CardModel, class Fill>
  static Card card(std::shared_ptr<CardModel> Config::*member, DetailCardMaker<CardModel> maker,
                   Fill fill) {
    Card entry;
    entry.target = maker.target;
    entry.make = [member, make = std::move(maker.make)](DetailCellViewModelBuilder& builder,
                                                        Config& configuration) {
      configuration.*member = make(builder);
    };
    entry.fill = [member, fill = std::move(fill)](Tab& tab, const Record& record,
                                                  Config& configuration) {
      CardModel& model = *(configuration.*member);
      if constexpr (std::is_invocable_v<const Fill&, const Record&>) {
        model.text = std::string(std::invoke(fill, record));
      } else if constexpr (std::is_invocable_v<const Fill&, const Record&, CardModel&>) {
        std::invoke(fill, record, model);
      } else {
        std::invoke(fill, tab, record, model);
      }
      if constexpr (requires { tab.bindTextTap(model); }) tab.bindTextTap(model);
    };
    entry.rows = [member](const Config& configuration, typename Cards::Rows& rows) {
      rows.emplace_back(std::make_shared<DetailCellViewModelContainer>(configuration.*member));
    };
    return entry;
  }

  // A list of cards that `fill` makes from the record (called with the
  // tab and the record); the list starts empty.
  template <class CardModel, class Fill>
  static Card list(std::vector<std::shared_ptr<CardModel>> Config::*member, Fill fill) {
    Card entry;
    entry.fill = [member, fill = std::move(fill)](Tab& tab, const Record& record,
                                                  Config& configuration) {
      if constexpr (std::is_invocable_v<const Fill&, Tab&, const Record&>) {
        configuration.*member = std::invoke(fill, tab, record);
      } else {
        std::invoke(fill, tab, record, configuration.*member);
      }
    };
    entry.rows = [member](const Config& configuration, typename Cards::Rows& rows) {
      for (const auto& model : configuration.*member) {
        rows.emplace_back(std::make_shared<DetailCellViewModelContainer>(model));
      }
    };
    return entry;
  }

  // The keys of a card or a section of the kind's own, and of one that
  // several kinds share (see detailCardKeys).
  static DetailCardKeys own(std::string_view card) {
    return detailCardKeys(Kind::keyName.view(), card);
  }
  static DetailCardKeys common(std::string_view card) { return detailCardKeys("", card); }
  static std::string ownSection(std::string_view section) {
    return detailSectionKey(Kind::keyName.view(), section);
  }
  static std::string commonSection(std::string_view section) {
    return detailSectionKey("", section);
  }

  // The cards every record has (see RecordDetailHomeCards): its summary
  // (the record's field `summary`), alone in the section "summary" or
  // first in a section of the kind's; its custom fields, last in a section
  // of the kind's; the section of its folders; and the section of its owner
  // (every kind but the candidate) and recruiters.
  static Card summaryCard(std::string Record::*summary) {
    using Shared = RecordDetailHomeCards;
    return card(static_cast<std::shared_ptr<DetailDescriptionCellViewModel> Config::*>(
                    &Shared::summaryViewModel),
                summaryCardMaker(own("summary")), summary);
  }
  static CardSection summarySection(std::string Record::*summary) {
    return {ownSection("summary"), {summaryCard(summary)}};
  }
  // The section "other-information": the kind's cards in it, then the
  // custom fields.
  static CardSection otherInformationSection(std::vector<Card> own) {
    own.push_back(customFieldsCard());
    return {commonSection("other-information"), std::move(own)};
  }
  static CardSection foldersSection() { return {commonSection("folders"), {folderCards()}}; }
  static CardSection recruitersSection() {
    CardSection section{commonSection("recruiters"), {}};
    if constexpr (std::is_base_of_v<RecordDetailOwnedHomeCards, Config>) {
      section.cards.push_back(ownerCard());
    }
    section.cards.push_back(recruitersCard());
    return section;
  }

  // The numbers, e-mail addresses (the main one and the others) and
  // address of a person's record.
  static Card mobileCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member) {
    return card(member, callCardMaker(common("mobile")), &Record::mobile);
  }
  static Card phoneCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member) {
    return card(member, callCardMaker(common("phone")), &Record::phone);
  }
  static Card emailCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member) {
    return card(member, emailCardMaker(common("email")), [](const Record& record, auto& email) {
      email.text = record.email;
      email.other = record.otherEmails.value_or(std::vector<std::string>{});
    });
  }
  static Card addressCard(std::shared_ptr<DetailWrappingCellViewModel> Config::*member) {
    return card(member, addressCardMaker(common("address")),
                [](const Record& record) { return record.address ? record.address->full() : ""; });
  }

  // The social media card of a kind that has one; the cards every record
  // has: its custom fields (one card), a card a folder, its owner and its
  // recruiters' avatars (the card keeps its value without a list).
  static Card socialMediaCard(std::shared_ptr<DetailSocialMediaCellViewModel> Config::*member) {
    return card(member, socialMediaCardMaker(common("social-media")),
                [](const Record& record, auto& model) { model.updateSocialValue(record.social); });
  }
  static Card customFieldsCard() {
    using List = std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>>;
    const auto member = static_cast<List Config::*>(&RecordDetailHomeCards::customFieldsViewModel);
    return list(member, [](Tab& tab, const Record& record) {
      return tab.customFieldsCards(record.customFields);
    });
  }
  static Card folderCards() {
    using List = std::vector<std::shared_ptr<DetailTextCellViewModel>>;
    const auto member = static_cast<List Config::*>(&RecordDetailHomeCards::foldersViewModel);
    return list(member, [](Tab& tab, const Record& record,
                           std::vector<std::shared_ptr<DetailTextCellViewModel>>& cards) {
      tab.appendFolders(cards, record.folders);
    });
  }
  static Card ownerCard() {
    const auto member = static_cast<std::shared_ptr<DetailItemCellViewModel> Config::*>(
        &RecordDetailOwnedHomeCards::ownerViewModel);
    return card(member, itemCard(common("owner")),
                [](const Record& record) { return Tab::ownerName(record.owner); });
  }
  static Card recruitersCard() {
    const auto member = static_cast<std::shared_ptr<DetailRecruitersCellViewModel> Config::*>(
        &RecordDetailHomeCards::recruitersViewModel);
    return card(member, recruitersCardMaker(common("recruiters")),
                [](Tab& tab, const Record& record, DetailRecruitersCellViewModel& model) {
                  tab.fillRecruiters(model, record.recruiters);
                });
  }

  // The builder's empty cards.
  Configuration emptyConfiguration() {
    return emptyCards(*this->template viewModelBuilderAs<DetailCellViewModelBuilder>());
  }
  // What the tab keeps of a loaded record besides its cards (its name),
  // before the cards are filled.
  virtual void take(const Record& record) = 0;
  // The record through the kind's facade call, on the API controller the
  // tab holds.
  void requestDetail(bool isRefresh) override {
    this->loadDetail(static_cast<Tab&>(*this),
                     Kind::calls.detail(this->api(), this->id, isRefresh));
  }
  // The summary, the e-mail card (on a kind that names its section) and
  // the custom fields, for the shared secondary screens.
  RecordDetailHomePageViewModel::SharedCards sharedCards() const override {
    RecordDetailHomePageViewModel::SharedCards shared{
        RecordKindKeys<Kind>::summaryTitle,   configuration_.summaryViewModel,          "", nullptr,
        configuration_.customFieldsViewModel, RecordKindKeys<Kind>::otherSectionTitle()};
    if constexpr (requires { Kind::emailSectionTitleKey; }) {
      shared.emailSectionTitleKey = Kind::emailSectionTitleKey;
      shared.email = configuration_.emailViewModel;
    }
    return shared;
  }

  Configuration configuration_;
  std::shared_ptr<const Record> record_;

 private:
  std::vector<Section> sections() const final {
    const Cards& cards = Tab::cards();
    std::vector<Section> all;
    for (const auto& key : cards.sectionTitleKeys) all.push_back({key.c_str(), {}});
    for (const auto& card : cards.cards) {
      if (!card.shown || card.shown(configuration_))
        card.rows(configuration_, all[card.section].rows);
    }
    return all;
  }
  std::vector<Route> routes() const final {
    std::vector<Route> all;
    for (const auto& card : Tab::cards().cards) {
      if (card.route && card.target) {
        all.push_back({*card.target, card.route(static_cast<const Tab&>(*this))});
      }
    }
    return all;
  }
};
