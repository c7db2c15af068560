#include "framework/utils/text.h"

#include <openssl/evp.h>

namespace Zelk::Utils {

std::string UnencodeHtml(std::string text) {
    for (std::size_t start = text.find("&#"); start != text.npos; start = text.find("&#", start)) {
        const std::size_t end = text.find(';', start);
        if (end == text.npos) break;
        text.erase(start, end - start + 1);
    }
    return text;
}

std::string Md5Sum(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}
