/*
 * Carries out two placements: buying a move item to teleport, and founding a guild building. Both
 * depend on SelCoord, the dragged model and the m_BtnEnable and m_ErrorCode left by the page, and
 * both check the path from home. The purchase continues in BuyMoveItemCallback; the building
 * continues when the create event brings its key, from which ClickConstruct selects it.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/GalaxyObjectOverlapUnit.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"

namespace {

constexpr int kMoveItem = 1404;
constexpr int kCredit = ResourceType::CREDIT;
constexpr TextId kEnough{102000003};
constexpr TextId kNeeded{102000005};

void DestroyDraggedModel() {
    if (GalaxyTouch::instance) GalaxyTouch::instance->DestroyDragableObj();
}

}  // namespace

void GalaxyUISpacePopUp::OnClickBuyItemAndTeleport() {
    if (!m_BtnEnable) {
        if (m_ErrorCode != 0) Msg::Show(TextId{m_ErrorCode});
        return;
    }
    TextId refusal = 0;
    if (!GalaxyGuildAreaManager::Instance().CheckPathFindingFromHome(refusal, SelCoord)) return Msg::Show(refusal);
    // With enough credit the model has to stay, because BuyMoveItemCallback reads the target cell
    // from its position.
    if (!m_bIsMoneyEnough) DestroyDraggedModel();
    const Maybe<TableStoreData> store = SysPluginShop::GetStoreData(kMoveItem);
    const int price = store ? store->m_TradeItemValue : 0;
    const int storeType = store ? store->m_SellGroup : 0;
    CreditConfirmWindow::ShowWindow(
        kCredit, price, Action<int>::Ownerless([storeType](int) {
            // Held before the request goes out, so that the release in the callback comes after
            // it. If nothing was sent no callback will come, and the hold is released here.
            DragObjModeManager::Instance().HoldPageForAnswer(true);
            if (!SentOrTold(SysPluginShop::Store_Trade(storeType, kMoveItem, 1, kCredit,
                                                       CoreCallback<&GalaxyUISpacePopUp::BuyMoveItemCallback>)))
                DragObjModeManager::Instance().HoldPageForAnswer(false);
        }),
        kEnough, kNeeded);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickCreateGuildBuilding() {
    GalaxyGuildAreaManager& area = GalaxyGuildAreaManager::Instance();
    TextId refusal = 0;
    // The second check is skipped when the first fails, so refusal holds the reason of the check
    // that failed.
    if (!area.CheckPathFindingFromHome(refusal, SelCoord) || !area.CheckGuildPermission(refusal)) {
        return Msg::Show(refusal);
    }
    if (!m_BtnEnable) {
        if (m_ErrorCode != 0) Msg::Show(TextId{m_ErrorCode});
        return;
    }
    CloseMenu();
    if (m_DragableObj && m_DragableObjID != 0 && GalaxyMain::instance) {
        const Vec3 world = m_DragableObj->Position();
        const Vec2 cell = GalaxyMain::instance->PosToCoord(SelCoord.map_id, {world.x, world.z});
        GridPoint scope;
        for (const Ref<GalaxyObjectOverlapUnit>& unit :
             m_DragableObj->FindAllInChildren<GalaxyObjectOverlapUnit>(true)) {
            // If several units have this type, the last one found gives the scope.
            if (unit->LineRendererType() == GalaxyObjectOverlapUnit::Type::GuildAreaDragable)
                scope = unit->ScopeCoord();
        }
        // Position and scope must be read before this, since it destroys the model they come from.
        DestroyDraggedModel();
        if (area.CreateGuildBuilding(m_DragableObjID, {engine::ToInt(cell.x), engine::ToInt(cell.y)}, scope))
            area.OnRecvGuildBuildingCreateEvent += {this, &GalaxyUISpacePopUp::OnClickCreateGuildBuilding_CallBack};
    }
    m_DragableObj = nullptr;
    m_DragableObjID = 0;
}

// Removes itself before anything else, so a later creation does not start construction again.
void GalaxyUISpacePopUp::OnClickCreateGuildBuilding_CallBack(int64_t key, int64_t playerID) {
    GalaxyGuildAreaManager::Instance().OnRecvGuildBuildingCreateEvent -=
        {this, &GalaxyUISpacePopUp::OnClickCreateGuildBuilding_CallBack};
    if (playerID == SysPluginPlayer::GetUserID()) ClickConstruct(key);
}

// Selects the new building by its key, so that OnClickConstruct starts from its cell and data, or
// from empty data when there is no GalaxyMain.
void GalaxyUISpacePopUp::ClickConstruct(int64_t key) {
    SelCoord = SysPluginGalaxy::GetStaticMapObjPos(key);
    SelObjMapData = GalaxyMain::instance
                        ? GalaxyMain::instance->GetExistMapObjectData(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y)
                        : Maybe<MapObjectData>{};
    OnClickConstruct();
}
