#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zelk::Localization::CSVReader {

struct Cell {
    /// As it was written, but for its quotes and backslashes: "007" stays so.
    std::string text;

    /// A number where the text is one.
    std::variant<int, float, std::string> value() const;
};

/// By the cells of the header line.
using Row = std::map<std::string, Cell>;

/// The lines after the header, but for those whose first cell is empty.
std::vector<Row> Read(std::string_view data);

}
