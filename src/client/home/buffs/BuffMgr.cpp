/*
 * Keeps a HUD row of buff icons in step with the buff facade. Init fills the row from the facade's
 * list and then subscribes to its added and removed events; both the fill and the added event end
 * in AddBuff. m_CurrentBuff and m_CurrentBuffObj run in parallel, index i in both being the same
 * icon, so they must grow and shrink together. Each change to the row is then passed on to the
 * buff window and the hint.
 */
#include "client/home/buffs/BuffMgr.h"

#include <utility>

#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/buffs/UI_HomeBufferHint.h"
#include "client/home/buffs/UI_HomeBufferIcon.h"
#include "client/hud/MainUIMgr.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BuffMgr);

namespace {

constexpr int kTimed = 1;
constexpr int kStatusStyle = 101;
constexpr int kFirstItemStyle = 201;
constexpr int kLastItemStyle = 300;

// Both ends of the item range count: styles 101, 201 and 300 show, while 102, 200 and 301 do not.
bool ShowsOnHud(const BuffData& buff) {
    const int style = buff.m_BuffStyle;
    return style == kStatusStyle || (style >= kFirstItemStyle && style <= kLastItemStyle);
}

}  // namespace

void BuffMgr::Init() {
    // exchange returns the old flag, so a second call leaves before it can subscribe the handlers
    // again.
    if (std::exchange(m_Isinit, true)) return;
    m_Root = Child<ui::Grid>("Scroll View/Grid");
    if (MainUIMgr::instance && MainUIMgr::instance->m_BuffHint) {
        m_Hint = MainUIMgr::instance->m_BuffHint->GetComponent<UI_HomeBufferHint>();
        m_Hint->Init();
    }
    GetPlayerBuffData();
    SysPluginBuff::Instance()->BuffAdded += {this, &BuffMgr::AddBuff};
    SysPluginBuff::Instance()->BuffRemoved += {this, &BuffMgr::RemoveBuff};
}

void BuffMgr::GetPlayerBuffData() {
    std::vector<BuffInfo> timed;
    for (int i = 0; i < SysPluginBuff::GetAllBuffCount(); ++i) {
        const Maybe<BuffInfo> info = SysPluginBuff::GetBuffByIndex(i);
        // A buff without a table row is left out of the first fill, although AddBuff itself would
        // give it an icon.
        const Maybe<BuffData> row = info ? SysPluginBuff::FuncGameData_GetBuffData(info->ID) : Maybe<BuffData>();
        if (row && row->m_ContinueType == kTimed) timed.push_back(*info);
    }
    InitPlayerBuff(timed);
}

void BuffMgr::InitPlayerBuff(std::span<const BuffInfo> buffs) {
    for (const BuffInfo& info : buffs) AddBuff(info);
}

void BuffMgr::AddBuff(const BuffInfo& info) {
    const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(info.ID);
    if (row && !ShowsOnHud(*row)) return;
    // ReplaceInGroup has already changed the row when it returns true, so AddIcon runs only for a
    // group not yet on show or a buff without a table row.
    if (!row || !ReplaceInGroup(info, row->m_GroupID)) AddIcon(info);
    RefreshWindow();
    RefreshHint();
}

bool BuffMgr::ReplaceInGroup(const BuffInfo& info, int group) {
    for (size_t i = 0; i < m_CurrentBuff.size(); ++i) {
        const Maybe<BuffData> shown = SysPluginBuff::FuncGameData_GetBuffData(m_CurrentBuff[i].ID);
        if (!shown || shown->m_GroupID != group) continue;
        m_CurrentBuff[i] = info;
        m_CurrentBuffObj[i]->GetComponent<UI_HomeBufferIcon>()->SetBuffID(info.ID);
        return true;
    }
    return false;
}

void BuffMgr::AddIcon(const BuffInfo& info) {
    const Ref<UI_HomeBufferIcon> icon = UI_HomeBufferIcon::Create(m_Root->GetNode(), info.ID);
    // Leaving before either push keeps the two lists the same length.
    if (!icon) return;
    ui::Listen(icon).click = {this, &BuffMgr::BtnClick_BuffHint};
    m_CurrentBuff.push_back(info);
    m_CurrentBuffObj.push_back(icon->GetNode());
    m_Root->Reposition();
}

void BuffMgr::RemoveBuff(int buffId) {
    // Runs backwards, so that erasing entry i does not shift the entries still to be checked.
    for (int i = engine::Count(m_CurrentBuff) - 1; i >= 0; --i) {
        if (m_CurrentBuff[i].ID != buffId) continue;
        m_CurrentBuffObj[i]->DestroyNow();
        m_CurrentBuffObj.erase(m_CurrentBuffObj.begin() + i);
        m_CurrentBuff.erase(m_CurrentBuff.begin() + i);
    }
    m_Root->Reposition();
    RefreshWindow();
    RefreshHint();
}

void BuffMgr::RefreshWindow() {
    if (m_CB) m_CB->Init();
}

void BuffMgr::RefreshHint() {
    if (!m_Hint || !m_Hint->IsActive()) return;
    m_Hint->m_CurrentBuff = m_CurrentBuff;
    m_Hint->SetUpData();
}

void BuffMgr::CloseUI() {
    if (m_Hint) m_Hint->SetActive(false);
}

void BuffMgr::BtnClick_BuffHint() {
    if (!m_Hint) return;
    m_Hint->SetActive(!m_Hint->IsActive());
    // Comes after the toggle, so that a hint just opened gets its data; for one just closed
    // RefreshHint returns at once.
    RefreshHint();
}
