#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/tabs/LeftTabFleetItem.h"
#include "platform/base/Checked.h"
#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/tweeners/Tweeners.h"

/// The column of page tabs on the left of a window, with a plate that slides to the chosen one.
class LeftTabController : public engine::Component {
public:
    /// The callback gets the tab's index and its value. While it runs, the tab before is still the current one.
    void RegisterOnClickPage(Action<int, int> OnClick) { m_OnClickPage = OnClick; }
    /// Once. It needs a sprite for every title.
    void SetUp(const std::vector<std::string>& listTitleName, const std::vector<std::string>& listSpriteName,
               int startIndex = 0, Ref<ui::Atlas> atlas = nullptr, bool bMakePixelPerfect = false);
    /// At once, and without the callback.
    void SetStartIndex(int startIndex);
    int GetCurrentIndex() const { return m_CurrSelectedIndex; }
    int Count() const { return engine::Count(m_FleetItemList); }

    /// A tab's value begins as its index; it is 0 where there is no tab.
    void SetValue(int index, int value);
    int GetValue(int index) const { return HasTab(index) ? m_ValueList.at(index) : 0; }
    void SetHint(int tabIndex, bool bShow, std::string_view RedPointStr = {});
    void ClearHint();
    void PlayChatHint(int index) { TabOrLast(index)->PlayChatHint(); }
    void SetSpriteSize(int idx, int widthPixel, int heightPixel) {
        m_FleetItemList.at(idx)->SetIconSpriteSize(widthPixel, heightPixel);
    }
    void SetSpritePos(int idx, Vec3 localPos) { m_FleetItemList.at(idx)->SetIconSpritePos(localPos); }

private:
    bool HasTab(int index) const { return index >= 0 && index < Count(); }
    Ref<LeftTabFleetItem> TabOrLast(int index) const { return m_FleetItemList.at(std::min(index, Count() - 1)); }
    /// Where the plate lies under a tab.
    Vec3 PlaceOf(int index) const;
    void MakeCurrent(int index);
    void OnTabClicked(int index);

    Ref<ui::TweenPosition> m_SelectedEffectTween;
    std::vector<Ref<LeftTabFleetItem>> m_FleetItemList;
    std::vector<int> m_ValueList;
    int m_CurrSelectedIndex = 0;
    Action<int, int> m_OnClickPage;
};
