#pragma once

#include <string>

#include "client/shop/offers/TriggeredBoxMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One offered box on the HUD: its icon and countdown. Its node is named by the box's trigger id. The box at the head
/// of the pop-up queue opens its page by itself once no window is open.
class UITriggeredBoxItem : public engine::Component {
public:
    static constexpr std::string_view IMAGE_ATLAS_PATH = "UI/TriggeredBox/TriggeredBoxBtnIcon";

    void SetUp();
    void SetIcon(const std::string& iconName);
    void SetTimer(uint32_t expiredTime) { m_EmpiredTime = expiredTime; }
    void SetSelectTriggeredBoxInfo(Shared<TriggeredBoxInfo> info) { m_SelectTriggeredBoxInfo = std::move(info); }
    void RegisterOnRefreshTriggeredBoxUnitListCallback(Action<> action) {
        OnRefreshTriggeredBoxUnitListCallback = action;
    }
    bool CheckCurrPopTriggeredBoxIsThis() const;
    void OnClickTriggeredBoxItem();

    /// Whether a box may pop up by itself now: no window open, no opening tutorial, the loading over.
    static bool MayPopUp();
    /// Shows a new box's page and tells the core that it was shown.
    static void PopTriggeredBox(const Shared<TriggeredBoxInfo>& info);

private:
    void OnFrame() override;
    void TimeOut();

    Ref<ui::Sprite> m_Icon;
    Ref<ui::Label> m_TimeLabel;
    Ref<Node> m_TriggeredBtnObj;
    Shared<TriggeredBoxInfo> m_SelectTriggeredBoxInfo;
    uint32_t m_EmpiredTime = 0;
    bool m_IsTimeOut = false;
    Action<> OnRefreshTriggeredBoxUnitListCallback;
};

/// The entry that stands for every offer when they do not fit beside the column's icons; it pops up the next new box
/// while the icons are folded away.
class UITriggeredBoxSet : public engine::Component {
private:
    void OnFrame() override;
};
