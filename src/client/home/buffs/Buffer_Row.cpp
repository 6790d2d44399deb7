/*
 * Lays out a boost item's row, counts down the buff it feeds and carries out a tap. Init has to
 * come first, as it finds the widgets that the layout methods write to. SetLayoutByBuffItemData
 * shows the item, looks for a linked buff and, if that is timed, stores it in m_Buff_info; while
 * that is set, OnFrame passes the time left to SetBuffTime, which clears it when the time has run
 * out. UseClick works from the stored item and chooses between the shield table, base placement
 * and the item pop-up.
 */
#include "client/home/buffs/Buffer_Row.h"

#include <fmt/format.h>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/HomeBuff_Manager.h"
#include "client/home/buffs/UI_HomeBufferIcon.h"
#include "client/home/panels/Building_Info.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(Buffer_Row);

namespace {

constexpr TextId kUse{210000001};
/// The buff styles of a shield and of the lord's status, which the HUD's row shows for a store's buff.
constexpr int kShieldStyle = 208;
constexpr int kStatusStyle = 101;
// Compared with a buff's m_ResultTypeID1, not with its style as the two constants above are.
constexpr int kPeaceShield = 408;

std::string BuffText(int buffId, TextId text) {
    return TableValueFormat::_TableValueFormat_BuffData(buffId, text);
}

// Points at the HUD's live list, or is null without a HUD or its buff manager. It is for use at
// once only, since BuffMgr adds to and erases from that list as buffs change.
const std::vector<BuffInfo>* BuffBar() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    return hud && hud->GetBuffMgr() ? &hud->GetBuffMgr()->m_CurrentBuff : nullptr;
}

bool HomeBuffShown() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_HomeBuff);
}

}  // namespace

void Buffer_Row::Init() {
    m_Buff_name = Child<ui::Label>("Table/Labels/Buff_name");
    m_Desc = Child<ui::Label>("Table/Labels/desc");
    m_Img = Child<ui::Sprite>("Table/Img");
    m_ClickBtn = Child<UniversalButton>("Button/UniversalButton");
    m_ClickTarget = Child("Bg");
    if (m_ProgressBarObject) m_ProgressBar = m_ProgressBarObject->GetComponent<ui::ProgressBar>();
    // Needs m_ClickBtn and m_ClickTarget, which the lines above have just looked up.
    BtnInit();
    m_BuffID = 0;
    // The bar stays hidden until a layout finds a timed buff.
    ShowIfPresent(m_ProgressBarObject, false);
}

// The button, the row's background and the optional goto node all lead to UseClick, so a tap on
// any of them does the same.
void Buffer_Row::BtnInit() {
    if (m_GotoButton) ui::Listen(m_GotoButton).click = {this, &Buffer_Row::UseClick};
    ui::Listen(m_ClickTarget).click = {this, &Buffer_Row::UseClick};
    m_ClickBtn->SetUp();
    m_ClickBtn->ShowText(Format::GetTextData(kUse));
    m_ClickBtn->OnClickBtn = {this, &Buffer_Row::UseClick};
}

// Writes the item's own texts first and then replaces them with the buff's if a timed buff with a
// table row is linked. An item without such a buff therefore keeps its own name and description.
Maybe<BuffInfo> Buffer_Row::SetLayoutByBuffItemData(const BuffItemData& itemdata) {
    m_buffItemData = itemdata;
    // Only the teleport item uses the labelled button; every other kind shows the goto node in its
    // place. The flag also decides later whether NoButton, ButtonActive and SetItemDataLayout may
    // switch the two.
    m_ShowButton = itemdata.m_BuffItemType == static_cast<int>(EBuffItemType::MOVE_HOME);
    if (!m_ShowButton) {
        m_ClickBtn->SetActive(false);
        ShowIfPresent(m_GotoButton, true);
    }
    m_BuffID = itemdata.m_ID;
    SetBuffName(Format::GetTextData(itemdata.m_NameID));
    SetBuffDesc(Format::GetTextData(itemdata.m_DescriptionID));
    SetImg(itemdata.m_IconName);

    const Maybe<BuffInfo> linked = FindLinkedBuff(itemdata);
    // A permanent buff is returned, so that the caller can match its red point, but it is not
    // stored, so OnFrame has nothing to count down.
    if (!linked || CheckPermanent(linked->ID)) {
        SetItemDataLayout(false);
        m_Buff_info = {};
        return linked;
    }
    const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(linked->ID);
    SetBuffProgressDesc(row ? BuffText(linked->ID, row->m_DescriptionID) : "");
    SetItemDataLayout(true);
    if (row) {
        SetBuffName(BuffText(linked->ID, row->m_NameID));
        SetBuffDesc(BuffText(linked->ID, row->m_DescriptionID));
    }
    m_Buff_info = linked;
    return linked;
}

// Starts from the facade's buff for the store group's type and lets the HUD's row correct it. The
// row is consulted only while the home buff flag is on; otherwise the facade's answer stands.
Maybe<BuffInfo> Buffer_Row::FindLinkedBuff(const BuffItemData& itemdata) const {
    Maybe<BuffInfo> linked;
    const std::vector<BuffInfo>* bar = HomeBuffShown() ? BuffBar() : nullptr;
    if (itemdata.m_SellGroup != 0) {
        if (const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(itemdata.m_SellGroup)) {
            linked = SysPluginBuff::GetBuffInfoByBuffGroup(store->m_BuffType, false);
            // The conditional yields a copy of the row, or an empty list when there is none, so
            // the loop needs no null check.
            for (const BuffInfo& shown : bar ? *bar : std::vector<BuffInfo>{}) {
                const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(shown.ID);
                if (!row || row->m_ResultTypeID1 != store->m_BuffType) continue;
                // A shield or status buff of the store's type settles the search. One of the same
                // type in another style drops the answer so far, and the loop goes on: with styles
                // 205 and then 208 on the row, the first clears the link and the second sets it.
                if (row->m_BuffStyle == kShieldStyle || row->m_BuffStyle == kStatusStyle) {
                    linked = shown;
                    break;
                }
                linked = {};
            }
        }
    }
    // Comes after the store lookup, so that for a shield item a peace shield on the row wins over
    // whatever the store group gave.
    if (bar && itemdata.m_BuffItemType == static_cast<int>(EBuffItemType::WAR)) {
        for (const BuffInfo& shown : *bar) {
            const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(shown.ID);
            if (row && row->m_ResultTypeID1 == kPeaceShield) {
                linked = shown;
                break;
            }
        }
    }
    return linked;
}

// The bar carries its own description label, so the plain description hides while the bar is
// shown. With the home buff flag off, neither is touched.
void Buffer_Row::SetItemDataLayout(bool timed) {
    if (HomeBuffShown()) {
        ShowIfPresent(m_ProgressBarObject, timed);
        m_Desc->SetActive(!timed);
    }
    if (m_ShowButton) {
        m_ClickBtn->SetActive(true);
        ShowIfPresent(m_GotoButton, false);
    }
    m_Img->SetActive(true);
}

void Buffer_Row::SetLayoutByBuffInfo(const BuffInfo& info) {
    m_BuffID = info.ID;
    if (const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(info.ID)) {
        SetBuffName(Format::GetTextData(row->m_NameID));
        SetBuffDesc(Format::GetTextData(row->m_DescriptionID));
    }
    TimeActive();
    // Set only for a buff that can run out, as a stored buff is what makes OnFrame count.
    if (!CheckPermanent(info.ID)) m_Buff_info = info;
}

void Buffer_Row::SetLayoutByItemData(const BuffItemData& itemdata) {
    m_BuffID = itemdata.m_ID;
    SetBuffName(BuffText(itemdata.m_ID, itemdata.m_NameID));
    SetBuffDesc(BuffText(itemdata.m_ID, itemdata.m_DescriptionID));
    ButtonActive();
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(itemdata.m_ID);
    // The icon takes two lookups, from the buff to its style and from the style to the sprite; if
    // either row is missing, the picture stays as it is.
    if (const Maybe<BuffStyleData> style =
            buff ? SysPluginBuff::FuncGameData_GetBuffStyleData(buff->m_BuffStyle) : Maybe<BuffStyleData>{}) {
        SetImg(style->m_IconName);
    }
}

void Buffer_Row::SetBuffName(std::string_view _text) {
    m_Buff_name->SetText(_text);
}

void Buffer_Row::SetBuffDesc(std::string_view _text) {
    m_Desc->SetText(_text);
}

void Buffer_Row::SetBuffProgressDesc(std::string_view _text) {
    SetTextIfPresent(m_ProgressBarDescLabel, _text);
}

void Buffer_Row::SetBuffProgressTime(std::string_view _text) {
    SetTextIfPresent(m_ProgressBarTimeLabel, _text);
}

void Buffer_Row::SetImg(std::string_view _spriteName) {
    UI_HomeBufferIcon::ShowBuffSprite(m_Img, _spriteName);
}

void Buffer_Row::NoButton() {
    // For other kinds the layout has already hidden the button and shown the goto node, so there
    // is nothing to switch.
    if (!m_ShowButton) return;
    m_ClickBtn->SetActive(false);
    ShowIfPresent(m_GotoButton, true);
}

void Buffer_Row::ButtonActive() {
    if (!m_ShowButton) return;
    m_ClickBtn->SetActive(true);
    ShowIfPresent(m_GotoButton, false);
}

void Buffer_Row::SetNormalBuff() {
    m_Img->SetActive(false);
}

bool Buffer_Row::CheckPermanent(int buffId) const {
    const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    // A ContinueType of 0 means no end. A buff without a table row counts as timed.
    return row && row->m_ContinueType == 0;
}

void Buffer_Row::OnFrame() {
    // vaild_time is the moment at which the buff ends. The subtraction is done in 64 bits with a
    // sign, so that a time already past comes out negative instead of wrapping round.
    if (m_Buff_info)
        SetBuffTime(static_cast<int>(static_cast<int64_t>(m_Buff_info->vaild_time) - SysPlugin::CurrentTime()));
}

void Buffer_Row::SetBuffTime(int timeNum) {
    // Zero still counts as running and is shown; only a negative time puts the untimed layout
    // back. Clearing m_Buff_info then stops the calls from OnFrame.
    if (timeNum < 0) {
        SetItemDataLayout(false);
        m_Buff_info = {};
        return;
    }
    SetBuffProgressTime(Format::SecondsFormat_WithString(timeNum));
    const Maybe<BuffData> row =
        m_Buff_info ? SysPluginBuff::FuncGameData_GetBuffData(m_Buff_info->ID) : Maybe<BuffData>{};
    // The bar shows the share of the full duration still left: 900 seconds of 3600 give 0.25. The
    // check for a positive duration keeps the division away from zero.
    if (m_ProgressBar && row && row->m_ContinueValue > 0)
        m_ProgressBar->SetValue(static_cast<float>(timeNum) / row->m_ContinueValue);
}

void Buffer_Row::UseClick() {
    // Only SetLayoutByBuffItemData stores an item, so a row laid out by one of the other two
    // methods ignores taps.
    if (!m_buffItemData) return;
    switch (static_cast<EBuffItemType>(m_buffItemData->m_BuffItemType)) {
        case EBuffItemType::WAR: return OpenShieldLevels(*m_buffItemData, m_Callback);
        case EBuffItemType::MOVE_HOME: return MoveBase();
        default: return OpenItemPopUp(*m_buffItemData, m_Callback);
    }
}

// The shield's levels, whose button under the table opens the shield items.
void Buffer_Row::OpenShieldLevels(const BuffItemData& item, const Action<>& used) {
    // Item and callback are captured by value, so the action needs nothing from the row, which may
    // be gone by the time the button in the other window is pressed.
    const Action<> openItems = Action<>::Ownerless([item, used] { OpenItemPopUp(item, used); });
    FlowMgr::instance->LoadScene(Scene::BuildingInfoWindow, nullptr,
                                 SceneCallback::Ownerless([openItems](Ref<engine::Scene> scene) {
                                     const Ref<Node> root = Format::FindSceneRootObj(scene, "UI Root");
                                     if (!root) return;
                                     if (const Ref<Building_Info> window = root->GetComponent<Building_Info>())
                                         window->ShowShieldLevels(openItems);
                                 }));
}

void Buffer_Row::OpenItemPopUp(const BuffItemData& item, const Action<>& used) {
    FlowMgr::instance->LoadScene(Scene::UseSpeedUP, nullptr,
                                 SceneCallback::Ownerless([item, used](Ref<engine::Scene> scene) {
                                     const Ref<PopSpeedup> popUp = scene ? scene->FindComponent<PopSpeedup>() : nullptr;
                                     // A scene without the pop-up is unloaded again, so that it
                                     // does not stay open with nothing to show.
                                     if (!popUp) return FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
                                     popUp->ShowBuffItemUsePage(item, true);
                                     // Passes on the row's callback, which the buff window sets to
                                     // its own Init, so that using an item builds the window anew.
                                     popUp->SetItemUsedCallback(used);
                                 }));
}

// With system debug on, left Shift held and a view position known, the move goes out as a chat
// command for the spot in view, and all windows close. Otherwise the player places the base by
// dragging, in the mode that the teleport flag selects.
void Buffer_Row::MoveBase() const {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (LinkSystem::GetSystemDebug() && engine::Input::Held(engine::Key::LeftShift) && galaxy && galaxy->currViewPos) {
        const UserMapInfo view = *galaxy->currViewPos;
        const Point block = Format::GetMapBigPoint(view.map_id, view.map_x, view.map_y);
        SyspluginChat::Chat_Send(0, fmt::format("!movebase,{0},{1},{2}", view.map_id, block.x, block.y));
        FlowMgr::instance->CloseAllUI(true);
        return;
    }
    const bool mixed = DataTableManager::GetLevelFlagData(LevelFlagENUM::TeleportItemUpgarde);
    DragObjModeManager::Instance().EnterDragObjMode(
        mixed ? DragObjModeManager::TeleportMixed : DragObjModeManager::Teleport, SysPluginPlayer::GetLv());
}
