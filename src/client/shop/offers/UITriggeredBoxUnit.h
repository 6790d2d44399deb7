#pragma once

#include <string>

#include "client/shop/offers/UITriggeredBoxItem.h"
#include "platform/scene/Component.h"

/// One offer of the HUD's right column: a slot that holds one box icon.
class UITriggeredBoxUnit : public engine::Component {
public:
    static constexpr std::string_view TRIGGERED_BOX_ITEM_PREFAB_PATH = "UI/TriggeredBox/TriggeredBoxItem";

    /// Makes the icon the first time.
    void SetUp();
    /// Called when the column must count its offers again.
    void RegisterOnRefreshTriggeredBoxUnitListCallback(Action<> callback);
    void SetIcon(const std::string& iconName);
    void SetSelectTriggeredBoxInfo(Shared<TriggeredBoxInfo> info);
    /// Names the inner item's node.
    void SetName(const std::string& name);
    void SetTimer(uint32_t expiredTime);
    void ShowTriggeredBoxUnit(bool show);
    Ref<UITriggeredBoxItem> Item() const { return m_TriggeredBoxItem; }

private:
    Ref<Node> m_BtnObj;
    Ref<UITriggeredBoxItem> m_TriggeredBoxItem;
};
