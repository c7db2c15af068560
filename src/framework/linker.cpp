/*
 * Derives one empty class in this namespace from each framework class that content may name, and
 * adds them all to the engine's registry in a single call. Behaviour belongs in the bases, as
 * nothing is overridden here. A new class has to be both declared and listed in Register.
 */
#include "framework/linker.h"

#include "engine/scene/registry.h"
#include "framework/localization/language_text.h"
#include "framework/localization/sliding_panel.h"
#include "framework/settings/editor_zelk_settings.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/alignment.h"
#include "framework/views/pause_panel.h"
#include "framework/views/quit_menu.h"
#include "framework/views/service_fade.h"
#include "framework/views/service_message.h"
#include "framework/views/smart_aspect_ratio.h"
#include "framework/views/warning_panel.h"

namespace Zelk::Linker {

// The base needs its namespace spelled out: inside Linker the bare name would mean the class being
// declared.
class Alignment final : public Zelk::Alignment {};
class CanvasBlocker final : public Zelk::CanvasBlocker {};
class DialoguePanel final : public Zelk::DialoguePanel {};
class EditorZelkSettingsData final : public Zelk::EditorZelkSettingsData {};
class LanguageTextKey final : public Localization::LanguageTextKey {};
class PausePanel final : public Zelk::PausePanel {};
class PointerClickHandler final : public Zelk::PointerClickHandler {};
// The registered name differs from that of its base, ZelkSettingsData.
class ProjectSettingsContainer final : public ZelkSettingsData {};
class QuitMenu final : public Zelk::QuitMenu {};
class ServiceFade final : public Zelk::ServiceFade {};
class ServiceMessage final : public Zelk::ServiceMessage {};
/// A plain dialogue panel, not a `Zelk::SettingsPanel`.
class SettingsPanel final : public Zelk::DialoguePanel {};
class SlidingPanel final : public Localization::SlidingPanel {};
class SmartAspectRatio final : public Zelk::SmartAspectRatio {};
class WarningPanel final : public Zelk::WarningPanel {};

void Register(Engine::Registry& registry) {
    // The bare names resolve to the classes above, not to their bases in Zelk.
    registry.Add<Alignment, CanvasBlocker, DialoguePanel, EditorZelkSettingsData, LanguageTextKey, PausePanel,
                 PointerClickHandler, ProjectSettingsContainer, QuitMenu, ServiceFade, ServiceMessage, SettingsPanel,
                 SlidingPanel, SmartAspectRatio, WarningPanel>();
}

}
