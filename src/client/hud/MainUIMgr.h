#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "client/hud/TroopInfoEnums.h"
#include "client/hud/galaxy/KeepOutGeometry.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
struct GuildInfo;
namespace engine {
class Camera;
}
namespace ui {
class Label;
class Panel;
class Table;
class Toggle;
class TweenPosition;
}  // namespace ui
class BuffMgr;
class BuildingMenu;
class BuildingNameManager;
class BuildingProgressManager;
class GalaxyUISpacePopUp;
class SecondTapShield;
class Lord_Head;
class UILiteModeController;
class UIMiniMap;
class UI_AddResEffect;
class UI_AddResEffectCtrl;
class UI_MainChat;
class UI_MissionDoneTip;
class UI_PVEMissionTip;
class UI_RaceMissionTip;
class UITriggeredBoxList;
class UITriggeredBoxSet;
class UITriggeredBoxUnit;
namespace ui {
class Sprite;
}  // namespace ui
enum class EarlyWarnigCamp;
struct QueryUserDetailInfo;
struct MapObjectData;

/// The HUD: the one overlay over the home base and the galaxy map, on the root of a scene that outlives both.
///
/// MainUIMgr.cpp binds it and keeps the player's figures up to date, _Layouts.cpp chooses what shows in which scene,
/// _Galaxy.cpp serves the map, and _Buttons.cpp opens the windows. Other screens call the button handlers too.
class MainUIMgr : public engine::Component {
public:
    /// The layouts. Any other number hides everything.
    enum Flow { kHomeFlow = 1, kGalaxyFlow = 2, kMiniMapFlow = 3, kTutorialFlow = 12, kPlacementFlow = 3004 };

    enum ButtonNumber {
        Event,
        Buff,
        Univers,
        Help,
        Caption,
        Guild,
        Inventory,
        Expedition,
        SysSetting,
        Mail,
        TriggeredBox10,
        TriggeredBox9,
        TriggeredBox8,
        TriggeredBox7,
        TriggeredBox6,
        TriggeredBox5,
        TriggeredBox4,
        TriggeredBox3,
        TriggeredBox2,
        TriggeredBox1,
        TriggeredBoxSet,
        HunterInfo,
        RazeruRera,
        MonthCard,
        ShopInfo,
        Activity,
        EarlyWarning,
        SvActivity1,
        SvActivity2,
        SvActivity3,
        SvActivity4,
        SvActivity5,
        Max,
    };

    /// One of the HUD's entries; any part may be missing.
    struct _ButtonGroup {
        Ref<Node> RootObj, ButtonObj;
        /// Its red point or count.
        Ref<Node> NumberRoot;
        Ref<ui::Label> NumberLabel;
        /// The two looks of an entry that can be lit.
        Ref<Node> OnObj, OffObj;

        /// An entry with its badge, "Redpoint" and "Redpoint/Label", where the root has them.
        static _ButtonGroup Of(const Ref<Node>& root, const Ref<Node>& button);
    };

    static constexpr TextId CAPTIONBTNNAMESTR = 200000001, GUILDBTNNAMESTR = 200000002, INVENTORYBTNNAMESTR = 200000003,
                            EXPEDITIONBTNNAMESTR = 200000004, SETTINGBTNNAMESTR = 200000005, MAILBTNNAMESTR = 204000016;

    static inline Ref<MainUIMgr> instance;

    // The player's figures

    void Init();
    void RegistCallBack();
    void RegistLordExp();
    void RegistUpdateShield();
    void RegistWarFever();
    void _CallBack_UpdatePlayerInfo(int) { SetPlayerInfo(); }
    static void UpdateLordExp(int, int) {
        if (instance) instance->SetPlayerInfo();
    }
    void SetPlayerInfo();
    /// A resource changed. Season points are one: the season pass's red point counts again at the next frame rather
    /// than at its next look of the second, so that the pass opened meanwhile offers what it read.
    void UpdatePlayerInfo() {
        SetPlayerInfo();
        LastRefreshTimeGPTime = 0;
    }
    void UpdateActPoint();
    /// Loads the portrait, if NeedUpdateHead says so.
    void InitHeadTexture();
    /// The lord's face changed: the HUD wears the new one now if it shows, else as it shows again.
    void HeadChanged() {
        NeedUpdateHead = true;
        InitHeadTexture();
    }
    void InitBuffBar();
    /// The toasts for a shield and for war fever.
    void SetShieldUpdating(int id);
    void SetWarFever(int = 0);
    /// Shows a channel's last lines on the chat strip.
    void OnChat(int channel, bool needTween);
    void CheckVIPRP();
    void SetVIPRewardActive(bool active);
    /// Shows the help button while other members ask for help, whatever the argument.
    void TurnHelpBtn(bool = false);
    void UpdateSafeArea();
    void UpdateTabFitSafeArea() {}

    // The right column: events, shop, month card, season pass, special events and offers

    void RefreshActivity();
    void RefreshShopInfo();
    void RefreshMonthCardIcon();
    /// The season pass's entry; unless forced, about once a second.
    void RefreshRazeruRera(bool bForce);
    /// Closes the season-pass window for a moment's banner of the new season.
    void ShowGP_ChangeSeasonEffect(int aTitleCode);
    void CheckGP_ChgSeasonEffect();
    /// One entry for each special event, up to five.
    void RefreshSvActivityBtns();
    /// Whether the event's next day of checking in can be claimed.
    static bool CheckSvActivityShowRedPoint(int activityId);
    void UpdateSvActivityRedPoint();
    void HideSvActivityBtns(int activityIdx);
    /// Opens the special events by themselves once on a new day.
    void CheckSvActivityDailyShow();
    void SetBtnNumber(ButtonNumber group, int number);
    void SetActivityRedPoint(int number) { SetBtnNumber(Activity, number); }
    void HideAllBtnNumber();
    /// A countdown on an entry's badge; none hides it.
    void SetBtnTimer(ButtonNumber group, const Maybe<std::string>& timestr);
    void InitTriggeredBoxSet();
    void InitTriggeredBoxUnitList();
    void InitTriggeredBoxList();
    /// Of the fixed entries from the hunter to the first special event.
    int GetTableRightActiveIconCount() const;
    /// Each offer on an icon of its own when they fit beside the fixed entries, else the one entry for all.
    void RefreshTriggeredBoxUnitList();
    /// Offers first, newest on top, then the offer set and the fixed entries.
    void ChangeRightTableChildObjOrder();
    /// Puts the offer list under the offer set and fills it.
    void RefreshTriggeredBoxList();
    void GenerateTriggeredBoxItemList() {}
    /// The designer's number of offer icons, within the column's ten slots.
    static int TriggeredBoxIconLimit(std::string_view designerValue);

    // Notices: tips, another map, early warning, red points

    void MissionDone_RefreshCurrent();
    void MissionDone_RePos();
    void RaceMission_RePos();
    void RaceMission_Show(bool bShow);
    void PVEMission_Show(bool bShow);
    void PVEMission_RefreshCurrent();
    int PVEMission_GetCurrent();
    /// Answers and race changes refresh the race tip, which shows itself on the galaxy while a race is under way.
    void RaceMission_RefreshCurrent();
    int RaceMission_GetCurrent();
    bool RaceCheckDoMission(int clickMapID, int clickMapX, int clickMapY);
    Vec3 GetQuestBasePos();
    /// True, and the notice filled, when the map looked at is not the one of the player's base.
    bool CheckInDiffMap();
    void ShowDiffMapMsg(int newPosMapID);
    void SetDiffPosMsg(int mapID);
    void RefreshEarlyWarning();
    void OnEalyWarningStatusChanged();
    /// Every 3 s while warnings are on: the glow in the colour of one side, alternating when both have some.
    void SwitchWarningEffect();
    void OnEarlyWarningClick(Ref<Node> go = nullptr);
    void PlayWarningRedEff_Tutorial();
    /// The side whose glow shows next.
    static EarlyWarnigCamp NextWarningCamp(int friendly, int enemy, EarlyWarnigCamp last);
    void RefreshGuildBtnRedPoint();
    void RefreshCaptainBtnRedPoint();
    void RefreshCommanderHeadRedPoint();
    void RefreshRedPoint();
    void ShowActivityRedPoint();
    static void OnRespRegistActivityRedPoint(int result);
    void CheckTriggerTutorial_Monster();
    void ShowTriggerTutorial_Monster_Effect();

    // Its parts

    Ref<engine::Camera> GetMainUICamera() const { return MainUICamera; }
    Ref<BuildingMenu> GetBuildingMenu() const;
    Ref<BuildingProgressManager> GetBuildingProgressMgr() const;
    Ref<BuildingNameManager> GetBuildingNameMgr() const;
    /// Empty for a resource that has no slot.
    Ref<UI_AddResEffect> GetAddResEffect(int resType) const;
    Ref<UI_AddResEffectCtrl> GetAddResEffectCtrl() const { return Obj_AddResEffectCtrl; }
    bool IsLeft_QueueListActive() const;
    Ref<Node> MissionDoneAnchor() const { return Find("Main/Left/Quest_Done/Sprite_Base"); }
    Ref<Node> Trans_Left_MissionDone() const { return MissionDoneAnchor(); }
    /// The monster event's entry, for the tutorial's hand.
    Ref<Node> Tutorial_Step151Btn() const { return Find("Main/Left/Pop_HeterogeneousRaging"); }
    /// The monster event's entry on the left of the galaxy map.
    Ref<Node> Obj_Left_USEMonsterEnter() const { return Find("Main/Left/Pop_HeterogeneousRaging"); }
    /// The first action of the menu of a tap on the map.
    Ref<Node> GetTutorial_Step44_Btn() const {
        return Find("Galaxy/Home_Menu02/BigMapObject/Type2/Btns/Btn1/UniversalButton");
    }
    int CompleteDQ_Nums() const;
    int CompleteQuestNums() const;
    Ref<Node> ObjBottomHome() const { return Child("Main/Bottom/Home"); }
    Ref<Node> Tutorial_ResearchBtn() const { return Child("Main/Left/Search"); }
    Ref<Node> Tutorial_Step122Btn() const { return Child("Main/Player/All/Avatar/Btn"); }

    // Layouts and visibility

    void SceneMainUISet(int SceneFlow);
    void EnterGalaxy(Shared<FreeGoInfo> freeGoInfo, bool isShowTroopInfo);
    /// Opens the galaxy map and, once it is up, the scene `uiSceneID` for the order.
    void EnterGalaxy(Shared<FreeGoInfo> freeGoInfo, int uiSceneID);
    /// Shows the march, or the object that it has become part of; nothing for an id the map knows neither way.
    void EnterGalaxy(int64_t marchID, FreeGoState freeGoState);
    /// The galaxy's layout, with the troop panel's list open for that action.
    void ShowTroopInfoUI(TroopInfoEnums::TroopListEvent troopListEvent);
    /// Shown: the HUD's own layout for the scene that the player is in; else the layout for `scene`.
    void SetMainUIView(bool bShow, int scene) { SceneMainUISet(bShow ? SceneLayout() : scene); }
    /// The HUD's own layout for the scene that the player is in: the base's at home, the map's elsewhere. The troop
    /// panel's ways back to its queue ask for it, since the panel stands over the base as well as the map.
    static int SceneLayout();
    /// Whether the last layout is one of the base's or the map's own (the map's with the mini-map or a ghost placed
    /// too), not a page's that hides the groups under it.
    bool LaidOutForTheScene() const;
    void ShowMainUI(bool bShow, bool bGradient);
    void ShowTroopInfoQueueList(bool isShow);
    /// Blocks the two buttons that change the scene; the corner's button is covered meanwhile, as it takes no tap.
    void BlockMainUITouch(bool flag);
    void SetbBlockMainUITouch(bool _isBlock) { BlockMainUITouch(_isBlock); }
    /// Only a node that is there and not yet in that state itself.
    static void SetActiveSceneObject(const Ref<Node>& targetObj, bool active);
    /// The same for each direct child, but those named `ignoreObjName` when that is not empty.
    static void SetActiveChildSceneObject(const Ref<Node>& targetObj, bool active, std::string_view ignoreObjName = {});
    void ShowMainChat(bool _isShow);
    void ShowHomeBtn(bool _isShow) { ObjBottomHome()->SetActive(_isShow); }
    /// A short flash over the whole screen.
    void ShowChangeEff();
    void RefreshHunterInfo();

    // The galaxy map's parts

    static constexpr int MINIMAP_POINT_SIZE = 18;

    /// Shows and turns the arrow that points to the base, or fades it out. Ignored while a window is open.
    void Galaxy_SetHomePosArrow(Vec3 direction, int distance, bool bOpen);
    /// Measures the HUD's visible parts, for keeping a marker clear of them.
    void RefreshHomePosCollisionArea();
    /// The parts of the interface that stand over the galaxy map: its columns, bars and corners.
    std::vector<Ref<Node>> GalaxyHudParts() const;
    const std::vector<KeepOutGeometry::Area>& CollisionAreas() const { return m_CollisionAreaList; }
    void Galaxy_SetSearchPos(int mapID, int x, int y, bool bDiffGalaxy);
    Ref<UILiteModeController> Galaxy_GetLiteModeController() const { return Obj_Galaxy_LiteMode; }

    /// Opens or closes the menu of a tap on the map.
    Ref<GalaxyUISpacePopUp> Galaxy_SetSpacePopUp(bool bOpen);
    bool Galaxy_GetSpacePopUpState() const;
    void Galaxy_RefreshPopObjData();
    void Galaxy_RefreshPopObjPlayerRes(const QueryUserDetailInfo& data);
    void Galaxy_RefreshPopObjPlayer(int64_t playerID, const std::string& playerName);
    /// The answer refreshes the menu, if that is still open.
    void Galaxy_StellarQueryInfo(int mapID, int mapX, int mapY);

    bool MiniMapEnable() const;
    void SetMiniMapEnable(bool enable);
    /// Removes the markers.
    void CleanMiniMap();
    /// Markers added while the mini-map is hidden are dropped.
    void MiniMapAddPlayer(Vec2 coordinate);
    void MiniMapAddLeader(Vec2 coordinate);
    void MiniMapAddMember(Vec2 coordinate);
    void MiniMapAddStarCicle(Vec2 coordinate);
    void MiniMapAddGuildBookMark(Vec2 coordinate);
    /// Redraws the camera's outline once the view has moved far enough.
    void UpdateMiniMapCamreaViewport(Vec2 coord);
    void SetMiniMapCameraViewport();
    /// Removes the camera's outline.
    void ResetMiniMap();

    // Changing the main scene, and what follows a load

    void BtnClick_Galaxy(Ref<Node> btn);
    /// Enters the map that the galaxy button put off for the naming, once the profile is left.
    void GoOnAfterNaming();
    void BtnClick_Home(Ref<Node> btn);
    /// The practice map, without the overlay.
    void BtnClick_PlayerBattle(Ref<Node> btn = nullptr);
    void EnterGalaxy(int initMapID, int initMapX, int initMapY, bool isShowMainUI);
    void ShowGalaxy(Ref<engine::Scene> = nullptr);
    void ShowGalaxyWithoutMainUI(Ref<engine::Scene> = nullptr);
    void ShowHome(Ref<engine::Scene> = nullptr);
    void ShowHome2(Ref<engine::Scene> = nullptr);
    /// Home, then asks the core where the player's tutorial stands.
    void ShowHome3(Ref<engine::Scene> = nullptr);
    void HideMainUI(Ref<engine::Scene> = nullptr);
    /// The regional battle, which returns to the scene it was opened from.
    void ShowMainBattle(Ref<Node> btn = nullptr);
    void ShowMainBattleMonster(Ref<Node> btn = nullptr);
    /// The opening tutorial's battle against the monster, which leads on to the tutorial's next step.
    void ShowTutorialMonsterBattle();
    /// The same battle for the testers' chat command: it returns to the home base or the map that it was opened from,
    /// and takes no step of a tutorial, whether or not one runs meanwhile.
    void ShowMonsterBattleAgain();
    /// The universe browser.
    void ShowGalaxyMap(Ref<Node> btn = nullptr);
    void EnterGalaxyMap();
    void ShowGalaxyMapLoaded(Ref<engine::Scene> scene);
    /// The galaxy of the opening tutorial, loaded without freezing the screen.
    void ShowTutorialGalaxyWithoutSaveScreen(Ref<Node> btn = nullptr);
    void EnterGalaxyTutorial(int initMapID = 0, int initMapX = 0, int initMapY = 0);
    void ShowTutorialGalaxy(Ref<engine::Scene> = nullptr);
    void SceneFinish(Ref<engine::Scene> = nullptr);
    void TechSceneCB(Ref<engine::Scene> = nullptr);

    // Buttons. Each takes the node that was tapped, or nothing when code calls it.

    void BtnClick_BackPack(Ref<Node> btn = nullptr);
    void BtnClick_VIP(Ref<Node> btn = nullptr);
    void BtnClick_VIP_Store(Ref<Node> btn = nullptr);
    void BtnClick_HomeBuff(Ref<Node> btn = nullptr);
    /// The row of buff icons; empty in a layout without it.
    Ref<BuffMgr> GetBuffMgr() const { return m_BuffMgr; }
    void BtnClick_Menu(Ref<Node> btn = nullptr);
    void BtnClick_Guild(Ref<Node> btn = nullptr);
    /// The guild's window on that tab of its own, for a player in a guild.
    void ShowGuild(int tab);
    void BtnClick_HeroInfo(Ref<Node> btn = nullptr);
    void BtnClick_Inventory(Ref<Node> btn = nullptr);
    void BtnClick_Store(Ref<Node> btn = nullptr);
    void BtnClick_Mail(Ref<Node> btn = nullptr);
    void BtnClick_SysSetting(Ref<Node> btn = nullptr);
    void BtnClick_Expedition(Ref<Node> btn = nullptr);
    void BtnClick_MeritLotteryStore(Ref<Node> btn = nullptr);
    /// The list type, 1 to 4, chooses the factory.
    void BtnClick_Factory_Ship_New(Ref<Node> btn, int listType);
    void BtnClick_HomePos(Ref<Node> btn = nullptr);
    void BtnClick_PosSearch(Ref<Node> btn = nullptr);
    void BtnClick_PosBkm(Ref<Node> btn = nullptr);
    void BtnClick_Chat();
    /// World, guild, the player's language, and world again.
    void BtnClick_ChangeChannel();
    void ShowChatPage(int pageIdx, const std::string& defaultStr);
    /// Opens the chat on a channel with a link to a place typed in.
    void ShowChatPage(const std::string& targetName, const UserMapInfo& place, int channel);
    void BtnClick_MilitaryInfo(Ref<Node> btn = nullptr);
    void BtnClick_DefCenter(Ref<Node> btn = nullptr);
    void ShowPVEStagePage(int zone, int group);
    void ShowPVERaceStage(int zone, int group);
    Ref<UI_PVEMissionTip> GetPVEMissionTip();
    void ShowShopCreditPage(Ref<Node> btn = nullptr);
    void ShowShopInfo(Ref<Node> btn = nullptr);
    void ShowActivity(Ref<Node> btn = nullptr);
    void ShowHunterInfo(Ref<Node> btn = nullptr);
    void ShowHelp(Ref<Node> btn = nullptr);
    void ShowDailyReward(Ref<Node> btn = nullptr);
    void OnDailyRewardLoaded(Ref<engine::Scene> scene);
    void JoinGuild(int tab = 0);
    void BtnClick_Block(Ref<Node> = nullptr) {}
    void BtnClick_Universe(Ref<Node> btn = nullptr);
    /// The four resources of the bar open the resource-use window on their tab.
    void BtnClick_HE3(Ref<Node> btn = nullptr);
    void BtnClick_IRON(Ref<Node> btn = nullptr);
    void BtnClick_GOLD(Ref<Node> btn = nullptr);
    void BtnClick_DARMATTER(Ref<Node> btn = nullptr);
    void BtnClick_MERIT(Ref<Node> btn = nullptr);
    void BtnClick_PVEList(Ref<Node> btn = nullptr);
    void BtnClick_ResSearch(Ref<Node> btn = nullptr);
    void BtnClick_ForceShield(Ref<Node> btn = nullptr);
    void BtnClick_PrePare(Ref<Node> btn = nullptr);
    void BtnClick_StellarWar(Ref<Node> btn = nullptr);
    void BtnClick_Battle(Ref<Node> btn = nullptr);
    void BtnClick_Empty(Ref<Node> btn = nullptr);
    void ShowHeroChat();
    /// Opens the map at the order's target, and the reinforcement window there.
    void ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapObjectData& mapObjectData);
    void ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapPlayerData& mapPlayerData);
    void ShowMonthCard(Ref<Node> btn = nullptr);
    void ShowRazeruRera(Ref<Node> btn = nullptr);
    void ShowSvActivity(Ref<Node> btn);
    void OnClickTriggeredBoxUnit(Ref<Node> btn);
    void OnClickTriggeredBoxSet(Ref<Node> btn = nullptr);

    // The special menu, which folds out of its tab

    void BtnClick_Special(Ref<Node> btn = nullptr);
    /// Folds the menu away before an entry's own handler runs.
    void ClickMenuItem();
    void BtnClick_Quest(Ref<Node> btn = nullptr);
    void BtnClick_Force(Ref<Node> btn = nullptr);
    void BtnClick_Factory_Upgrade(Ref<Node> btn = nullptr);
    /// The page, 1 or 2, of the upgrade window.
    void BtnClick_Factory_Upgrade_New(Ref<Node> btn, int param);
    void BtnClick_DIY(Ref<Node> btn = nullptr);
    void BtnClick_FactoryRepair(Ref<Node> btn = nullptr);
    void BtnClick_Tech(Ref<Node> btn = nullptr);
    void BtnClick_Caption_Test(Ref<Node> btn = nullptr);
    void BtnClick_EmptyFunction(Ref<Node> btn = nullptr);
    /// The defences' weapons have no page of their own yet; the entry says so, as the other empty entries do.
    /// The fold-out menu's tab: on the screen's edge while the menu is in, beside the open panel, pointing back, while
    /// it is out.
    void PlaceMenuTab(bool unfolded);
    void BtnClick_DefCenter_Weapon(Ref<Node> btn = nullptr);
    void BtnClick_TransferToHelpScene(Ref<Node> btn = nullptr);
    void BtnClick_ExchangeHouse(Ref<Node> btn = nullptr);
    void BtnClick_DailyReward(Ref<Node> btn = nullptr);
    void BtnClick_RankInfo(Ref<Node> btn = nullptr);

    // The testers' entries of that menu, there only with the system's debug switch

    void BtnClick_QA_Test(Ref<Node> btn = nullptr);
    void BtnClick_WorkStation_Test(Ref<Node> btn = nullptr);
    void BtnClick_CreateGuild_Test(Ref<Node> btn = nullptr);
    void BtnClick_ReactorCore_Test(Ref<Node> btn = nullptr);
    void BtnClick_AddLordExp_Test(Ref<Node> btn = nullptr);
    void BtnClick_TutorEnable_Test(Ref<Node> btn = nullptr);
    void BtnClick_TutorDeleteJSON_Test(Ref<Node> btn = nullptr);
    void BtnClick_GetLogPath(Ref<Node> btn = nullptr);
    void BtnClick_GetItemID(Ref<Node> btn = nullptr);
    void BtnClick_CreateGuildByPlayerID(Ref<Node> btn = nullptr);
    void BtnClick_ShowGalaxyBarrier(Ref<Node> btn = nullptr);
    /// The guild that the quick creation makes for a player.
    static GuildInfo QuickGuild(int64_t userID);

    // What follows the loading of a window

    void FormatSceneCB(Ref<engine::Scene> = nullptr);
    void HeroSceneCB(Ref<engine::Scene> = nullptr);
    void BufferSceneCB(Ref<engine::Scene> = nullptr);
    void SceneAssemblyFinish(Ref<engine::Scene> scene);
    void GuildSceneFinish(Ref<engine::Scene> = nullptr) { SceneMainUISet(1013); }
    void BattleAssignDone(Ref<engine::Scene> = nullptr) {}
    void OnLoadHelpSceneFinish_(Ref<engine::Scene> scene);
    /// When the quests are missing after all, the camera moves again.
    void OnQuestSceneLoaded(Ref<engine::Scene> scene);

    /// The last layout.
    int currentFlow = -1;
    /// The channel that the chat strip's buttons act on.
    int currentChannel = 0;
    /// A tester's switch: items show their ids.
    bool OpenItemID = false;
    bool NeedUpdateHead = true;
    Ref<Node> m_BuffHint;

private:
    using SceneAction = Action<Ref<engine::Scene>>;
    enum class Backdrop { Live, Frozen };

    void OnCreated() override;
    void OnFrame() override;
    /// The troop panel lives in a lasting scene of its own, loaded with the HUD.
    void LoadTroopPanel();
    /// Init's work, which stops at the first required part that is missing.
    void Bind();
    void ApplyLayout(int SceneFlow);
    void SetUpTroopPanel(Ref<engine::Scene> scene);
    /// The battle against the monster, which leads back to that main scene: home, the map or the tutorial's map.
    void StartMonsterBattle(int returnScene);
    void BindPlayerBlock();
    void BindResourceBar();
    void BindEntries();
    void BindEntry(ButtonNumber number, std::string_view path, TextId caption = 0);
    void BindGalaxyParts();
    void InitBtn();
    void SetMenuClick();
    /// A menu entry's tap folds the menu away and then runs the handler.
    void SetItemEvent(const Ref<Node>& item, void (MainUIMgr::*handler)(Ref<Node>));
    void SetItemEvent(const Ref<Node>& item, void (MainUIMgr::*handler)(Ref<Node>, int), int param);
    void BindRightColumn();
    void BindNotices();
    void BindSpecialMenu();
    /// Lays the right column out again in each of the next frames, and places the offer list too when asked.
    void RepositionBurst(int rounds, bool andList);
    void RunRepositionBurst();
    static void OnRespStellarQueryInfo();

    void HideEveryGroup(bool keepArrow);
    void ShowGroups(std::initializer_list<std::string_view> paths, bool shown = true);
    void ShowEntries(std::initializer_list<ButtonNumber> numbers);
    /// The entries of the right column, fixed ones first, so that the offers know how much room is left.
    void RefreshRightColumn();
    /// The special events' window, once after the opening tutorial.
    void OpenSpecialEventsOnce();
    void PlaceBuffRow();
    /// The bottom corner's button is Galaxy at home and Base on the map; the one that has just come up there is
    /// shielded for a moment from the second tap of a double tap on the other.
    void ShieldSwappedToggle();
    Task MainUIbGradient(bool bShow);
    void MainUIbGradientFinished(bool bShow);

    /// Tells the player, and changes nothing, when the scene is missing.
    static bool Open(int scene, Backdrop backdrop, SceneAction loaded = nullptr, int param = 0);
    SceneAction ReplayLoaded(int from);
    /// Freezes the main scene's picture for a window that is about to open; false when that window is missing.
    static bool FreezeFor(int scene);
    /// Takes the player from the base to the map; `byPlayer` lets the map check for its own tutorials.
    void LeaveHomeForGalaxy(bool byPlayer);

    bool bInit = false;
    bool bBlockMainUITouch = false;
    Ref<ui::Panel> Panel_Root;
    Ref<engine::Camera> MainUICamera;
    Ref<Lord_Head> m_PlayerHeadTx;
    Ref<UI_MainChat> Obj_Chat;
    Ref<UI_AddResEffectCtrl> Obj_AddResEffectCtrl;
    Ref<BuffMgr> m_BuffMgr;
    Ref<ui::Table> m_RightTable;
    Ref<ui::Label> m_UTCTimeLabel;
    /// The server's minute that the clock shows.
    uint32_t m_ClockMinute = 0;
    std::array<_ButtonGroup, Max> ButtonGroup;
    TaskHandle _CMainUIbGradient;

    Ref<GalaxyUISpacePopUp> Obj_GalaxyMenu;
    Ref<UILiteModeController> Obj_Galaxy_LiteMode;
    Ref<Node> Obj_HomePos;
    Ref<ui::Label> Obj_SearchLabel;
    Ref<UIMiniMap> m_uiMiniMap;
    /// Where the view was when its outline was last drawn.
    Vec2 m_lastCoord;
    std::vector<KeepOutGeometry::Area> m_CollisionAreaList;

    // The right column and the notices
    Ref<UITriggeredBoxSet> m_TriggeredBoxSet;
    std::vector<Ref<UITriggeredBoxUnit>> m_TriggeredBoxUnitList;
    Ref<UITriggeredBoxList> m_TriggeredBoxList;
    int m_TriggeredBoxListTop = 0;  ///< The depth in use when the list was last sorted above it.
    Ref<UI_RaceMissionTip> Obj_Left_RaceMissionTip;
    Ref<UI_PVEMissionTip> Obj_Left_PVEMissionTip;
    Ref<UI_MissionDoneTip> Obj_Left_MissionDoneTip;
    /// The galaxy's troop panel, which shows and hides with the HUD.
    Ref<ui::Panel> m_TroopInfoUIRootPanel;
    Ref<ui::Label> Label_DiffMapMsgText;
    float LastCheckGP_EffectTime = 0, LastCheckTriggerTutirialEffectTime = 0, LastRefreshTimeGPTime = 0;
    Ref<Node> GP_ChgSeasonEff, TriggerTutorial_Eff;
    EarlyWarnigCamp m_EarlyWarningEffectShowing{};
    Ref<ui::Sprite> m_EarlyWarningIconEffect, m_EarlyWarningIcon;
    /// Rounds left of laying the right column out again, and of placing the offer list too.
    int m_RepositionRounds = 0, m_ListRounds = 0;
    /// The special menu: its tab is on while the menu is folded away.
    Ref<ui::Toggle> toggle_Menu;
    Ref<ui::TweenPosition> Anim_Special;
    /// Where the template puts the buff row.
    Maybe<Vec3> m_BuffRowPlace;
    Ref<SecondTapShield> m_HomeToggleShield;
    Ref<SecondTapShield> m_GalaxyToggleShield;
    /// The shield of the corner's button that shows, or showed last.
    Ref<SecondTapShield> m_ShownToggle;
    /// Until then (real seconds) a line of another channel leaves the chat strip on the channel that the player has
    /// just picked, so that the pick shows before the strip follows the chat again.
    double m_ChannelPickHeldUntil = 0;

    /// The chat's news of a line or of a channel chosen in its window, which the strip follows.
    void OnChatPushed(int channel);
};
