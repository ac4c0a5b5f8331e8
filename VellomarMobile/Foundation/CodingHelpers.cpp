/*
 * Builds a fresh JSON encoder, changing its date strategy only.
 */
#include "VellomarMobile/Foundation/CodingHelpers.h"

JSONEncoder standardJSONEncoder() {
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
  return encoder;
}
