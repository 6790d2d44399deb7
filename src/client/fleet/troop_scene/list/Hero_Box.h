#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Sprite;
}

/// One captain place of a troop as the troop pages show it: a portrait, an empty frame or a lock.
class Hero_Box : public engine::Component {
public:
    void ObjInit();
    /// Neither portrait nor frame line.
    void Setempty();
    /// The frame line without a portrait.
    void SetLock();
    /// 0 is `Setempty`; a captain that the core does not have leaves the box as it was.
    void SetImgByInsID(int InsID);

    bool IsShowingCaptain() const;
    bool IsLockShown() const;

private:
    Ref<ui::Sprite> Img;
    Ref<Node> empty;
};
