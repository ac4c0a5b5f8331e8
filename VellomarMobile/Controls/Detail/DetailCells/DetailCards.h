#pragma once

// Every card view model of a record's Details tab, for the sources that
// make, fill or read the cards (the headers that only hold them name them
// through DetailCellViewModels.h).
#include "VellomarMobile/Controls/Detail/DetailCells/DetailActiveItemCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCustomFieldsCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailDescriptionCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailItemCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailRecruitersCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailSocialMediaCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailTextCellViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailWrappingCellViewModel.h"
