#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/Grid.h"

namespace ui {
class Grid;
}
class UI_HomeBuffer;
class UI_HomeBufferHint;

/// The HUD's row of icons for the base's timed buffs, one for each buff group.
class BuffMgr : public engine::Component {
public:
    static constexpr std::string_view BUFF_PREFAB_PATH = "UI/Buffer/Buff";

    /// The first fill; from then on the row follows the buff facade.
    void Init();
    void GetPlayerBuffData();
    void AddBuff(const BuffInfo& info);
    void RemoveBuff(int buffId);

    /// Hides the hint.
    void CloseUI();
    void BtnClick_BuffHint();

    /// In the order of their icons.
    std::vector<BuffInfo> m_CurrentBuff;
    /// The buff window, which puts itself here to be rebuilt at every change.
    Ref<UI_HomeBuffer> m_CB;

private:
    void InitPlayerBuff(std::span<const BuffInfo> buffs);
    bool ReplaceInGroup(const BuffInfo& info, int group);
    void AddIcon(const BuffInfo& info);
    void RefreshWindow();
    void RefreshHint();

    Ref<ui::Grid> m_Root;
    bool m_Isinit = false;
    Ref<UI_HomeBufferHint> m_Hint;
    std::vector<Ref<Node>> m_CurrentBuffObj;
};
