/*
 * Holds the parts and the state of one tab, whose looks the owner drives through small setters. A
 * tap is only reported; the chosen colour waits until the owner calls SetSelected.
 */
#pragma once

#include <string_view>

#include "client/ui/widgets/tabs/UI_ChatTip.h"
#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// One tab of a LeftTabController. Its node also has a ButtonEvent.
class LeftTabFleetItem : public engine::Component {
public:
    Color m_UnSelectedColor = Color::White();
    Color m_SelectedColor = Color::Black();

    // Comes before the setters that touch the icon, the label or the red point, as it finds those
    // parts.
    void SetUp();
    void RegisterOnClickBtn(Action<int> callback) { m_OnClickBtn = callback; }
    void SetIndex(int index) { m_Index = index; }
    void SetSelected(bool selected);

    // With bMakePixelPerfect the icon takes the sprite's own size, so SetIconSpriteSize has to
    // come afterwards to last.
    void SetIconSpriteName(std::string_view spriteName, bool bMakePixelPerfect);
    /// An empty one is ignored.
    void SetIconAtlas(Ref<ui::Atlas> atlas);
    void SetIconSpriteSize(int width, int height) { m_Icon->SetSize(width, height); }
    void SetIconSpritePos(Vec3 localPos) { m_Icon->GetNode()->SetLocalPosition(localPos); }
    void SetLabelText(std::string_view text) { m_Label->SetText(text); }
    void SetRedPointActive(bool active);
    void SetRedPointText(std::string_view text) { m_Lbl_RedPoint->SetText(text); }
    void PlayChatHint();

private:
    Ref<ui::Sprite> m_Icon;
    Ref<ui::Label> m_Label, m_Lbl_RedPoint;
    Ref<UI_ChatTip> m_ChatTip;
    // Goes to the callback; without SetIndex a tap reports tab 0.
    int m_Index = 0;
    Action<int> m_OnClickBtn;
    FIELDS(m_UnSelectedColor, m_SelectedColor);
};
