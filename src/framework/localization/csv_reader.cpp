/*
 * Turns CSV text into rows by cutting it into lines, then each line into cells, and stripping
 * quotes last. Lines are cut without regard to quotes, so a cell cannot contain a line break.
 */
#include "framework/localization/csv_reader.h"

#include "framework/utils/text.h"

namespace Zelk::Localization::CSVReader {

namespace {

std::vector<std::string_view> SplitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = data.find_first_of("\r\n")) != data.npos;) {
        lines.push_back(data.substr(0, end));
        // A pair of different characters is one ending; "\n\n" is two and leaves an empty line,
        // which Read skips.
        const std::string_view ending = data.substr(end, 2);
        data.remove_prefix(end + (ending == "\r\n" || ending == "\n\r" ? 2 : 1));
    }
    lines.push_back(data);
    return lines;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char letter : line) {
        // The quote itself stays in the cell until Unquote: a,"b,c" splits into a and "b,c".
        if (letter == '"') quoted = !quoted;
        if (letter == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += letter;
    }
    return cells;
}

Cell Unquote(std::string_view written) {
    Cell cell{std::string(Engine::Trim(written, "\""))};
    std::erase(cell.text, '\\');
    return cell;
}

}

std::variant<int, float, std::string> Cell::value() const {
    // Integers go first, because a whole number would parse as a float too.
    if (const auto integer = Utils::ParseNumber<int>(text)) return *integer;
    if (const auto number = Utils::ParseNumber<float>(text)) return *number;
    return text;
}

std::vector<Row> Read(std::string_view data) {
    const auto lines = SplitLines(data);
    const auto header = SplitCells(lines.front());

    std::vector<Row> rows;
    for (const std::string_view line : lines | std::views::drop(1)) {
        const auto cells = SplitCells(line);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and cells beyond the header are
        // dropped.
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i) row[header[i]] = Unquote(cells[i]);
    }
    return rows;
}

}
