#pragma once

#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompliance/DetailComplianceViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailComplianceOpener.h"

// The page of the compliance screen over its view model.
class DetailComplianceView : public DetailSecondaryPage<DetailComplianceViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  struct Content : View {
    Content(std::vector<JobAttachmentQualifier> attachments,
            std::vector<JobCustomFieldQualifier> customFields)
        : attachments(std::move(attachments)), customFields(std::move(customFields)) {}
    AnyView body() const override;

    std::vector<JobAttachmentQualifier> attachments;
    std::vector<JobCustomFieldQualifier> customFields;
  };
};

// The compliance screen of a job: the required document types, then the
// required custom fields with their values ("a, b"), each section on one
// card and only when it has rows; a mandatory requirement's name ends in
// "*". The rows take no taps. Without requirements only the background
// shows.
//
// Made with makeViewController<DetailComplianceViewController>(viewModel)
// and pushed by the job's Details tab.
class DetailComplianceViewController
    : public DetailSecondaryViewController<DetailComplianceViewModel, DetailComplianceTitleBarView,
                                           DetailComplianceView> {
  UI_TYPE_NAME(DetailComplianceViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;
};
