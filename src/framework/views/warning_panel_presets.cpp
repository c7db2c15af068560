/*
 * Offers three ready-made panels built on Show: no connection, try later and please wait. The two
 * worded ones read the current language at the moment of the call and pick a built-in string,
 * while the connection one shows a sprite. Each hands the panel back, so a caller can go on
 * adjusting it.
 */
#include "framework/localization/languages.h"
#include "framework/views/warning_panel.h"

// These texts are not in the tables, because they are needed most when the tables could not be loaded.

namespace Zelk {

namespace {

const char* TryLaterText(Language lang) {
    return lang == Language::Russian ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                                     : "Oh, something broken. Please try again later.";
}

const char* PleaseWaitText(Language lang) {
    // A language without a case of its own gets the English text, so a newly added one still shows
    // something.
    switch (lang) {
    case Language::Arabic: return "ارجوك انتظر";
    case Language::Chinese: return "请耐心等待";
    case Language::French: return "S'il vous plaît, attendez";
    case Language::German: return "Warten Sie mal";
    case Language::Italian: return "Attendere prego";
    case Language::Polish: return "Proszę czekać";
    case Language::Portuguese: return "Por favor aguarde";
    case Language::Russian: return "Пожалуйста, подождите";
    case Language::Spanish: return "Por favor espera";
    default: return "Please wait";
    }
}

}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetImage(Engine::Resources::Load<Engine::Sprite>("Nointernet"), true);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // A panel already held in agent is returned as it is: its text stays and both flags passed
    // here go unused.
    return agent ? agent : Show(TryLaterText(Languages::GetLanguage()), layer_above_fade, isOrderedView);
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    const auto shown = Show(PleaseWaitText(Languages::GetLanguage()), layer_above_fade, externalLink);
    return shown->SetEndlessProgress().OnFadeClick(nullptr, true);
}

}
