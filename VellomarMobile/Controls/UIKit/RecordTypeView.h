#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"

// The row that names one kind of record: its icon, the name, free space and
// a disclosure chevron, inside a 16-point margin. It has no action of its
// own (see actionRecordTypeView).
class RecordTypeView : public UIStackView {
  UI_TYPE_NAME(RecordTypeView)

 public:
  // `icon` names an image asset, drawn in its own colours; a missing one
  // leaves a 24-point gap.
  RecordTypeView(const std::string& name, const std::string& icon);

  const std::shared_ptr<UIImageView>& iconView() const { return iconView_; }
  const std::shared_ptr<UILabel>& nameView() const { return nameView_; }

 private:
  std::shared_ptr<UIImageView> iconView_;
  std::shared_ptr<UILabel> nameView_;
};
