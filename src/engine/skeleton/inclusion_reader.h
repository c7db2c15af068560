#pragma once

#include "engine/skeleton/rig_reader.h"

namespace Engine {

/// One entry of an animation's `include`: a name, or a mapping that also retimes, mirrors or thins out what it names.
class InclusionReader {
public:
    InclusionReader(const RigReader& rig, const Data& written, const Animation& source);

    /// When it would end if it were not stretched.
    float naturalEnd() const { return start + naturalSpan; }
    /// The animation must have its duration by now.
    void AddTo(Animation& animation) const;

private:
    Animation::Inclusion Place(float duration) const;
    std::string NameOf(Channel channel) const;
    Animation::Timeline Mirrored(Animation::Timeline timeline) const;
    bool Keeps(Channel channel) const;
    /// Applies `only` and `except`; `matches` tells whether a name in them means the thing in question.
    bool Keeps(const std::function<bool(std::string_view)>& matches) const;
    void CheckFilter(const Data& names) const;

    const RigReader& rig;
    const Animation& source;
    Data options;
    float start = 0;
    float times = 1;
    float naturalSpan = 0;
};

}
