// Reads any text as the records the app decodes from JSON: a token answer
// and the session made of it, the stored task filter, candidates as the
// sample data holds them, the recent-record lists of the settings, a current
// user and a raw JSON value. Only a DecodingError may come out; a record
// that was read writes again and reads back equal; an error about a token
// or a session never shows a value of it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UUID.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Search/SearchRecord.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Models/Tasks/TaskFilter.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Models/User/PreviewData.h"
#include "VellomarMobile/Networking/AuthenticationResponse.h"
#include "VellomarMobile/Networking/DataAPI.h"

namespace {

// Whether values of the type compare with ==; a list when its elements do.
template <class T>
constexpr bool jsonFuzzerComparable = std::equality_comparable<T>;
template <class T>
constexpr bool jsonFuzzerComparable<std::vector<T>> = jsonFuzzerComparable<T>;

// A record with a field of every kind the platform codes, for the codings
// no app record uses yet (narrow and unsigned integers, float, base64 data,
// URLs, UUIDs, maps).
struct JSONFuzzProbe {
  std::int8_t tiny = 0;
  std::int32_t count = 0;
  std::uint16_t port = 0;
  std::uint64_t big = 0;
  float ratio = 0;
  double amount = 0;
  bool flag = false;
  std::optional<Date> when;
  std::optional<::Data> bytes;
  std::optional<URL> link;
  std::optional<UUID> identifier;
  std::optional<std::map<std::string, std::vector<std::optional<std::int64_t>>>> table;
  std::optional<nlohmann::json> raw;

  static auto codingKeys() {
    return std::tuple{CodingKey{"tiny", &JSONFuzzProbe::tiny},
                      CodingKey{"count", &JSONFuzzProbe::count},
                      CodingKey{"port", &JSONFuzzProbe::port},
                      CodingKey{"big", &JSONFuzzProbe::big},
                      CodingKey{"ratio", &JSONFuzzProbe::ratio},
                      CodingKey{"amount", &JSONFuzzProbe::amount},
                      CodingKey{"flag", &JSONFuzzProbe::flag},
                      CodingKey{"when", &JSONFuzzProbe::when},
                      CodingKey{"bytes", &JSONFuzzProbe::bytes},
                      CodingKey{"link", &JSONFuzzProbe::link},
                      CodingKey{"identifier", &JSONFuzzProbe::identifier},
                      CodingKey{"table", &JSONFuzzProbe::table},
                      CodingKey{"raw", &JSONFuzzProbe::raw}};
  }

  friend bool operator==(const JSONFuzzProbe&, const JSONFuzzProbe&) = default;
};

// Writes the value with the default coders and reads it back: a record the
// app stored must read again as itself.
template <class T>
void checkRoundTrip(const T& value) {
  std::string text;
  try {
    text = JSONEncoder().encodeToString(value);
  } catch (const EncodingError&) {
    return;
  }
  try {
    T again = JSONDecoder().decode<T>(text);
    if constexpr (jsonFuzzerComparable<T>) {
      fuzzsupport::check(again == value, "a decoded record reads back different");
    }
  } catch (const DecodingError&) {
    fuzzsupport::check(false, "a decoded record does not read back");
  }
}

// Decodes the text as T; true when it decoded.
template <class T>
bool decodeAs(const JSONDecoder& decoder, std::string_view text, bool holdsSecrets,
              T* decoded = nullptr) {
  try {
    T value = decoder.decode<T>(text);
    checkRoundTrip(value);
    if (decoded) *decoded = std::move(value);
    return true;
  } catch (const DecodingError& error) {
    if (holdsSecrets) fuzzsupport::checkShowsNoSecret(error.what());
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzsupport::text(data, size);

  // The token endpoint's answer, read as the REST requests read answers.
  JSONDecoder api;
  api.dateDecodingStrategy = DateDecodingStrategy::iso8601OptionalMilliseconds();
  AuthenticationResponse response;
  if (decodeAs<AuthenticationResponse>(api, text, true, &response)) {
    checkRoundTrip(DataAPI::fromResponse("user@example.com", response, Date()));
  }
  // The session as the keychain keeps it.
  JSONDecoder plain;
  decodeAs<DataAPI>(plain, text, true);
  decodeAs<JSON>(plain, text, true);

  decodeAs<TaskFilter>(plain, text, false);
  decodeAs<std::vector<SearchCandidate>>(plain, text, false);
  decodeAs<std::vector<SearchJob>>(plain, text, false);
  decodeAs<std::vector<SearchRecord>>(plain, text, false);

  JSONDecoder dated = datedPreviewDecoder();
  decodeAs<Candidates>(dated, text, false);
  decodeAs<CandidateDetail>(dated, text, false);
  decodeAs<Candidate>(plain, text, false);
  decodeAs<CurrentUserResponse>(dated, text, false);
  decodeAs<JSONFuzzProbe>(plain, text, false);
  decodeAs<std::vector<JSONFuzzProbe>>(api, text, false);
  return 0;
}
