#pragma once

#include <string_view>
#include <vector>

#include "client/captains/legacy_window/Hero_Module.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollBar;
}  // namespace ui
class SimpleScrollView;
class UI_Developing_Tip;
class UI_TitleController;

/// The grid of the older captain window: the owned captains, a dividing line, and the locked ones. It also says what
/// standing each captain has, which the window uses to choose what the captain page browses.
class UI_Hero_Manage_Page : public engine::Component {
public:
    static constexpr std::string_view white_col = "#FFFFFF";
    static constexpr std::string_view upgrade_col = "#91ff91";
    static constexpr std::string_view icon_lock_col = "#4d4d4d";

    void ObjInit();
    void TopInject(Ref<UI_TitleController> title) { top = title; }
    void TipInject(Ref<UI_Developing_Tip> queueTip) { tip = queueTip; }
    /// Splits the captains into owned and locked, and sorts the owned.
    void SetHeroList(const std::vector<CaptainInstance>& list);
    /// Shows the page and builds the grid anew.
    void Init();
    void RegisterOpenHeroPage(Action<int> callback) { OpenHeroPage = std::move(callback); }
    void CaptainClick(int id);

    Hero_status CheckHeroStatusByCaptainInstance(const CaptainInstance& captain);
    Hero_status CheckHeroStatusByCaptainInsID(int id);
    /// The locked group for Locked, else the owned one.
    const std::vector<CaptainInstance>& GetListByHeroStatus(Hero_status status) const;
    Ref<Hero_Module> GetHeroModule(int captainID, Hero_status status) const;
    /// Binds every cell again to the captain at its place.
    void RefreshCaptainModule();
    void ResetScrollBar();
    static int GetRankByCaptainIns(const CaptainInstance& captain);
    static int GetLevelByCaptainIns(const CaptainInstance& captain);
    bool FindUnlock(const CaptainInstance& captain) {
        return CheckHeroStatusByCaptainInstance(captain) == Hero_status::Unlock;
    }

    const std::vector<CaptainInstance>& OwnedCaptains() const { return OwnedCaptain_list; }
    const std::vector<CaptainInstance>& LockedCaptains() const { return LockedCaptain_list; }

private:
    void OwnedCaptainListReSort();
    void CaptainModuleSpawn();
    void SpawnCells(const std::vector<CaptainInstance>& captains, const Ref<Node>& table,
                    std::vector<Ref<Hero_Module>>& cells, bool marksNew);
    static void Rebind(const std::vector<CaptainInstance>& captains, const std::vector<Ref<Hero_Module>>& cells,
                       UI_Hero_Manage_Page& page);
    Task SettleScrollBar();

    Ref<UI_TitleController> top;
    Ref<UI_Developing_Tip> tip;
    Ref<Node> Hero_Mod_prefab;
    Ref<SimpleScrollView> scroll;
    Ref<Node> HeroListTable_prefab, dividing_line_prefab;
    Ref<Node> OwnedTable, LockedTable;
    Ref<ui::ScrollBar> ScrollBar;
    std::vector<CaptainInstance> OwnedCaptain_list, LockedCaptain_list;
    std::vector<Ref<Hero_Module>> Ownedhero_mod_list, Lockedhero_mod_list;
    bool isAwake = false;
    int _MedalID = 0, _CurrMedal = 0, _NextMedal = 0, _CDsecond = 0;
    Action<int> OpenHeroPage;
};
