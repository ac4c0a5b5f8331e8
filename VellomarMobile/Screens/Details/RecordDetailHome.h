#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "VellomarMobile/Application/ViewModelBuilder/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewModel.h"

// A Details tab described as one table of cards: each card named once, with
// the configuration member that holds it, the builder call that makes it
// empty, the section it sits in, how a loaded record fills it and the screen
// a tap on it opens. The tab's configuration, its refill on every load, its
// sections and its routes all come from that table.

// How a single card is made empty (the builder call, with its keys and
// kind) and what a tap on it asks to open.
template <class Card>
struct DetailCardMaker {
  std::function<std::shared_ptr<Card>(DetailCellViewModelBuilder&)> make;
  std::optional<DetailHomeRowTarget> target;
};

DetailCardMaker<DetailDescriptionCellViewModel> descriptionCard(std::string placeholderKey,
                                                                DetailDescriptionItemType type);
DetailCardMaker<DetailTextCellViewModel> textCard(std::string titleKey, std::string placeholderKey,
                                                  DetailTextItemType type);
DetailCardMaker<DetailActiveItemCellViewModel> activeItemCard(std::string titleKey,
                                                              std::string placeholderKey,
                                                              DetailActiveItemType type);
DetailCardMaker<DetailItemCellViewModel> itemCard(std::string titleKey, std::string placeholderKey);
DetailCardMaker<DetailWrappingCellViewModel> wrappingCard(std::string titleKey,
                                                          std::string placeholderKey,
                                                          DetailWrappingItemType type);

// The cards of a Details tab (`Tab`, over `Record`, holding them in
// `Config`, asking for the screens of `State`) and its section titles.
template <class Tab, class Record, class Config, class State>
struct RecordDetailCards {
  using Rows = std::vector<ListItemRef<DetailCellViewModelContainer>>;

  // One card, or one list of cards the record fills.
  struct Card {
    std::size_t section = 0;
    // Makes the empty card; none for a list, which starts empty.
    std::function<void(DetailCellViewModelBuilder&, Config&)> make;
    std::function<void(Tab&, const Record&, Config&)> fill;
    std::function<void(const Config&, Rows&)> rows;
    // What a tap on the card asks for, and the screen the tab opens then
    // (none: the card opens nothing of this tab's own).
    std::optional<DetailHomeRowTarget> target;
    std::function<State(const Tab&)> route;
    // Whether the card is listed (none: always).
    std::function<bool(const Config&)> shown;

    Card opens(State state) && {
      route = [state](const Tab&) { return state; };
      return std::move(*this);
    }
    Card opens(DetailHomeRowTarget opened, State state) && {
      target = opened;
      return std::move(*this).opens(state);
    }
    Card opens(std::function<State(const Tab&)> state) && {
      route = std::move(state);
      return std::move(*this);
    }
    Card shownWhen(std::function<bool(const Config&)> condition) && {
      shown = std::move(condition);
      return std::move(*this);
    }
  };

  std::vector<const char*> sectionTitleKeys;
  std::vector<Card> cards;
};

// A Details tab over one kind of record (`Kind`, see RecordDetailKind.h
// and RecordDetailHomePage): the cards of `Tab::cards()` (made empty by the
// builder) filled from the record last loaded through the kind's
// `detailPublisher`, in the kind's colour.
template <class Tab, class Kind, class State = typename Kind::DisplayState,
          class Record = typename Kind::Record, class Config = typename Kind::Configuration>
class RecordDetailHome : public RecordDetailHomePage<State> {
 public:
  using Configuration = Config;
  using Cards = RecordDetailCards<Tab, Record, Config, State>;
  using Card = typename Cards::Card;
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
  const std::optional<Record>& record() const { return record_; }
  std::optional<ViewModelColorType> viewModelColorType() const override { return Kind::color; }

  // The cards filled from the record (a new set of cards when they were
  // filled before); then a new list state.
  void update(const Record& record) {
    // A record loaded again (a refresh) fills a new set of cards, so a
    // refresh that fails keeps the cards shown and what the secondary
    // screens read from them, and a list card is never listed twice.
    if (record_) configuration_ = emptyConfiguration();
    record_ = record;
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
  static Card card(std::shared_ptr<CardModel> Config::*member, std::size_t section,
                   DetailCardMaker<CardModel> maker, Fill fill) {
    Card entry;
    entry.section = section;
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
  static Card list(std::vector<std::shared_ptr<CardModel>> Config::*member, std::size_t section,
                   Fill fill) {
    Card entry;
    entry.section = section;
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

  // The numbers, e-mail addresses (the main one and the others) and
  // address of a person's record.
  static Card mobileCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member,
                         std::size_t section) {
    return card(member, section,
                activeItemCard("detailview-detail-mobile-title",
                               "detailview-detail-mobile-placeholder", DetailActiveItemType::call),
                &Record::mobile);
  }
  static Card phoneCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member,
                        std::size_t section) {
    return card(member, section,
                activeItemCard("detailview-detail-phone-title",
                               "detailview-detail-phone-placeholder", DetailActiveItemType::call),
                &Record::phone);
  }
  static Card emailCard(std::shared_ptr<DetailActiveItemCellViewModel> Config::*member,
                        std::size_t section) {
    return card(member, section,
                activeItemCard("detailview-detail-email-title",
                               "detailview-detail-email-placeholder", DetailActiveItemType::email),
                [](const Record& record, DetailActiveItemCellViewModel& email) {
                  email.text = record.email;
                  email.other = record.otherEmails.value_or(std::vector<std::string>{});
                });
  }
  static Card addressCard(std::shared_ptr<DetailWrappingCellViewModel> Config::*member,
                          std::size_t section) {
    return card(
        member, section,
        wrappingCard("detailview-detail-address-title", "detailview-detail-address-placeholder",
                     DetailWrappingItemType::address),
        [](const Record& record) { return record.address ? record.address->full() : ""; });
  }

  // The cards every record has: its social media, its custom fields (one
  // card), a card a folder, its owner and its recruiters' avatars (the
  // card keeps its value without a list).
  static Card socialMediaCard(std::shared_ptr<DetailSocialMediaCellViewModel> Config::*member,
                              std::size_t section) {
    DetailCardMaker<DetailSocialMediaCellViewModel> maker{
        [](DetailCellViewModelBuilder& builder) {
          return builder.createDetailSocialMediaCellViewModel(
              "detailview-detail-social-media-title", "detailview-detail-social-media-placeholder");
        },
        std::nullopt};
    return card(member, section, std::move(maker),
                [](const Record& record, DetailSocialMediaCellViewModel& model) {
                  model.updateSocialValue(record.social);
                });
  }
  static Card customFieldsCard(
      std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> Config::*member,
      std::size_t section) {
    return list(member, section, [](Tab& tab, const Record& record) {
      return tab.customFieldsCards(record.customFields);
    });
  }
  static Card folderCards(std::vector<std::shared_ptr<DetailTextCellViewModel>> Config::*member,
                          std::size_t section) {
    return list(member, section,
                [](Tab& tab, const Record& record,
                   std::vector<std::shared_ptr<DetailTextCellViewModel>>& cards) {
                  tab.appendFolders(cards, record.folders);
                });
  }
  static Card ownerCard(std::shared_ptr<DetailItemCellViewModel> Config::*member,
                        std::size_t section) {
    return card(member, section,
                itemCard("detailview-detail-owner-title", "detailview-detail-owner-placeholder"),
                [](const Record& record) { return Tab::ownerName(record.owner); });
  }
  static Card recruitersCard(std::shared_ptr<DetailRecruitersCellViewModel> Config::*member,
                             std::size_t section) {
    DetailCardMaker<DetailRecruitersCellViewModel> maker{
        [](DetailCellViewModelBuilder& builder) {
          return builder.createDetailRecruitersCellViewModel(
              "detailview-detail-recruiters-title", "detailview-detail-recruiters-placeholder");
        },
        std::nullopt};
    return card(member, section, std::move(maker),
                [](Tab& tab, const Record& record, DetailRecruitersCellViewModel& model) {
                  tab.fillRecruiters(model, record.recruiters);
                });
  }

  // The builder's empty cards.
  Configuration emptyConfiguration() { return emptyCards(*this->viewModelBuilder()); }
  // What the tab keeps of a loaded record besides its cards (its name),
  // before the cards are filled.
  virtual void take(const Record& record) = 0;
  // The record through the kind's facade call, on the API controller the
  // tab holds.
  void requestDetail(bool isRefresh) override {
    APIController& api = *this->dependencies_.template get<HasAPIController>().apiController();
    this->template loadDetail<typename Kind::Screen>(
        static_cast<Tab&>(*this), (api.*Kind::detailPublisher)(this->id, isRefresh));
  }
  // The summary, the e-mail card (on a kind that names its section) and
  // the custom fields, for the shared secondary screens.
  RecordDetailHomePageViewModel::SharedCards sharedCards() const override {
    RecordDetailHomePageViewModel::SharedCards shared{Kind::summaryTitleKey,
                                                      configuration_.summaryViewModel, "", nullptr,
                                                      configuration_.customFieldsViewModel};
    if constexpr (requires { Kind::emailSectionTitleKey; }) {
      shared.emailSectionTitleKey = Kind::emailSectionTitleKey;
      shared.email = configuration_.emailViewModel;
    }
    if constexpr (requires { Kind::otherSectionTitleKey; }) {
      shared.otherSectionTitleKey = Kind::otherSectionTitleKey;
    }
    return shared;
  }

  Configuration configuration_;
  std::optional<Record> record_;

 private:
  std::vector<Section> sections() const final {
    const Cards& cards = Tab::cards();
    std::vector<Section> all;
    for (const char* key : cards.sectionTitleKeys) all.push_back({key, {}});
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

// A Details tab over a person's record (a candidate or a contact, see
// RecordDetailHome): the person's given and family name, from the record
// summary until the record has loaded and from the record then, name every
// secondary screen the tab opens.
template <class Tab, class Kind>
class RecordDetailPersonHome : public RecordDetailHome<Tab, Kind> {
  using Home = RecordDetailHome<Tab, Kind>;
  using Record = typename Kind::Record;

 public:
  using Home::Home;

  Published<std::string> firstName{this, ""};
  Published<std::string> lastName{this, ""};

  // The given and family name as a person's full name.
  std::string fullName() const { return Home::personName(firstName.get(), lastName.get()); }
  std::string subtitle() const override { return fullName(); }

  void didInit() override {
    firstName = this->summaryGivenName();
    lastName = this->summaryFamilyName();
    Home::didInit();
  }

 protected:
  void take(const Record& record) override {
    firstName = record.firstName;
    lastName = record.lastName;
  }
};
