#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class Sprite;
}  // namespace ui

/// The profile's statistics: the player's portrait, name, power and kills again, and the counters of the core's
/// statistics in titled groups; the own profile has the power breakdown too.
class UI_LordInfo_Detail : public engine::Component {
public:
    /// With the main panel's portrait parts and labels.
    void Init(Ref<ui::Picture> textureHead, Ref<ui::Sprite> spriteHead, Ref<ui::Label> labelName,
              Ref<ui::Label> labelPower, Ref<ui::Label> labelKill);
    void SetOnClickEditNameCall(Action<> call) { EditNameEvent += std::move(call); }
    void SetOnClickCopyNameCall(Action<> call) { CopyNameEvent += std::move(call); }
    void Show(bool my);

    void OnClickBack();
    void OnClickClose();
    void OnClickEditName() { EditNameEvent(); }
    void OnClickCopy() { CopyNameEvent(); }

private:
    void SetMyDetail();
    void SetOtherPlayerDetail();
    /// The title bar's text: the own statistics or another commander's.
    void SetTitle(TextId text);
    void FillGroups(bool my);
    void SetDetailHeadTexture();

    Ref<ui::Picture> MainPanel_TextureHead;
    Ref<ui::Sprite> MainPanel_SpriteHead;
    Ref<ui::Label> MainPanel_LabelName, MainPanel_LabelPower, MainPanel_LabelKill;
    Ref<Node> DetaiIconLordObj;
    Ref<ui::Picture> DetaiTextureHead;
    Ref<ui::Sprite> DetaiSpriteHead;
    Ref<Node> ColliderPanel;
    Event<> EditNameEvent;
    Event<> CopyNameEvent;
};
