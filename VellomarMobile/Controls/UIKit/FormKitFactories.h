#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIControl.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UISwitch.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/FormKitRules.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"

// The form kit: the pieces the code-built forms are assembled from. Every
// factory makes new views and hands back the outermost one for the caller
// to place; nothing is shared between calls. Buttons made here are of the
// custom type. Size constraints made here are required, with the empty
// identifier; the row constraints carry none.
//
// The row factories wrap their content in a button that runs the optional
// action on touch-up-inside. Without an action the row takes no touches.
// The content itself takes no touches either, so a tap anywhere on the row
// (on a control inside it too) is the row's tap.

// MARK: Titles and values

// A one-line section title, shown in upper case.
std::shared_ptr<UILabel> sectionTitle(const std::string& text = "");
// The title of an item inside a section.
std::shared_ptr<UILabel> sectionItemTitle(const std::string& text = "");
// The title beside a switch.
std::shared_ptr<UILabel> entrySwitchTitle(const std::string& text = "");
// A field's title; a mandatory field's title ends in a raised star.
std::shared_ptr<UILabel> entryFieldTitle(const std::string& title = "", bool isMandatory = false);
// A field that shows a value; it takes no touches, so it is never edited
// in place.
std::shared_ptr<UITextField> textEntryField();
// The forward chevron of a tappable row, left-aligned in a holder whose
// height is left to its placement.
std::shared_ptr<UIView> disclosureImageView(const UIColor& color = Colors::disclosureIcon());

// MARK: Sections

// The rounded, lightly shadowed vertical card that holds a section's rows.
std::shared_ptr<UIStackView> sectionContainer();
// A section of one row, or of many; an empty title shows no title.
std::shared_ptr<FormSection> formSection(const std::string& title,
                                         const std::shared_ptr<UIView>& content);
std::shared_ptr<FormSection> formSection(const std::string& title,
                                         std::vector<std::shared_ptr<UIView>> items);

// MARK: Rows

// A titled row ending in the switch. The row itself does nothing: the
// switch toggles, a tap on the title is ignored.
std::shared_ptr<UIButton> entrySwitchView(const std::string& title,
                                          const std::shared_ptr<UISwitch>& switchView);
// A field's title above the view showing its value, with a chevron at the
// trailing edge. Without an action the chevron is hidden and the row takes
// no touches.
std::shared_ptr<UIButton> entryTextView(const std::string& title, bool isMandatory,
                                        const std::shared_ptr<UIView>& textView,
                                        const std::shared_ptr<UIAction>& onTapped = nullptr);
// One kind of record (its name and icon asset) as a tappable row with a
// divider under it.
std::shared_ptr<UIButton> actionRecordTypeView(const std::string& name, const std::string& icon,
                                               const std::shared_ptr<UIAction>& onTapped);
// A plain view holding the content pinned to its four sides with the insets.
std::shared_ptr<UIView> insetHolder(const std::shared_ptr<UIView>& content,
                                    NSDirectionalEdgeInsets insets);
// Any view as one tappable row.
std::shared_ptr<UIButton> actionTapOnView(const std::shared_ptr<UIView>& view,
                                          const std::shared_ptr<UIAction>& onTapped);

// MARK: Floating action menu

// One row of a floating action menu, 48 points high: the caption, then a
// round button showing the symbol. The enabled flag only picks the colours
// (disabled rows are drawn in the disabled text colour); the button fires
// the action either way.
std::shared_ptr<UIStackView> floatingActionView(const std::string& text, const std::string& icon,
                                                bool isEnabled,
                                                const std::shared_ptr<UIAction>& onTapped);
