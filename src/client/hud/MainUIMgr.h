#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "client/fleet/troops/TroopInfoEnums.h"
#include "client/hud/galaxy/KeepOutGeometry.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
namespace engine {
class Camera;
}
namespace ui {
class Label;
class Panel;
class Table;
}  // namespace ui
class BuffMgr;
class BuildingMenu;
class BuildingNameManager;
class BuildingProgressManager;
class GalaxyUISpacePopUp;
class Lord_Head;
class UILiteModeController;
class UIMiniMap;
class UI_AddResEffect;
class UI_AddResEffectCtrl;
class UI_MainChat;
class UI_PVEMissionTip;
struct QueryUserDetailInfo;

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
        TriggeredBox1 = 19,
        TriggeredBoxSet,
        HunterInfo,
        RazeruRera,
        MonthCard,
        ShopInfo,
        Activity,
        EarlyWarning,
        SvActivity1,
        SvActivity5 = 31,
        Max,
    };

    /// One of the HUD's entries; any part may be missing.
    struct _ButtonGroup {
        Ref<Node> RootObj, ButtonObj;
        /// Its red point or count.
        Ref<Node> NumberRoot;
        Ref<ui::Label> NumberLabel;
    };

    static inline Ref<MainUIMgr> instance;

    // The player's figures

    void Init();
    void RegistCallBack();
    void SetPlayerInfo();
    void UpdatePlayerInfo() { SetPlayerInfo(); }
    void UpdateActPoint();
    /// Loads the portrait, if NeedUpdateHead says so.
    void InitHeadTexture();
    void InitBuffBar();
    /// The toasts for a shield and for war fever.
    void SetShieldUpdating(int id);
    void SetWarFever();
    /// Shows a channel's last lines on the chat strip.
    void OnChat(int channel, bool needTween);
    void ShowGP_ChangeSeasonEffect(int aTitleCode);
    void CheckVIPRP();
    void SetVIPRewardActive(bool active);
    void SetBtnNumber(ButtonNumber group, int number);
    void SetActivityRedPoint(int number) { SetBtnNumber(Activity, number); }
    void HideAllBtnNumber();
    void RefreshRedPoint();
    /// Shows the help button while other members ask for help, whatever the argument.
    void TurnHelpBtn(bool = false);
    void PlayWarningRedEff_Tutorial();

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
    void SetMainUIView(bool bShow, int scene) { SceneMainUISet(bShow ? kGalaxyFlow : scene); }
    void ShowMainUI(bool bShow, bool bGradient);
    void ShowTroopInfoQueueList(bool isShow);
    /// Blocks the two buttons that change the scene.
    void BlockMainUITouch(bool flag) { bBlockMainUITouch = flag; }
    void ShowMainChat(bool _isShow);
    void ShowHomeBtn(bool _isShow) { ObjBottomHome()->SetActive(_isShow); }
    /// A short flash over the whole screen.
    void ShowChangeEff();
    void RefreshHunterInfo();
    /// The season pass's entry.
    void RefreshRazeruRera(bool bForce);

    // The galaxy map's parts

    static constexpr int MINIMAP_POINT_SIZE = 18;

    /// Shows and turns the arrow that points to the base, or fades it out. Ignored while a window is open.
    void Galaxy_SetHomePosArrow(Vec3 direction, int distance, bool bOpen);
    /// Measures the HUD's visible parts, for keeping a marker clear of them.
    void RefreshHomePosCollisionArea();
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
    void BtnClick_Home(Ref<Node> btn);
    /// The practice map, without the overlay.
    void BtnClick_PlayerBattle(Ref<Node> btn = nullptr);
    void EnterGalaxy(int initMapID, int initMapX, int initMapY, bool isShowMainUI);
    void ShowGalaxy(Ref<engine::Scene> = nullptr);
    void ShowGalaxyWithoutMainUI(Ref<engine::Scene> = nullptr);
    void ShowHome(Ref<engine::Scene> = nullptr);
    void ShowHome2(Ref<engine::Scene> = nullptr);
    void HideMainUI(Ref<engine::Scene> = nullptr);
    void SceneFinish(Ref<engine::Scene> = nullptr);
    void TechSceneCB(Ref<engine::Scene> = nullptr);

    // Buttons. Each takes the node that was tapped, or nothing when code calls it.

    void BtnClick_BackPack(Ref<Node> btn = nullptr);
    void BtnClick_VIP(Ref<Node> btn = nullptr);
    void BtnClick_VIP_Store(Ref<Node> btn = nullptr);
    void BtnClick_HomeBuff(Ref<Node> btn = nullptr);
    void BtnClick_Menu(Ref<Node> btn = nullptr);
    void BtnClick_Guild(Ref<Node> btn = nullptr);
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
    void JoinGuild();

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
    void SetUpTroopPanel(Ref<engine::Scene> scene);
    void BindPlayerBlock();
    void BindResourceBar();
    void BindEntries();
    void BindEntry(ButtonNumber number, std::string_view path, TextId caption = 0);
    void BindGalaxyParts();
    void InitBtn();
    static void OnRespStellarQueryInfo();

    void HideEveryGroup();
    void ShowGroups(std::initializer_list<std::string_view> paths);
    void ShowEntries(std::initializer_list<ButtonNumber> numbers);
    void ShowSharedGroups();
    Task MainUIbGradient(bool bShow);
    void MainUIbGradientFinished(bool bShow);

    /// Tells the player, and changes nothing, when the scene is missing.
    static bool Open(int scene, Backdrop backdrop, SceneAction loaded = nullptr, int param = 0);
    /// Freezes the main scene's picture for a window that is about to open; false when that window is missing.
    static bool FreezeFor(int scene);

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
};
