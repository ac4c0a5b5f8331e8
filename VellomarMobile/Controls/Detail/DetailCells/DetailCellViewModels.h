#pragma once

// The view models of the record detail cards, named where only pointers to
// them are held (the Details tabs' card sets).
class DetailDescriptionCellViewModel;
class DetailTextCellViewModel;
class DetailActiveItemCellViewModel;
class DetailItemCellViewModel;
class DetailWrappingCellViewModel;
class DetailSocialMediaCellViewModel;
class DetailRecruitersCellViewModel;
class DetailCustomFieldsCellViewModel;
