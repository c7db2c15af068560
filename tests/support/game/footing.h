#pragma once

#include "drive/driver.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Testing {

using Engine::SkeletonAnimation;

/// How far the planted feet of the walking figures stray over the ground during play.
class Footing {
public:
    struct Figure {
        Ref<SkeletonAnimation> figure;
        std::string name;
        /// The worst slide of any one footfall, in the figure's own units (as drawn at its own size).
        float slide = 0;
        /// How long its foot that stood the longest was planted in all, in seconds.
        float planted = 0;
    };

    /// Watches every figure that has a foot for `seconds` of play, on ground that stays put in the world. A foot is
    /// planted while it is at the lowest that it comes in its figure's own frame.
    static std::vector<Figure> Watch(Drive::Driver& driver, float seconds) {
        struct Sample {
            float height;
            Vec3 onGround;
            float scale;
        };
        struct Track {
            Ref<SkeletonAnimation> figure;
            Engine::Bone foot;
            std::vector<std::optional<Sample>> samples;
        };
        std::vector<Track> tracks;
        for (const auto& figure : Engine::World::FindAll<Engine::SkeletonAnimation>()) {
            if (!figure->data()) continue;
            for (const auto& bone : figure->data()->bones) {
                std::string name = bone.name;
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                if (name.find("foot") == std::string::npos) continue;
                tracks.push_back({figure, figure->FindBone(bone.name), {}});
            }
        }
        int frames = 0;
        const float start = Engine::Time::realNow();
        while (Engine::Time::realNow() - start < seconds) {
            driver.Step();
            ++frames;
            for (auto& track : tracks) {
                if (!track.figure || !track.figure->node().isActiveInHierarchy()) {
                    track.samples.emplace_back();
                    continue;
                }
                const Vec3 world = track.foot.position();
                const Vec3 local = track.figure->node().ToLocal(world);
                track.samples.push_back(Sample{local.y, world, std::abs(track.figure->node().scale().x)});
            }
        }
        const float frame = seconds / static_cast<float>(std::max(frames, 1));
        std::map<const Engine::SkeletonAnimation*, Figure> figures;
        for (const auto& track : tracks) {
            float lowest = std::numeric_limits<float>::max();
            for (const auto& sample : track.samples)
                if (sample) lowest = std::min(lowest, sample->height);
            Figure& figure = figures[track.figure.get()];
            figure.figure = track.figure;
            figure.name = track.figure ? track.figure->node().name : "gone";
            std::optional<Vec3> footfall;
            float planted = 0;
            for (const auto& sample : track.samples) {
                if (!sample || sample->height > lowest + 0.005f) {
                    footfall.reset();
                    continue;
                }
                if (!footfall) footfall = sample->onGround;
                planted += frame;
                figure.slide = std::max(figure.slide, glm::length(Vec2(sample->onGround - *footfall)) / sample->scale);
            }
            figure.planted = std::max(figure.planted, planted);
        }
        std::vector<Figure> answer;
        for (auto& [_, figure] : figures) answer.push_back(figure);
        return answer;
    }
};

}
