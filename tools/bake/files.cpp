/*
 * Reads and writes whole files, throwing when one cannot be opened or written.
 */
#include "bake/files.h"

#include <fstream>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Beside the target, so that the rename stays within one file system.
    const std::filesystem::path unfinished = path.string() + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a failure there is still caught before the old file is
    // replaced.
    out.close();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    std::filesystem::rename(unfinished, path);
}

}
