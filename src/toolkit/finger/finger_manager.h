#pragma once

#include "toolkit/finger/finger.h"

/// The pool of hint hands. A hand belongs to the scene in which it was made.
class FingerManager {
public:
    using Finger = Zelk_Tutorials::Finger;

    static constexpr const char* TEMPLATE_PATH = "FingerTutorial/Prefabs/FingerPrefab";

    /// Loads the hand and measures its animations, once.
    static void Init();
    /// A hand that is hidden, and taken until it is released.
    static Ref<Finger> GetAvaliableFinger();
    /// Stops the tutorials that have been added.
    static void KillAll();

private:
    using Tutorial = std::shared_ptr<Zelk_Tutorials::FingerTutorial>;

    static Ref<Finger> CreateNewFinger();
    static void Add(Tutorial tutorial) { allTutorials.push_back(std::move(tutorial)); }

    static inline Ref<Node> fingerTemplate;
    static inline bool _isInited = false;
    static inline std::vector<Ref<Finger>> fingerList;
    static inline std::vector<Tutorial> allTutorials;
};
