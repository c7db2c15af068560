#pragma once

#include "drive/driver.h"

namespace Drive {

/// Carries out one line of a script. A line that makes no sense fails the run; a blank one or a # comment is skipped.
void Obey(Driver& driver, const std::string& line);

std::string CommandHelp();

}
