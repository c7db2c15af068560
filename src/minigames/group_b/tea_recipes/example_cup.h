#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "minigames/group_b/tea_recipes/recipes.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"

namespace Pelkor::MiniGame12 {

/// The cloud over Gusta in which the example cup is shown.
class SearchExampleController final : public Engine::Component {
public:
    static inline Engine::Event<> OnInitExample;
    static inline Engine::Event<> OnHideExample;

    void Show();
    void HideExample();

    void Describe(Engine::Fields& field) override { field("cloud", cloud); }

private:
    void OnEnable() override;

    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> cloud;
};

class ExampleIngredientController;

/// The example cup of one recipe, with one of its ingredients hidden.
class ExampleController final : public Engine::Component {
public:
    static inline Engine::Event<> OnCompleteExample;

    void Init();
    void FindBerry();
    void Hide();

    RecipeName name() const { return recipeName; }
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool isCurrent() const;
    /// Draws one of `indexes` and takes it out.
    int GetRandomIndex();

    RecipeName recipeName = RecipeName::Recipe1;
    /// The hidden ingredients still to be found.
    int countFindIngredient = 1;
    std::vector<int> indexes;
    std::vector<Ref<ExampleIngredientController>> ingredients;
};

/// A place in the example cup: an ingredient, or the pulsing question that stands for the one to find.
class ExampleIngredientController final : public Engine::Component {
public:
    static inline Engine::Event<> OnFindBerry;

    void Activate(IngredientNames name, bool hidden);
    /// Answers with its place when it hides this very ingredient.
    void Check(IngredientNames name, const Engine::Delegate<Vec3>& callback);
    void ChangeSprite(IngredientNames name);

    IngredientNames name() const { return ingredient; }
    bool isHidden() const { return isFind; }
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    IngredientNames ingredient = IngredientNames::None;
    Ref<Engine::SpriteRenderer> img;
    Asset<Engine::Sprite> findSprite;
    bool isFind = false;
    Ref<Engine::ParticleSystem> particle;
    Tween twnScale;
};

}
