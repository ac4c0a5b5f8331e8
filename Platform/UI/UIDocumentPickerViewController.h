#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UTType.h"
#include "Platform/UI/UIDocumentPickerDelegate.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIViewController.h"

class UIButton;
class UILabel;
class UIDocumentPickerViewController;

// The platform's file picker: a sheet that browses the user's folders (the
// documents, downloads and desktop folders that the XDG user directories
// name, and the home folder), lists the folders and the files of the
// allowed types (hidden ones left out), and hands back the one file the
// user taps. Cancel, or closing the sheet, reports no file. Folders are
// listed on a background queue; the picker never reads a file itself.
class UIDocumentPickerViewController : public UIViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate {
  UI_TYPE_NAME(UIDocumentPickerViewController)

 public:
  // A folder the sheet offers at its top.
  struct Place {
    std::string name;
    URL url;
    bool operator==(const Place&) const = default;
  };
  // One row of the list.
  struct Entry {
    std::string name;
    URL url;
    bool isDirectory = false;
    std::uint64_t size = 0;
    bool operator==(const Entry&) const = default;
  };

  // Pick files of these types (`UTType::data()` for any file).
  explicit UIDocumentPickerViewController(std::vector<UTType> contentTypes, bool asCopy = false);

  const std::weak_ptr<UIDocumentPickerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UIDocumentPickerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::vector<UTType>& contentTypes() const { return contentTypes_; }
  // One file at a time is picked here, whatever this says.
  bool allowsMultipleSelection() const { return false; }

  // The user's places that exist: Documents, Downloads, Desktop (from
  // $XDG_CONFIG_HOME/user-dirs.dirs, else the usual folders of $HOME) and
  // Home.
  static std::vector<Place> userPlaces();
  const std::vector<Place>& places() const { return places_; }

  // Lists a folder (the first place when the sheet appears).
  void showFolder(URL folder);
  const std::optional<URL>& currentFolder() const { return folder_; }
  // The folder above the current one, while it is inside one of the places.
  std::optional<URL> parentFolder() const;
  // Whether the current folder is still being listed.
  bool isListing() const { return listing_; }
  // The rows shown: folders first, then files of the allowed types, each
  // group by name.
  const std::vector<Entry>& entries() const { return entries_; }

  // As a tap on a row does: a folder opens, a file is picked.
  void select(const Entry& entry);
  // As the Cancel button does.
  void cancel();

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  // UITableViewDataSource, UITableViewDelegate
  int numberOfRowsInSection(UITableView&, int section) override;
  std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override;
  std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return 52; }
  void didSelectRowAt(UITableView&, const IndexPath&) override;

 private:
  void listed(std::uint64_t generation, URL folder, std::vector<Entry> entries);
  void updateHeader();
  void finish(std::optional<URL> picked);

  std::vector<UTType> contentTypes_;
  std::weak_ptr<UIDocumentPickerDelegate> delegate_;
  std::vector<Place> places_;
  std::optional<URL> folder_;
  std::vector<Entry> entries_;
  bool listing_ = false;
  bool finished_ = false;
  std::uint64_t generation_ = 0;
  DispatchQueue queue_;
  std::shared_ptr<UILabel> titleLabel_;
  std::shared_ptr<UIButton> upButton_;
  std::vector<std::shared_ptr<UIButton>> placeButtons_;
  std::shared_ptr<UITableView> tableView_;
  std::shared_ptr<UILabel> emptyLabel_;
};
