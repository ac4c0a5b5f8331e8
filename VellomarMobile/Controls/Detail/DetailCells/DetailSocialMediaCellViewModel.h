#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModel.h"
#include "VellomarMobile/Models/Shared/Social.h"

class DetailSocialMediaCellViewModel : public DetailCellViewModel, public TableViewCellConfiguring {
 public:
  // The card's cell class under its name, bound to this card.
  TableViewCellConfiguration configuration() const override;

  DetailSocialMediaCellViewModel(ItemDependencies dependencies, std::string title,
                                 std::string placeholder);
  static std::shared_ptr<DetailSocialMediaCellViewModel> fromKeys(ItemDependencies dependencies,
                                                                  std::string_view titleKey,
                                                                  std::string_view placeholderKey);

  Published<std::string> title;
  Published<std::string> placeholder;
  Published<std::string> facebookUrl{this, ""};
  Published<std::string> twitterUrl{this, ""};
  Published<std::string> linkedInUrl{this, ""};

  // The record's links; none clears all three.
  void updateSocialValue(const std::optional<Social>& social);
  // Each opens its link as held now, when it is a web address.
  void tapOpenFacebook() const;
  void tapOpenTwitter() const;
  void tapOpenLinkedIn() const;
};
