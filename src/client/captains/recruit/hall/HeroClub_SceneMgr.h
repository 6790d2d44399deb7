#pragma once

#include "platform/scene/Component.h"

class HeroClub_3D;

namespace ui {
class UiCamera;
}

/// The captain hall's entry point, on "SceneMgr" of the hall's interface root: the recruitment window and the panel
/// reveal ask it whether the hall is there, start a draw's flight and end it. Its creation puts up the black cover
/// and all but hides the interface until the reveal's panels are ready.
class HeroClub_SceneMgr : public engine::Component {
public:
    static Ref<HeroClub_SceneMgr> Instance() { return instance_; }

    /// The flight of a draw: the interface camera goes and the camera flies to the pool that was drawn.
    void Play();
    /// The end of a draw's presentation: the interface comes back and the hall returns to rest.
    void PlayEnd();
    Ref<HeroClub_3D> Get3D() const { return heroClub_3D; }
    /// The far planet, hidden while a new captain is on show.
    void SetBg2planet01(bool visible);

    /// The ambient light of the hall, a scene setting.
    Color clubColor{0.42f, 0.46f, 0.62f};

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline Ref<HeroClub_SceneMgr> instance_;
    Ref<HeroClub_3D> heroClub_3D;
    Ref<ui::UiCamera> UIcamera;
    FIELDS(clubColor);
};
