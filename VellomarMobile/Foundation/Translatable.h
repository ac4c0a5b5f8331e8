#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bundle;

// The texts the app shows, looked up by localisation key ("tasksfooterview-
// title") in the default string table of the app's bundle, in the language
// the platform picks for the user.
//
// While `isCorporate` is set, a key is also looked up with "-corporate"
// appended and that entry wins where the table has one, so the table can word
// any text differently for users of a corporate organisation. A key the table
// lacks resolves to the key itself.
//
// Texts used as formats are filled by the Foundation layer's own substitution
// (`stringWithFormat`), never by printf: a translated format cannot read past
// the values given.
namespace Translatable {

// The corporate-wording flag. True at start, so texts resolved before a user
// is registered use the corporate wording; the API facade sets it whenever it
// registers the current user. Not stored.
inline std::atomic<bool> isCorporate{true};

// The bundle whose default table is read: the app's main bundle unless
// another one has been set.
std::shared_ptr<Bundle> bundle();
void setBundle(std::shared_ptr<Bundle> bundle);

// The resolved text of the key.
std::string localized(std::string_view key);
// The resolved text used as a format and filled with the value(s), in order.
// Numbers are written without a locale (no grouping, a point as decimal
// separator); values beyond the format's placeholders are ignored.
std::string localized(std::string_view key, std::string_view value);
// A count takes the table's plural form of the key where there is one: the
// key with "-" and the count's plural category of the table's language
// appended ("skills-listed-one" for 1 in English); the key itself otherwise.
std::string localized(std::string_view key, std::int64_t value);
std::string localizedWithValues(std::string_view key, const std::vector<std::string>& values);
// The format filled with the resolved text of another key (or keys), which
// follow the corporate rule as well.
std::string localizedWithValueKey(std::string_view key, std::string_view valueKey);
std::string localizedWithValueKeys(std::string_view key, const std::vector<std::string>& valueKeys);

}  // namespace Translatable
