/*
 * Gives each ad error its sentence, as used in failure events and the log; a value outside the
 * enumeration gives an empty string.
 */
#include "engine/services/ad_types.h"

namespace Engine {

std::string MessageOf(AdError error) {
    switch (error) {
    case AdError::NoFill: return "No network has an ad to show";
    case AdError::NoConnection: return "No connection";
    case AdError::Disabled: return "This kind of ad is switched off";
    case AdError::Busy: return "Another ad is on the screen";
    case AdError::TooSoon: return "The interval between interstitials has not passed";
    }
    return {};
}

}
