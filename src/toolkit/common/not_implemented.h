#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Orbek {

/// Thrown by an operation that a class must have but does not offer, such as an animation that a character lacks.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(std::source_location place = std::source_location::current())
        : std::logic_error(std::string("not implemented: ") + place.function_name()) {}
};

}
