#pragma once

#include <string_view>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class UniversalButton;

/// One boost item of the buff window: the item, or, while a timed buff that it feeds runs, that buff and its time.
/// A tap uses the item: a teleport goes to the galaxy to place the base, a shield opens the table of shield levels,
/// and the others open the item pop-up, after which the window is built again through the callback.
class Buffer_Row : public engine::Component {
public:
    void Init();
    /// Gives the buff that the item feeds, even a permanent one, whose time the row does not show.
    Maybe<BuffInfo> SetLayoutByBuffItemData(const BuffItemData& itemdata);
    void SetLayoutByBuffInfo(const BuffInfo& info);
    void SetLayoutByItemData(const BuffItemData& itemdata);

    void SetCallback(Action<> cb) { m_Callback = std::move(cb); }
    void SetBuffID(int ID) { m_BuffID = ID; }
    void SetBuffName(std::string_view _text);
    void SetBuffDesc(std::string_view _text);
    void SetBuffProgressDesc(std::string_view _text);
    void SetBuffProgressTime(std::string_view _text);
    void SetBuffTime(int timeNum);
    /// From the buff atlas; without it the icon stays as it was.
    void SetImg(std::string_view _spriteName);
    void NoButton();
    void TimeActive() { NoButton(); }
    void ButtonActive();
    void SetNormalBuff();
    void SetPermanent() {}
    bool CheckPermanent(int buffId) const;

    void UseClick();

    int BuffID() const { return m_BuffID; }
    const Maybe<BuffInfo>& LinkedBuff() const { return m_Buff_info; }

private:
    void OnFrame() override;
    void BtnInit();
    void SetItemDataLayout(bool timed);
    /// The buff of the item's store group, or what the HUD's buff row says of it.
    Maybe<BuffInfo> FindLinkedBuff(const BuffItemData& itemdata) const;
    static void OpenShieldLevels(const BuffItemData& item, const Action<>& used);
    static void OpenItemPopUp(const BuffItemData& item, const Action<>& used);
    void MoveBase() const;

    Ref<ui::Label> m_Buff_name;
    Ref<ui::Label> m_Desc;
    Ref<ui::Sprite> m_Img;
    int m_BuffID = 0;
    Maybe<BuffInfo> m_Buff_info;
    Action<> m_Callback;
    Maybe<BuffItemData> m_buffItemData;
    bool m_ShowButton = false;
    Ref<UniversalButton> m_ClickBtn;
    Ref<Node> m_ClickTarget;
    Ref<Node> m_ProgressBarObject;
    /// The bar's own picture, which the template may name.
    Ref<ui::Sprite> m_ProgressBarSprite;
    Ref<ui::Label> m_ProgressBarTimeLabel;
    Ref<ui::Label> m_ProgressBarDescLabel;
    Ref<Node> m_GotoButton;
    Ref<ui::ProgressBar> m_ProgressBar;
    FIELDS(m_ProgressBarObject, m_ProgressBarSprite, m_ProgressBarTimeLabel, m_ProgressBarDescLabel, m_GotoButton);
};
