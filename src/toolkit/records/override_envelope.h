#pragma once

#include <string>
#include <string_view>

/// What surrounds the JSON of an override file: a header, one string and an end record of the format MS-NRBF.
namespace Pelkor::OverrideEnvelope {

std::string Wrap(std::string_view text);

/// Throws a `DataError` at any other record, and when the bytes end early. What follows the end record is ignored.
std::string Unwrap(std::string_view bytes);

}
