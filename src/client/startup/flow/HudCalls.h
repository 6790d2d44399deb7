#pragma once

#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

/// What the start, the scene flow, the red dots and the sounds ask of the HUD above them. The HUD fills it from its own
/// folder as the library loads; while no HUD is up, each call does nothing.
struct HudCalls {
    /// The HUD's component, to find its parts by path; null while it is not up.
    Upcall<Ref<engine::Component>()> hud;
    /// Shows or hides the HUD, faded or at once.
    Upcall<void(bool show, bool fade)> show;
    /// Sets the HUD out for that main scene.
    Upcall<void(int scene)> setOutFor;
    /// Holds the HUD's scene buttons while something loads.
    Upcall<void(bool block)> blockTouch;
    /// Brings the lord's figures on the HUD up to date.
    Upcall<void()> refreshPlayerInfo;
    /// After a scene has loaded and its own set-up ran: the map's space pop-up closes, the figures are refreshed.
    Upcall<void()> sceneLoaded;
    /// After every stacked scene has gone: set out for the main scene when shown, the figures and the mini-map.
    Upcall<void(int scene, bool shown)> allClosed;
    /// After the last stacked scene has gone on its own: set out for the main scene again if a page laid it out for
    /// itself.
    Upcall<void(int scene)> lastPageClosed;
    /// Once the big loading cover has gone.
    Upcall<void()> initBuffBar;
    /// Opens the events window.
    Upcall<void()> showActivity;
    /// Opens the galaxy map, as its button does.
    Upcall<void()> openGalaxy;
    /// The red flash of an attack, which the opening tutorial stages.
    Upcall<void()> playTutorialWarning;

    static HudCalls& Hooks();
};
