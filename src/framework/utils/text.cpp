#include "framework/utils/text.h"

#include "engine/platform/library.h"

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
    // The cryptography library is loaded at the first sum: few runs take one, and it would add a megabyte to every
    // start. It is never unloaded.
    struct Crypto {
        decltype(&EVP_Digest) digest = nullptr;
        decltype(&EVP_md5) md5 = nullptr;
    };
    static const Crypto crypto = [] {
        Crypto found;
        Engine::LateLibrary library("libcrypto.so.3", "MD5 is not available");
        library.Find(found.digest, "EVP_Digest");
        library.Find(found.md5, "EVP_md5");
        return found;
    }();
    std::array<unsigned char, 16> digest{};
    if (!crypto.digest || !crypto.md5 ||
        !crypto.digest(text.data(), text.size(), digest.data(), nullptr, crypto.md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}
