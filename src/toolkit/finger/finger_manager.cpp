/*
 * Lends out hands from a list that grows when none is free. Asking for a hand loads the template
 * if that has not been done yet.
 */
#include "toolkit/finger/finger_manager.h"

#include "toolkit/finger/finger_tutorial.h"
#include "toolkit/finger/finger_utils.h"

void FingerManager::Init() {
    if (_isInited) return;
    fingerTemplate = Engine::Resources::LoadTemplate(TEMPLATE_PATH);
    // The gesture lengths come from the template's skeleton; without a template they are set to 0
    // and errors are logged.
    Zelk_Tutorials::FingerUtils::Init(fingerTemplate ? fingerTemplate->Get<Finger>()->skeleton->data() : nullptr);
    _isInited = true;
}

Ref<FingerManager::Finger> FingerManager::GetAvaliableFinger() {
    // Empty references must go first, because the search below calls into each hand.
    std::erase_if(fingerList, [](const Ref<Finger>& each) { return !each; });
    const auto free = std::ranges::find_if(fingerList, [](const Ref<Finger>& each) { return each->isAvaliable(); });
    const Ref<Finger> finger = free != fingerList.end() ? *free : CreateNewFinger();
    finger->Occupy();
    return finger;
}

Ref<FingerManager::Finger> FingerManager::CreateNewFinger() {
    Init();
    const Ref<Finger> finger = fingerList.emplace_back(fingerTemplate->Instantiate()->Get<Finger>());
    // Hides the new hand; the caller then occupies it, just as it does a reused one.
    finger->Release();
    return finger;
}

// The list is emptied before the first stop, so nothing that stopping sets off can change the list
// being walked.
void FingerManager::KillAll() {
    for (const Tutorial& tutorial : std::exchange(allTutorials, {})) tutorial->Stop();
}
