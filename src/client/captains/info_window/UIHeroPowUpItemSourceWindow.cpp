/*
 * Shows one item and the list of places it comes from, filtered from the item-source table by the
 * captain's source group. SetUp prepares the widgets and a hidden row template; SetupGoToObjs then
 * fills the header and passes on to UpdateGoToUiUsePageData for the rows. SetUp also clears the
 * "no source" text, which the row update doesn't do, so it belongs before each filling. Rows stay
 * under the table for reuse, and Close runs the opener's action before hiding the window.
 */
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroPowUpItem.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/UI_UseStateGoToUI.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIHeroPowUpItemSourceWindow);

namespace {

using SourceType = UIHeroPowUpItemSourceWindow::SourceType;

constexpr TextId kMedalSources{206000040};
constexpr TextId kStarSources{206000041};
constexpr TextId kStarItemText{206000042};
constexpr TextId kNoSource{206000082};

}  // namespace

void UIHeroPowUpItemSourceWindow::SetUp() {
    // Each block here is skipped once its widget exists, so SetUp can run at every opening without
    // wiring anything twice.
    if (!m_UITitleBgCtrl && (m_UITitleBgCtrl = Find<UITitleBgCtrl>("Frame/TitleBg01"))) {
        m_UITitleBgCtrl->SetUp();
        m_UITitleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
        m_UITitleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UIHeroPowUpItemSourceWindow::Close});
    }
    if (!m_UI_UseStateGoToUI) {
        m_ProgressBar = Find<ui::ProgressBar>("Content/Medal/Progress");
        if ((m_UI_UseStateGoToUI = Find<UI_UseStateGoToUI>("Content/Medal"))) m_UI_UseStateGoToUI->InitObj();
        m_MedalGoToObjTable = Find<ui::Table>("Content/Scroll View/Table");
    }
    if (!m_OriginalTableUnit) {
        if (const Ref<Node> row = LoadPart(kRowPath); row && Find("Content")) {
            // The template hangs under its own node outside the table, so it is not counted among
            // the table's children when rows are reused.
            const Ref<Node> unit = Node::Create("Scroll View Unit", Find("Content"));
            unit->SetLocalScale({1, 1, 1});
            m_OriginalTableUnit = row->Clone(unit);
            m_OriginalTableUnit->SetActive(false);
        }
    }
    if (!m_Lbl_NoneSource) m_Lbl_NoneSource = Find<ui::Label>("Content/Lbl_NoneSource");
    SetTextIfPresent(m_Lbl_NoneSource, "");
}

void UIHeroPowUpItemSourceWindow::SetupGoToObjs(SourceType aSourceType, int aCaptionID, int aTopIconItemID,
                                                Action<> aCloseUICallback) {
    // Replaces an action still waiting from an earlier opening without running it.
    m_CloseUICallback = std::move(aCloseUICallback);
    // This item supplies only the icon and the name in the header; the rows depend on the captain
    // ID.
    const Maybe<ItemData> item = SysPluginData::GetItemData(aTopIconItemID);
    std::string title;
    const std::string icon = item ? item->GetIconPath() : "";
    if (aSourceType == SourceType::SKILL_UPGRADE) {
        title = Format::GetTextData(kMedalSources);
        const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
        const int owned = heroes.GetCurrHeroMedalItemCountBySelectHero();
        const int needed = heroes.GetGoalHeroMedalItemCountBySelectHero();
        // A price of 0 counts as reached once a medal is held.
        const float progress = needed > 0 ? std::min(static_cast<float>(owned) / static_cast<float>(needed), 1.0f)
                                          : (owned > 0 ? 1.0f : 0.0f);
        if (m_UI_UseStateGoToUI) {
            m_UI_UseStateGoToUI->SetupProgressBar(progress);
            const std::string name = item ? TableValueFormat::_TableValueFormat_ItemData_Name(item->m_ID) : "";
            m_UI_UseStateGoToUI->Setup(
                1, icon, Format::Fill("{0} {1}/{2}", name, Format::ValueFormat(owned), Format::ValueFormat(needed)));
        }
    } else if (aSourceType == SourceType::STAR_UPGRADE) {
        title = Format::GetTextData(kStarSources);
        if (m_UI_UseStateGoToUI) {
            // Stars have no count to show here, so the bar is set to 0 and the text is a fixed
            // one.
            m_UI_UseStateGoToUI->SetupProgressBar(0);
            m_UI_UseStateGoToUI->Setup(0, icon, Format::GetTextData(kStarItemText));
        }
    }
    if (m_UITitleBgCtrl) m_UITitleBgCtrl->SetTitleText(title);
    UpdateGoToUiUsePageData(aSourceType, aCaptionID);
}

void UIHeroPowUpItemSourceWindow::UpdateGoToUiUsePageData(SourceType aSourceTypee, int aCaptionID) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(aCaptionID);
    // 0 stands for no source group, and an unknown captain type or quality ends up there too.
    int group = 0;
    if (aSourceTypee == SourceType::SKILL_UPGRADE) {
        group = type ? type->m_MedalSourceGroup : 0;
    } else if (aSourceTypee == SourceType::STAR_UPGRADE) {
        // The medal group belongs to the captain type, but the star group belongs to its quality,
        // so this needs a second lookup.
        const Maybe<CaptainQuality> quality = type ? SysPluginData::GetCaptainQuality(type->m_Quality) : std::nullopt;
        group = quality ? quality->m_StarSourceGroup : 0;
    } else {
        // Another source type leaves the list as it was.
        return;
    }
    std::vector<SourceData> rows;
    if (SysPluginData::GetSourceDataCount() > 0 && group > 0) {
        for (int i = 0, count = SysPluginData::GetSourceDataCount(); i < count; ++i) {
            if (const Maybe<SourceData> row = SysPluginData::GetSourceDataByIndex(i); row && row->m_Group == group)
                rows.push_back(*row);
        }
    }
    // The table is hidden here, so rows left from an earlier captain can't show beside the "no
    // source" text.
    if (group <= 0 || SysPluginData::GetSourceDataCount() <= 0 || !m_MedalGoToObjTable || !m_OriginalTableUnit) {
        ShowIfPresent(m_MedalGoToObjTable, false);
        SetTextIfPresent(m_Lbl_NoneSource, Format::GetTextData(kNoSource));
        return;
    }
    const Ref<Node> table = m_MedalGoToObjTable->GetNode();
    table->SetActive(true);
    // Clones only the rows that are lacking: with 3 in the table and 5 needed, 2 are added. The
    // table never shrinks.
    while (table->ChildCount() < std::ssize(rows)) {
        PlaceUnder(m_OriginalTableUnit->Clone(table), nullptr);
    }
    // Taken after the growth, so there is a child for every index used below.
    const std::vector<Ref<Node>> children = table->Children();
    // Hiding all children first takes care of a shorter list: after 5 rows, a list of 3 leaves the
    // last 2 hidden.
    for (const Ref<Node>& child : children) child->SetActive(false);
    for (int i = 0; i < std::ssize(rows); ++i) {
        children.at(i)->SetActive(true);
        if (const Ref<UIHeroPowUpItem> row = children.at(i)->GetComponent<UIHeroPowUpItem>()) row->Setup(rows.at(i));
    }
    // Comes last, when the set of active rows is final.
    m_MedalGoToObjTable->Reposition();
}

int UIHeroPowUpItemSourceWindow::ShownRows() const {
    // Rows under a hidden table may still be active themselves, so the table is checked first.
    if (!m_MedalGoToObjTable || !m_MedalGoToObjTable->IsActive()) return 0;
    int shown = 0;
    for (const Ref<Node>& child : m_MedalGoToObjTable->GetNode()->Children()) shown += child->IsActive();
    return shown;
}

void UIHeroPowUpItemSourceWindow::Close() {
    // The home lighting is switched back on only if the captain page is the current scene.
    if (const Ref<PopSpeedup> pop = PopSpeedup::Instance(); pop && FlowMgr::GetCurrUIIdx() == Scene::HeroInfo)
        pop->SwitchHomeLighting(true);
    // The action is taken out of the member before it runs, so a nested Close can't run it again,
    // and an action stored during the call isn't wiped afterwards.
    Action<> close = std::move(m_CloseUICallback);
    m_CloseUICallback = nullptr;
    if (close) close();
    SetActive(false);
}

void UIHeroPowUpItemSourceWindow::OnEnabled() {
    // UIManager receives Close itself, so closing through it also runs the opener's action.
    UIManager::Instance().AddUI(GetNode(), {this, &UIHeroPowUpItemSourceWindow::Close});
}

void UIHeroPowUpItemSourceWindow::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}
