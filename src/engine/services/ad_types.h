#pragma once

#include <string>

namespace Engine {

enum class AdKind { Banner, Interstitial, Rewarded };

/// A set of kinds: 1 banners, 2 interstitials, 4 rewarded videos, and 8 for ads that a game lays out itself.
using AdKindMask = int;

constexpr AdKindMask MaskOf(AdKind kind) {
    return 1 << static_cast<int>(kind);
}

enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };

enum class BannerSize { None, Banner, AdaptiveBanner, SmartBanner, Leaderboard, MediumRectangle };

enum class AdError { NoFill, NoConnection, Disabled, Busy, TooSoon };

/// The error as a sentence.
std::string MessageOf(AdError error);

/// One ad that has been put on the screen.
struct AdImpression {
    AdKind kind;
    std::string network;
    /// Empty when the network does not tell.
    std::string creativeId;
};

/// A small ad of the game's own making, which a network may show as the last page of a video.
struct LastPageCard {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;

    bool isValid() const { return !destinationURL.empty(); }
    bool operator==(const LastPageCard&) const = default;
};

}
