/*
 * Draws a developer overlay: a draggable button with the frame rate, an info panel with a time
 * scale slider, and an error counter that opens a scrolling log. OnGui drives it all, calling Drag
 * and Refresh first so that what it draws uses the current button place and figures. Between
 * passes, OnLogMessage gathers errors and the line count that OpenErrors later turns into a
 * height. While the log is open it replaces everything else and keeps PointerRoute switched off;
 * closing the log or disabling the helper puts the saved value back.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_route.h"
#include "framework/ads/ads_interop.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/utils/utf8.h"

namespace Zelk {

using namespace Engine;
using Helper = HiddenInformation::TestHelper;

namespace {

constexpr float charactersPerLine = 55;

/// The lines that a text takes beyond its first, counted in characters: a Cyrillic letter is two bytes.
int WrappedLines(const std::string& text) {
    // The cast drops the fraction: 120 characters give 120 / 55 = 2.18, so 2 further lines, and 54
    // give none.
    return int(float(Utils::CharacterCount(text)) / charactersPerLine);
}

}

void Helper::OnEnable() {
    GuiOverlay::OnEnable();
    const Vec2 screen(Screen::size());
    const float longer = std::max(screen.x, screen.y), shorter = std::min(screen.x, screen.y);
    // Sized by the longer and shorter side, so the button is equally large in portrait and
    // landscape: 124.8 by 64.8 on a screen of 1920 by 1080. Enabling the helper again undoes any
    // dragging.
    mainBtnRect = Rect::At({screen.x * 0.01f, screen.y * 0.5f}, {longer * 0.065f, shorter * 0.06f});
    systemInfoRect = Rect::At({5, 0}, screen / 2.f);
    Log::OnEntry().Add(this, &Helper::OnLogMessage);
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, &Helper::OnFullscreenAd);
}

void Helper::OnDisable() {
    GuiOverlay::OnDisable();
    Log::OnEntry().Remove(this, &Helper::OnLogMessage);
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged.Remove(this, &Helper::OnFullscreenAd);
    // Only an open log has switched the route off. At other times the saved value may be out of
    // date and must not be written back.
    if (openErrorsLog) PointerRoute::enabled = savedPointerRoute;
}

void Helper::OnLogMessage(LogLevel level, const std::string& message) {
    if (level != LogLevel::Error) return;
    ++errorsCount;
    errorsList += "-- " + message + "\n";
    // Counts only what wrapping adds, since OpenErrors counts the line breaks in errorsList
    // itself.
    additionalLine += WrappedLines(message);
    for (const std::string& line : Log::StackTrace(3)) {
        errorsList += " > " + line + "\n";
        additionalLine += WrappedLines(line);
    }
    errorsList += "\n";
}

void Helper::OnFullscreenAd(bool visible) {
    if (visible) ++interShownCount;
}

void Helper::OnSpeedSlider(float value) {
    // The slider runs in half steps of scale, from 0 to 6 for x0 to x3: 3.7 is floored to 3 and
    // gives x1.5.
    Time::SetScale(std::floor(value) / 2);
    // The exchange clears the flag as it reads it, so later changes skip the audio call.
    if (std::exchange(firstChange, false)) Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void Helper::Drag() {
    const Vec2 pointer = Gui::pointer();
    if (Input::pointerWentDown() && mainBtnRect.Contains(pointer)) {
        drag = true;
        // Remembers where the button was gripped. Without this offset its centre would jump to the
        // pointer on the first frame of a drag.
        startTouch = mainBtnRect.center() - pointer;
    }
    // Does not ask whether the pointer is still inside, so a fast movement cannot lose the button.
    if (drag && Input::pointerIsDown()) {
        const Vec2 size = mainBtnRect.size();
        mainBtnRect = Rect::Around(pointer + startTouch, size);
    }
    if (!Input::pointerIsDown()) drag = false;
}

void Helper::Refresh() {
    // Real time keeps the figures moving, once a second, even when the slider has set the time
    // scale to 0.
    if (Time::realNow() < nextUpdateTime) return;
    nextUpdateTime = Time::realNow() + 1;
    const float frame = Time::realDelta();
    lastFPS = frame > 0 ? int(1 / frame) : 0;
    // The closed button still shows lastFPS, so that is updated first; the rest is needed only by
    // the open panel.
    if (!open) return;
    const int seconds = int(Time::realNow());
    std::string fps = fmt::format(" FPS: {}", lastFPS);
    if (lastFPS < 15)
        fps = "<color=red>" + fps + "</color>";
    else if (lastFPS < 50)
        fps = "<color=orange>" + fps + "</color>";
    // Minutes are not wrapped into hours: 3700 seconds read 61:40.
    totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                  World::activeScene().name(), int(Time::now() - World::activeScene().loadedAt()),
                                  interShownCount, seconds / 60, seconds % 60, fps);
}

void Helper::OpenErrors(const Gui& gui) {
    // A copy, so that the text keeps matching the height measured here. Errors that arrive while
    // the log is open show up the next time it is opened.
    errorContent = errorsList;
    // An error of 120 characters without stack lines has 2 line breaks and 2 wrapped lines, so it
    // takes 4.
    const float lines = float(std::ranges::count(errorsList, '\n') + additionalLine);
    errorContentRect = Rect::At({0, 0}, {float(Screen::width()) * 0.95f, gui.lineHeight() * lines});
    // Starts at the bottom, where the newest errors are.
    scrollPosition = {0, errorContentRect.height()};
    savedPointerRoute = PointerRoute::enabled;
    PointerRoute::enabled = false;
    Log::Info("TestHelper font size {}", gui.fontSize);
    Log::Info("TestHelper lines {}", lines);
    openErrorsLog = true;
}

void Helper::OnGui(Gui& gui) {
    Drag();
    Refresh();
    // Must come before anything that reads lineHeight, including the measuring in OpenErrors.
    gui.fontSize = mainBtnRect.height() / 2;
    const Vec2 screen(Screen::size());

    if (openErrorsLog) {
        scrollPosition =
            gui.BeginScrollView(Rect::At({5, 0}, {screen.x - 15, screen.y}), scrollPosition, errorContentRect.size());
        const Rect whole = Rect::At({0, 0}, errorContentRect.size() - Vec2(20, 0));
        gui.Label(whole, errorContent);
        // Lies over the whole text, so a click anywhere on it closes the log.
        const bool close = gui.Button(whole, "");
        gui.EndScrollView();
        // Acted on only after EndScrollView, which keeps each begin paired with its end.
        if (close) {
            openErrorsLog = false;
            PointerRoute::enabled = savedPointerRoute;
            errorContent.clear();
        }
        return;
    }

    if (gui.Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS))) open = !open;
    if (open) {
        gui.Label(systemInfoRect, totalSystemInfo);
        const float width = mainBtnRect.width();
        const Rect slider =
            Rect::At({mainBtnRect.min.x + width * 1.1f, mainBtnRect.min.y}, {width * 3, mainBtnRect.height()});
        const float shown = Time::scale() * 2;
        const float moved = gui.HorizontalSlider(slider, shown, 0, 6);
        // Applied only when the user moves it. Otherwise a scale set elsewhere would be floored on
        // every pass: x0.25 shows as 0.5 and would become 0.
        if (moved != shown) OnSpeedSlider(moved);
        gui.Label(Rect::At(slider.min - Vec2(0, gui.lineHeight()), {slider.width(), gui.lineHeight()}),
                  fmt::format("<b>Scale x{}</b>", Time::scale()));
    }
    if (errorsCount > 0) {
        const Rect errors =
            Rect::At({mainBtnRect.min.x, mainBtnRect.max.y + 3}, {mainBtnRect.width() * 2, mainBtnRect.height()});
        if (gui.Button(errors, fmt::format("ERRORS: {}", errorsCount))) OpenErrors(gui);
    }
}

}
