#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace ui {
class Sprite;
}

/// The icon of one buff, in the HUD's row and in its hint.
class UI_HomeBufferIcon : public engine::Component {
public:
    /// A copy of the icon template under `parent`; empty when the template is missing.
    static Ref<UI_HomeBufferIcon> Create(Ref<Node> parent, int buffId);

    /// Shows a sprite of the buff atlas; without the atlas the sprite stays as it was.
    static void ShowBuffSprite(const Ref<ui::Sprite>& sprite, std::string_view name);

    void Init();
    void SetBuffID(int ID);
    void SetImg(std::string_view _spriteName);
    void SetCallback(Action<> cb) { m_Callback = std::move(cb); }
    /// Hides the picture.
    void SetNormalBuff();
    bool CheckPermanent() const;

    Action<> m_Callback;

private:
    Ref<ui::Sprite> m_Img;
    int m_BuffID = 0;
};
