#include "VellomarMobile/Models/User/PreviewData.h"

#include "VellomarMobile/Foundation/DateHelpers.h"

JSONDecoder datedPreviewDecoder() {
  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::formatted(iso8601WithTimezoneFormatter());
  return decoder;
}
