#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Date.h"

// The instant named by a date-time text of the service: an internet
// date-time with fractional seconds ("2023-06-30T00:00:00.000Z"), or without
// them, with "Z" or a "+hh:mm" offset.
//
// Records whose dates are not optional are built with it. Any other text (a
// date alone, the empty text) throws DecodingError (dataCorrupted, "Invalid
// date: expected an ISO 8601 date-time.", never quoting the text): the result that carries it is
// refused as a whole and the caller reports it like any unreadable answer, instead of showing a
// made-up date.
Date serviceDate(std::string_view text);
// An optional date of the service, read leniently so that one odd date
// does not cost the whole record: none for no text; the instant of a
// date-time as above; the start of the day (in the device's zone) of a date
// alone ("1988-06-14", as birth dates come); none for any other text.
std::optional<Date> optionalServiceDate(const std::optional<std::string>& text);
