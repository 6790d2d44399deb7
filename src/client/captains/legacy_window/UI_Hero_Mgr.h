#pragma once

#include <span>
#include <vector>

#include "core_api/records/CaptainRecords.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class Hero_Module;
class UI_Developing_Tip;
class UI_Hero_Manage_Page;
class UI_Hero_Page;
class UI_TitleController;
class UI_UseExp_Page;

/// The older captain window: a grid of every captain, one captain's page, and a running captain rank-up followed with
/// a countdown. It names a captain by its instance's data id throughout, and marks the captains that are new.
class UI_Hero_Mgr : public engine::Component {
public:
    enum HeroShowType { HERO_MANAGE_PAGE = 0, HERO_INFO_ONLY = 1 };

    /// The window set up last.
    static Ref<UI_Hero_Mgr> Instance() { return instance; }

    void Init(HeroShowType type);
    void InitOpenHeroPage(int captainId) { Open_Hero_PageByInsID(captainId); }
    void RegisterOnClose(Action<> onClose) { _OnClose = std::move(onClose); }
    /// The grid with its controls.
    void ShowManagePage() { Init(HERO_MANAGE_PAGE); }
    /// One captain's page without the grid's controls; its back button closes the window.
    void ShowInfoOnly(int captainID);

    const std::vector<int>& GetNewHeroInsList() const { return _NewHeroInsList; }
    /// A captain whose mark says it has not been looked at yet.
    static bool IsNewHero(const CaptainInstance& captain);
    void CheckRankUpAndInit();
    void Open_Hero_PageByInsID(int captainId);
    void OpenExpPageByInsID(int captainId);
    void Open_Hero_Manage_Page();
    void OpenHeroPageFromExpPage();

    void CaptainListInit();
    void DataInit() { CaptainListInit(); }
    void Inject();
    void TopInject();
    void DataInject();
    void OtherPageObjInit();
    void RegisterRankUpCallBack();
    void RefreshCaptainList();
    void SetRefreshCaptainList() { _IsUpdateCaptainList = true; }
    void RefreshNewCaptainList();
    void SetTimer(int maxtime, int64_t id);

    void HeroRankupSequencePerMiliSec(int64_t type, int64_t id, float time);
    void HeroRankupSequenceComplete();
    void HeroSpeedRankUpComplete();
    void HeroSpeedBackCallback();
    void ClickSpeedRankUp();
    void ClickCancelRankUp();
    void Leave();
    static void RankUpCancelResp(int captainID, int result);
    static void RankUpCompleteNotifyResp(std::span<const int> triples);

    const std::vector<CaptainInstance>& CaptainList() const { return Captain_list; }
    Ref<UI_Hero_Manage_Page> ManagePage() const { return hero_manage_page; }
    Ref<UI_Hero_Page> HeroPage() const { return hero_page; }

    HeroShowType Hero_Show_Type = HERO_MANAGE_PAGE;
    bool _IsUpdateCaptainList = false;

private:
    void CloseInfoOnly();
    void ShowPortraitAndBackground();

    static inline Ref<UI_Hero_Mgr> instance;

    Ref<UI_TitleController> top;
    Ref<UI_Hero_Manage_Page> hero_manage_page;
    Ref<UI_Hero_Page> hero_page;
    Ref<UI_UseExp_Page> Exp_page;
    Ref<UI_Developing_Tip> tip;
    std::vector<CaptainInstance> Captain_list;
    Maybe<SequenceData> rankup_seqdata;
    Ref<Hero_Module> rankup_hero_module;
    std::vector<int> _NewHeroInsList;
    Action<> _OnClose;
};
