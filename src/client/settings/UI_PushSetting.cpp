/*
 * Builds a switch list for push notifications from the table of notification types: under one
 * outer frame, each group gets a cloned title and a cloned table with a row per id. The row's node
 * name carries the id, and OnClick parses it back to flip the stored value. InitObj clones without
 * looking for earlier rows, so it is meant to run once per page.
 */
#include "client/settings/UI_PushSetting.h"

#include <charconv>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UI_Toggle.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_PushSetting);

namespace {

PlayerPrefsManager* Prefs() {
    return LinkSystem::instance ? LinkSystem::instance->m_PlayerPrefsMgr.Get() : nullptr;
}

void Reposition(const Ref<Node>& table) {
    if (const Ref<ui::Table> layout = table ? table->GetComponent<ui::Table>() : nullptr) layout->Reposition();
}

}  // namespace

void UI_PushSetting::InitObj() {
    Init();
    SetUp();
}

// Finds the frame and the three templates, and hides the templates, which are only cloned from;
// each lookup is skipped once its node is known.
void UI_PushSetting::Init() {
    if (!m_OutFrame) m_OutFrame = GetNode()->Find("SceneObject/ScrollView/Table");
    if (!m_Table && (m_Table = GetNode()->Find("SceneObject/ScrollView/Table2"))) m_Table->SetActive(false);
    if (!m_Title && (m_Title = GetNode()->Find("Title"))) m_Title->SetActive(false);
    if (!m_Content && (m_Content = GetNode()->Find("Btn"))) m_Content->SetActive(false);
}

void UI_PushSetting::SetUp() {
    if (!m_OutFrame || !m_Table || !m_Title || !m_Content) return;
    PlayerPrefsManager* prefs = Prefs();
    int position = 0;
    for (const auto& [group, ids] : DataTableManager::Instance().m_NotificationType) {
        const Ref<Node> title = m_Title->Clone(m_OutFrame);
        PlaceUnder(title, nullptr);
        title->SetActive(true);
        title->SetName(std::to_string(group));
        // Titles go by the group's position, not its key; m_title holds four, so a fifth group, at
        // position 4, would get an empty title.
        if (const Ref<ui::Label> label = title->FindInChildren<ui::Label>(true))
            label->SetText(position < static_cast<int>(m_title.size()) ? Format::GetTextData(m_title.at(position))
                                                                       : "");
        const Ref<Node> table = m_Table->Clone(m_OutFrame);
        PlaceUnder(table, nullptr);
        table->SetActive(true);
        for (const uint32_t id : ids) {
            const Ref<Node> row = m_Content->Clone(table);
            PlaceUnder(row, nullptr);
            row->SetActive(false);
            row->SetName(std::to_string(id));
            if (const Ref<ui::Label> label = row->FindInChildren<ui::Label>(true))
                label->SetText(Format::GetTextData(DataTableManager::GetNotificationData(id).NameID));
            if (const Ref<UI_Toggle> toggle = row->FindInChildren<UI_Toggle>(true)) {
                toggle->InitObj({this, &UI_PushSetting::OnClick});
                // Without the preferences the switch starts in the off state.
                toggle->InitByTweenCtrl(prefs && prefs->GetPushList(id));
            }
            row->SetActive(true);
        }
        // The rows are laid out before the outer frame, which stacks the titles and the filled
        // tables.
        Reposition(table);
        ++position;
    }
    Reposition(m_OutFrame);
}

void UI_PushSetting::OnEnableMe() {
    Reposition(m_OutFrame);
}

void UI_PushSetting::OnClick(Ref<Node> tapped) {
    const Ref<Node> row = tapped ? tapped->Parent() : nullptr;
    if (!row) return;
    engine::Log::Info("CLICK {0}", row->Name());
    uint32_t id = 0;
    const std::string& name = row->Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name has to be a number: "12x" stops at the x, an empty name gives an error, and
    // so does 4294967296, one more than 32 bits hold.
    if (error != std::errc{} || end != name.data() + name.size()) {
        engine::Log::Error("a notification row is named {0}, which is no id", name);
        return;
    }
    PlayerPrefsManager* prefs = Prefs();
    if (!prefs) return;
    prefs->SetPushList(id, !prefs->GetPushList(id));
    // The value is read back after storing, so the switch shows what the preferences now hold.
    if (const Ref<UI_Toggle> toggle = tapped->GetComponent<UI_Toggle>()) toggle->ToggleTween(prefs->GetPushList(id));
}
