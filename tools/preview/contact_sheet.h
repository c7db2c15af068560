#pragma once

#include "studio.h"

namespace Preview {

/// Lays frames of one size out in rows, each under its caption, and writes the PNG. A strip begins a new row unless
/// it fits into what is left of the last one.
void WriteContactSheet(const std::vector<std::vector<Frame>>& strips, int columns, const std::string& file);

}
