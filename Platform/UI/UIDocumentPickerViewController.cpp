/*
 * Browses folders in a sheet and reports one picked file, or a cancel, to a delegate. Opening a
 * folder clears the rows, reads the directory on a background queue and hands the sorted rows back
 * to the main queue, where a generation number decides whether they are still wanted. The current
 * folder, the rows and the listing flag are shared by the table callbacks and the header, so
 * whatever changes them also reloads the table and refreshes the header. A tap on a file and a
 * cancel both end in one method that reports at most once.
 */
#include "Platform/UI/UIDocumentPickerViewController.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Platform/Foundation/String.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITableViewCell.h"

namespace {

constexpr const char* kEntryCell = "UIDocumentPickerEntryCell";

// An unset or empty HOME gives the root folder, so callers get a non-empty path.
std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

// The folders $XDG_CONFIG_HOME/user-dirs.dirs names ("XDG_DOCUMENTS_DIR" ->
// "/home/me/Documents"), with "$HOME" put in.
std::optional<std::string> xdgUserDir(const std::string& key) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string file =
      (config && *config ? std::string(config) : homeFolder() + "/.config") + "/user-dirs.dirs";
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // The first line that starts with the key decides the result, even when its value turns out to
    // be unusable; later lines for the same key are not read. Commented lines start with "#" and
    // so never match.
    if (!line.starts_with(key + "=")) continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // The five characters of "$HOME" are cut off and the rest is kept: with HOME=/home/me,
    // "$HOME/Documents" leaves "/Documents" and becomes "/home/me/Documents".
    if (value.starts_with("$HOME")) value = homeFolder() + value.substr(5);
    // Only absolute paths are accepted. An empty or relative value counts as not set, which lets
    // the caller use its own fallback.
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// The error_code overload doesn't throw for a path that is missing or can't be examined; the
// answer is then false.
bool isFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Steps are 1024, not 1000: 1023 gives "1023 bytes", 2048 gives "2 KB", and 5242880 is 5120 KB and
// so gives "5.0 MB". Nothing goes above MB, so larger files show as thousands of MB.
std::string sizeText(std::uint64_t size) {
  if (size < 1024) return std::to_string(size) + " bytes";
  const double kilobytes = static_cast<double>(size) / 1024;
  char text[32];
  if (kilobytes < 1024) {
    std::snprintf(text, sizeof text, "%.0f KB", kilobytes);
  } else {
    std::snprintf(text, sizeof text, "%.1f MB", kilobytes / 1024);
  }
  return text;
}

}  // namespace

UIDocumentPickerViewController::UIDocumentPickerViewController(std::vector<UTType> contentTypes,
                                                               bool)
    : contentTypes_(std::move(contentTypes)),
      places_(userPlaces()),
      queue_("UIDocumentPicker", DispatchQoS::userInitiated) {
  // An empty type list means any file rather than none, since the listing drops files that match
  // no type.
  if (contentTypes_.empty()) contentTypes_.push_back(UTType::data());
  setModalPresentationStyle(UIModalPresentationStyle::formSheet);
}

std::vector<UIDocumentPickerViewController::Place> UIDocumentPickerViewController::userPlaces() {
  const std::string home = homeFolder();
  const struct {
    const char* name;
    const char* key;
    const char* fallback;
  } wanted[] = {{"Documents", "XDG_DOCUMENTS_DIR", "/Documents"},
                {"Downloads", "XDG_DOWNLOAD_DIR", "/Downloads"},
                {"Desktop", "XDG_DESKTOP_DIR", "/Desktop"}};
  std::vector<Place> places;
  for (const auto& place : wanted) {
    // Where user-dirs.dirs gives no usable path, the usual folder under home is tried, such as
    // /home/me/Downloads for XDG_DOWNLOAD_DIR.
    const std::string path = xdgUserDir(place.key).value_or(home + place.fallback);
    // A user directory set to the home folder itself is the home place.
    if (path == home || !isFolder(path)) continue;
    places.push_back({place.name, URL::fileURLWithPath(path, true)});
  }
  // Home comes last because the first place is the one opened when the sheet appears. It is opened
  // first only if none of the others exist, and the list is empty if home is no folder either.
  if (isFolder(home)) places.push_back({"Home", URL::fileURLWithPath(home, true)});
  return places;
}

// Builds the whole interface once. The picker must already be owned by a shared_ptr here, because
// shared_from_this() is used for the button actions and for the table's data source and delegate.
void UIDocumentPickerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  const auto root = view();
  root->setBackgroundColor(UIColor::white());
  root->setAccessibilityIdentifier("UIDocumentPicker");

  auto cancelButton = UIButton::make(UIButton::ButtonType::system);
  cancelButton->setTitle("Cancel", UIControl::State::normal());
  cancelButton->setAccessibilityIdentifier("UIDocumentPicker-Cancel");
  // The actions hold the picker weakly. The picker owns views that own these actions, so a strong
  // capture would form a cycle and keep it alive forever.
  std::weak_ptr<UIDocumentPickerViewController> weak =
      std::static_pointer_cast<UIDocumentPickerViewController>(shared_from_this());
  cancelButton->addAction(UIAction::make([weak](UIAction&) {
                            if (const auto self = weak.lock()) self->cancel();
                          }),
                          UIControl::Event::touchUpInside());
  upButton_ = UIButton::make(UIButton::ButtonType::system);
  upButton_->setTitle("Up", UIControl::State::normal());
  upButton_->setAccessibilityIdentifier("UIDocumentPicker-Up");
  upButton_->addAction(UIAction::make([weak](UIAction&) {
                         const auto self = weak.lock();
                         if (!self) return;
                         if (const auto parent = self->parentFolder()) self->showFolder(*parent);
                       }),
                       UIControl::Event::touchUpInside());
  titleLabel_ = std::make_shared<UILabel>();
  titleLabel_->setFont(UIFont::systemFont(17, UIFont::Weight::semibold()));
  titleLabel_->setTextAlignment(NSTextAlignment::center);
  titleLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);

  auto placesBar = std::make_shared<UIStackView>();
  placesBar->setAxis(UIStackView::Axis::horizontal);
  placesBar->setDistribution(UIStackView::Distribution::fillEqually);
  for (const Place& place : places_) {
    auto button = UIButton::make(UIButton::ButtonType::system);
    button->setTitle(place.name, UIControl::State::normal());
    button->setAccessibilityIdentifier("UIDocumentPicker-Place-" + place.name);
    button->addAction(UIAction::make([weak, url = place.url](UIAction&) {
                        if (const auto self = weak.lock()) self->showFolder(url);
                      }),
                      UIControl::Event::touchUpInside());
    placesBar->addArrangedSubview(button);
    // Buttons are stored in the order of places_, so the same index finds a button and its place
    // when the header colours them.
    placeButtons_.push_back(button);
  }
  auto separator = std::make_shared<UIView>();
  separator->setBackgroundColor(UIColor(0.78, 0.78, 0.8, 1));

  tableView_ = std::make_shared<UITableView>(CGRect{}, UITableView::Style::plain);
  // The factory ignores the style it is given and makes subtitle cells, because the rows write a
  // second line into detailTextLabel.
  tableView_->registerCell({kEntryCell,
                            [](UITableViewCell::CellStyle, const std::string& identifier) {
                              return std::make_shared<UITableViewCell>(
                                  UITableViewCell::CellStyle::subtitle, identifier);
                            }},
                           kEntryCell);
  tableView_->setDataSource(
      std::static_pointer_cast<UIDocumentPickerViewController>(shared_from_this()));
  tableView_->setDelegate(
      std::static_pointer_cast<UIDocumentPickerViewController>(shared_from_this()));
  emptyLabel_ = std::make_shared<UILabel>();
  emptyLabel_->setText("No files");
  emptyLabel_->setTextColor(UIColor::secondaryLabel());
  emptyLabel_->setHidden(true);

  // The empty label comes after the table in this list so that it lies above it.
  for (const std::shared_ptr<UIView>& v : std::vector<std::shared_ptr<UIView>>{
           cancelButton, upButton_, titleLabel_, placesBar, separator, tableView_, emptyLabel_}) {
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(v);
  }
  // The title is centred in the sheet but may not come nearer than 8 points to Cancel or Up; a
  // long folder name is cut in the middle instead of running under them.
  NSLayoutConstraint::activate({
      cancelButton->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
      cancelButton->topAnchor().constraintEqualTo(root->topAnchor(), 12),
      cancelButton->heightAnchor().constraintEqualToConstant(32),
      upButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
      upButton_->centerYAnchor().constraintEqualTo(cancelButton->centerYAnchor()),
      titleLabel_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      titleLabel_->centerYAnchor().constraintEqualTo(cancelButton->centerYAnchor()),
      titleLabel_->leadingAnchor().constraintGreaterThanOrEqualTo(cancelButton->trailingAnchor(),
                                                                  8),
      titleLabel_->trailingAnchor().constraintLessThanOrEqualTo(upButton_->leadingAnchor(), -8),
      placesBar->topAnchor().constraintEqualTo(cancelButton->bottomAnchor(), 8),
      placesBar->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 8),
      placesBar->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -8),
      placesBar->heightAnchor().constraintEqualToConstant(36),
      separator->topAnchor().constraintEqualTo(placesBar->bottomAnchor(), 4),
      separator->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      separator->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      separator->heightAnchor().constraintEqualToConstant(0.5),
      tableView_->topAnchor().constraintEqualTo(separator->bottomAnchor()),
      tableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      tableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      tableView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      emptyLabel_->centerXAnchor().constraintEqualTo(tableView_->centerXAnchor()),
      emptyLabel_->topAnchor().constraintEqualTo(tableView_->topAnchor(), 40),
  });
  // Comes last because it writes to the title, the Up button, the empty label and the place
  // buttons, which must all exist by now.
  updateHeader();
}

void UIDocumentPickerViewController::viewDidAppear(bool animated) {
  UIViewController::viewDidAppear(animated);
  // A folder chosen before the sheet appeared, or open when it appears again, is kept; the first
  // place is only a default.
  if (!folder_ && !places_.empty()) showFolder(places_.front().url);
}

// Going up is allowed while the current folder lies strictly below some place. With places
// /home/me/Documents and /home/me, the folder /home/me/Documents/a gives "a" against the first and
// so leads to /home/me/Documents. From there the first gives "." but Home gives "Documents", so Up
// leads to /home/me, where it ends. Paths are compared as text, without following links.
std::optional<URL> UIDocumentPickerViewController::parentFolder() const {
  if (!folder_) return std::nullopt;
  const std::filesystem::path current = std::filesystem::path(folder_->path()).lexically_normal();
  for (const Place& place : places_) {
    const std::filesystem::path root = std::filesystem::path(place.url.path()).lexically_normal();
    const std::filesystem::path relative = current.lexically_relative(root);
    const std::string text = relative.generic_string();
    if (!relative.empty() && text != "." && !text.starts_with("..")) {
      return URL::fileURLWithPath(current.parent_path().string(), true);
    }
  }
  return std::nullopt;
}

// The folder is taken by value on purpose: a tap passes the URL of an element of entries_, which
// is cleared below, and a reference would dangle.
void UIDocumentPickerViewController::showFolder(URL folder) {
  folder_ = folder;
  listing_ = true;
  entries_.clear();
  // Each call takes a new number and its result carries it back. If folder A starts as 1 and B as
  // 2 before A is done, A's rows arrive with 1 and are dropped.
  const std::uint64_t generation = ++generation_;
  // Reloaded at once, so the old folder's rows are gone from the table while the new one is read.
  // The table may not exist yet if a folder is set before the view loads.
  if (tableView_) tableView_->reloadData();
  updateHeader();
  std::weak_ptr<UIDocumentPickerViewController> weak =
      std::static_pointer_cast<UIDocumentPickerViewController>(shared_from_this());
  // The task works on copies of the folder and types and touches no member, so the main thread can
  // go on changing the picker. It holds the picker weakly, so a slow listing doesn't keep a closed
  // sheet alive.
  queue_.async([weak, generation, folder, types = contentTypes_] {
    std::vector<Entry> folders, files;
    std::error_code error;
    // The error_code forms keep a failing directory from throwing. An error ends the loop with
    // what was gathered so far, so a folder that can't be opened shows as empty.
    for (std::filesystem::directory_iterator it(folder.path(), error), end; !error && it != end;
         it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.empty() || name.front() == '.') continue;
      std::error_code statError;
      // Links are followed, so a link to a folder is listed as a folder. A broken link is neither
      // folder nor regular file and is left out, as are sockets and pipes.
      if (it->is_directory(statError)) {
        folders.push_back({name, URL::fileURLWithPath(it->path().string(), true), true, 0});
        continue;
      }
      if (!it->is_regular_file(statError)) continue;
      // Types are checked by file name alone; the content is not opened. Folders skip this check,
      // since they must stay open to browsing.
      const bool allowed = std::any_of(types.begin(), types.end(), [&](const UTType& type) {
        return type.matchesFileName(name);
      });
      if (!allowed) continue;
      const std::uintmax_t size = it->file_size(statError);
      files.push_back({name, URL::fileURLWithPath(it->path().string()), false,
                       statError ? 0 : static_cast<std::uint64_t>(size)});
    }
    // Names are ordered by their bytes, so "Zoo" comes before "apple".
    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    // The rows are moved over to the main queue, because the members and views they update are
    // used there.
    DispatchQueue::main().async([weak, generation, folder, entries = std::move(folders)]() mutable {
      if (const auto self = weak.lock()) self->listed(generation, folder, std::move(entries));
    });
  });
}

void UIDocumentPickerViewController::listed(std::uint64_t generation, URL,
                                            std::vector<Entry> entries) {
  // A stale result returns before listing_ is touched: the newer listing is still under way and
  // will clear the flag itself.
  if (generation != generation_) return;
  entries_ = std::move(entries);
  listing_ = false;
  if (tableView_) tableView_->reloadData();
  updateHeader();
}

void UIDocumentPickerViewController::updateHeader() {
  // A folder can be set before the view loads; viewDidLoad calls this again once the labels exist.
  if (!titleLabel_) return;
  std::string title = "Browse";
  if (folder_) {
    title = std::filesystem::path(folder_->path()).lexically_normal().filename().string();
    // A path ending in a slash has an empty last part: "/home/me/Photos/" takes the name from its
    // parent path, "/home/me/Photos", and gives "Photos".
    if (title.empty()) {
      title = std::filesystem::path(folder_->path())
                  .lexically_normal()
                  .parent_path()
                  .filename()
                  .string();
    }
    // A place's own name replaces the folder's, so /home/me shows as "Home". If two places share
    // one folder, the later one names it.
    for (const Place& place : places_) {
      if (std::filesystem::path(place.url.path()).lexically_normal() ==
          std::filesystem::path(folder_->path()).lexically_normal()) {
        title = place.name;
      }
    }
  }
  // A folder's name that is no text shows with replacement characters.
  titleLabel_->setText(stringDecodingUTF8(title));
  // Uses the same test as the Up action, so the button shows just when there is a folder to go to.
  upButton_->setHidden(!parentFolder());
  // Held back while listing, since the rows are also empty then and the folder would wrongly be
  // called empty.
  emptyLabel_->setHidden(listing_ || !entries_.empty());
  for (std::size_t i = 0; i < placeButtons_.size() && i < places_.size(); ++i) {
    const bool current =
        folder_ && std::filesystem::path(folder_->path()).lexically_normal() ==
                       std::filesystem::path(places_[i].url.path()).lexically_normal();
    placeButtons_[i]->setTitleColor(current ? UIColor::label() : UIColor::systemBlue(),
                                    UIControl::State::normal());
  }
}

// The entry may be an element of entries_, which opening a folder clears, so it must not be used
// after showFolder returns.
void UIDocumentPickerViewController::select(const Entry& entry) {
  if (entry.isDirectory) {
    showFolder(entry.url);
  } else {
    finish(entry.url);
  }
}

void UIDocumentPickerViewController::cancel() {
  finish(std::nullopt);
}

void UIDocumentPickerViewController::finish(std::optional<URL> picked) {
  // A second tap or a cancel while the sheet is closing ends here, so the first choice stands and
  // the delegate hears at most one result.
  if (finished_) return;
  finished_ = true;
  std::weak_ptr<UIDocumentPickerViewController> weak =
      std::static_pointer_cast<UIDocumentPickerViewController>(shared_from_this());
  // Runs possibly after the closing animation, so both picker and delegate are looked up again; if
  // either is gone, nothing is reported.
  const auto report = [weak, picked] {
    const auto self = weak.lock();
    if (!self) return;
    const auto delegate = self->delegate_.lock();
    if (!delegate) return;
    if (picked) {
      delegate->documentPickerDidPickDocumentsAt(*self, {*picked});
    } else {
      delegate->documentPickerWasCancelled(*self);
    }
  };
  // A presented picker reports from the dismissal's completion, so the delegate can present
  // something else without meeting this sheet. One that was not presented has nothing to close and
  // reports at once.
  if (presentingViewController()) {
    dismiss(true, report);
  } else {
    report();
  }
}

int UIDocumentPickerViewController::numberOfRowsInSection(UITableView&, int) {
  return static_cast<int>(entries_.size());
}

std::shared_ptr<UITableViewCell> UIDocumentPickerViewController::cellForRowAt(
    UITableView& tableView, const IndexPath& indexPath) {
  // Cells are reused, so text, colours, icon and accessory are set for both kinds of row; a value
  // set only for folders would linger on a file.
  auto cell = tableView.dequeueReusableCell(kEntryCell, indexPath);
  const Entry& entry = entries_.at(static_cast<std::size_t>(indexPath.row));
  // Only the displayed text is decoded; the entry keeps the name's own bytes, which need not be
  // valid UTF-8.
  cell->textLabel()->setText(stringDecodingUTF8(entry.name));
  cell->textLabel()->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
  cell->detailTextLabel()->setText(entry.isDirectory ? "Folder" : sizeText(entry.size));
  cell->detailTextLabel()->setTextColor(UIColor::secondaryLabel());
  auto icon = UIImage::systemNamed(entry.isDirectory ? "folder.fill" : "doc.text.fill");
  cell->imageView()->setImage(icon);
  cell->imageView()->setTintColor(entry.isDirectory ? UIColor::systemBlue()
                                                    : UIColor::systemGray());
  cell->setAccessoryType(entry.isDirectory ? UITableViewCell::AccessoryType::disclosureIndicator
                                           : UITableViewCell::AccessoryType::none);
  return cell;
}

void UIDocumentPickerViewController::didSelectRowAt(UITableView& tableView,
                                                    const IndexPath& indexPath) {
  tableView.deselectRow(indexPath, true);
  // The rows may have been cleared or replaced since the table drew them, so an index outside the
  // current list is ignored.
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(entries_.size())) return;
  select(entries_[static_cast<std::size_t>(indexPath.row)]);
}
