#pragma once

#include "engine/sound/sound_clip.h"
#include "engine/ui/image.h"
#include "minigames/group_a/labyrinth/platform_script.h"
#include "shell/navigation/base_controller.h"

class UIPanel;

/// The berry labyrinth: strawberries tumble through tilting platforms, and Pimlo catches them in his basket.
/// Each catch fills an icon, and the last one ends the game.
class LabyrinthController final : public BaseController {
public:
    /// A handler of `OnMove`, given a world position.
    using Move = Engine::Delegate<Vec3>;

    /// The last one created.
    static inline LabyrinthController* Instance = nullptr;
    /// Pimlo is to walk to a world position.
    static inline Engine::Event<Vec3> OnMove;
    static inline Engine::Event<> DisableMoving;

    void Release() override;
    void Other() override {}
    void Andere() override;
    /// A berry has landed in the basket.
    void Repeat(bool value) override;

    bool isWon() const { return win; }
    int catches() const { return countCatches; }
    int icons() const { return static_cast<int>(listIcons.size()); }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override;

    void Win();
    void Spawn();
    Routine SpawnBatch();
    Vec3 NextDropPlace();
    void TiltPlatforms();

    Ref<Node> placeStart;
    std::vector<Ref<PlatformScript>> platforms;
    std::vector<Ref<Engine::Image>> listIcons;
    Asset<Engine::SoundClip> ambient;
    Ref<Node> berry;
    Ref<::UIPanel> UIPanel;
    std::vector<Ref<Node>> positions;

    bool win = false;
    Tween twnSpawnBerry;
    int countBerry = 1;
    int countBerryToNextCount = 3;
    std::vector<int> indexes{0, 1, 2, 3, 4};
    /// Each berry in the basket once, however quickly they come.
    int countCatches = 0;
};
