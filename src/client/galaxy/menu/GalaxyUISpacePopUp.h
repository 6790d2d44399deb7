#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/PlayerSet.h"
#include "client/hud/TroopInfoEnums.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/DateTime.h"
#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Panel;
class ProgressBar;
class Slider;
class Sprite;
class Table;
class Picture;
class PlayTween;
}  // namespace ui

class GalaxyMarchController;
struct ReinforceInfo;
class GalaxyUITroopMenuBtnInfo;
class Lord_Head;
class TimeManager;
class UIItemIcon;
class UniversalButton;

/// The menu that a tap on the galaxy map opens over an object, a fleet or a building being placed. A page fills the
/// selection and a march order, picks one of the five layouts and a list of buttons; the buttons turn the choice
/// into an order. There is one menu, on the HUD; `Instance` is the first that started up.
///
/// A page calls `SetType`, `AddShowBtn` and then `RefreshPopUp`: `RefreshPopUp` binds the buttons of the layout
/// that `SetType` chose. On a map other than the player's own, `AddShowBtn` gives no buttons and says why.
class GalaxyUISpacePopUp : public engine::Component {
public:
    enum GalaxyPopUpBtnType {
        ObjInfo,
        TriggerObjInfo,
        PlayerInfo,
        GuildInfo,
        FunctionInfo,
        Attack,
        Rally,
        Scout,
        Return,
        SpeedUp,
        Dismiss,
        Freight,
        Reinforce,
        Collect,
        Teleport,
        Enter,
        EnterSecurityCenter,
        EnterDefCenter,
        Invite,
        PutSatellite,
        RetrieveSatellite,
        GainSatellite,
        SOSHelp,
        SOSInterception,
        MoveGuildShip,
        AttackGuildShip,
        GuildShipPickItem,
        AttackWonder,
        DefendWonder,
        ChangeServer,
        AttackUniverse,
        ScoutUniverse,
        BuildSpaceBase,
        EnterAdventure,
        EnterRace,
        NoEnterRace,
        AttackPlayer,
        Watchwar,
        WatchMonsterWar,
        AttackPirate,
        FixedPointTeleport,
        Investigation,
        CreateBuilding,
        GuildResourceCollect,
        MiningCore,
    };
    /// The digit after "Type" is the layout.
    enum GalaxyPopupType {
        Type1_1,
        Type1_2,
        Type1_3,
        Type1_4,
        Type1_5,
        Type1_6,
        Type1_7,
        Type1_8,
        Type1_9,
        Type1_10,
        Type1_11,
        Type1_12,
        Type2_1,
        Type2_2,
        Type2_3,
        Type2_4,
        Type2_5,
        Type2_6,
        Type3_1,
        Type3_2,
        Type3_3,
        Type4,
        Type5,
    };
    using BtnList = std::vector<GalaxyPopUpBtnType>;

    /// One button of the info panel's bottom row.
    struct GalaxyPopupBtn {
        Ref<Node> btn;
        Ref<ui::Label> titleBtn;
        Ref<Node> objCommonIcon;
        Ref<Node> objMonsterIcon;
        Ref<ui::Sprite> spriteCommonIcon;
        Ref<ui::Sprite> spriteMonsterIcon;
        Ref<ui::Label> textMonsterCost;
        Ref<ui::PlayTween> btntween;
        Action<> func;
    };
    /// A check that writes the text id of its refusal into its argument, 0 when allowed.
    using ActionRef = Action<int&>;
    /// What runs once the war-fever question has been answered yes.
    using WarFeverDelegate = Action<Ref<Node>>;

    static constexpr TextId STR_ID_DIFF_MAP_CANT_USE_BTN{202010021};

    static Ref<GalaxyUISpacePopUp> Instance() { return m_instance; }

    // Opening, layouts and buttons.

    /// Resets the info panel for a new page; the HUD calls it each time it opens the menu.
    void setUP();
    /// Restarts the menu's own tweens and hides the battle line.
    void Show();
    void SetType(int newType);
    /// The list to show, which is `tempShowPopType` itself; empty on another map.
    BtnList& AddShowBtn(const BtnList* addArray);
    BtnList& AddShowBtn(const BtnList& addArray) { return AddShowBtn(&addArray); }
    void RefreshPopUp(const BtnList* listType);
    void RefreshPopUp(const BtnList& listType) { RefreshPopUp(&listType); }
    void ShowDifferentMapMsg(bool isDifferent);
    bool CheckInBookmark(const UserMapInfo& map) const;
    /// The follow step: the followed fleet's position becomes the selection.
    void UpdateInfo();
    /// The countdown step.
    void UpdateTime();
    /// Handlers run at the end of the menu's disabling.
    Event<> OnDisableEvent;
    static void OnRecvQueryGuildInfo(int guildID);

    // Pages of bases, placement, teleports and monsters.

    /// The construct action for the guild building under the key.
    void ClickConstruct(int64_t key);
    void ShowPlayer(int mapID, const MapPlayerData& playerData);
    void ShowCreateGuildBuilding(int objectType, Ref<Node> editModeBuilding);
    void ShowFixedPointTeleport(Ref<Node> editModeBuilding, int resultCode, ActionRef conditionAction,
                                Action<> clickAction, int teleItemID, bool bUseCredit);
    void ShowTerritoryTeleport(Ref<Node> editModeBuilding, int resultCode, ActionRef conditionAction,
                               Action<> clickAction, int teleItemID, bool bUseCredit);
    void SetTeleportVariable(Ref<Node> editModeBuilding, ActionRef conditionAction, Action<> clickAction);
    int SetTeleportItemInfo(int teleItemID, const Ref<Node>& iconObj, const Ref<ui::Label>& titleObj,
                            const Ref<ui::Label>& labelDesciption, const Ref<ui::Label>& labelCount);
    void SetTeleportButton(int resultCode, bool bUseCredit, int itemCnt);
    void ShowMonster(int mapID, const MapObjectData& monsterData, const std::string& resName, const PlayerSet& player);
    void SetHeadUserID(const QueryLordDetailInfo& info);
    /// Whether an attack or rally needs asking first, and with which text (0: no question).
    static TextId WarFeverQuestion();
    /// Asks the war-fever question when the rules want it, then runs `go`.
    static void ConfirmWarFeverThen(Action<> go);
    /// Hands the menu's march order to the troop panel.
    static void OpenTroopPanel(TroopInfoEnums::TroopListEvent listEvent);

    // Answers of the core to the pages and buttons.

    static void OnOpenAttackTroopInfoSceneAfterCheckTerrory(int result);
    static void OnOpenRallyTroopInfoSceneAfterCheckTerrory(int result);
    static void OnStarObjectCheckTerrory(int result);
    static void OnRespQueryLoadDetail();
    static void OnRespQueryScoutDetail();
    static void MakeScoutTroopCallBack(int troopID, int result);
    static void BuyMoveItemCallback(int result, int itemID, int amount);

    // Pages of resources, universe objects, pirate bases, cores and empty space.

    void ShowRes(int mapID, const MapObjectData& rssData, const std::string& resName, const PlayerSet& player);
    void RefreshPopObjData();
    void RefreshPopObjPlayerRes(const QueryUserDetailInfo& data);
    /// Blanks the player's figures.
    void RefreshPopObjPlayerRes();
    void RefreshPopObjPlayer(int64_t playerID, const std::string& playerName);
    void ShowUniverse(int mapID, const MapObjectData& universeData, const std::string& resName);
    void CallRefreshUniverseInfo(int64_t key);
    void ShowPirateBuilding(int mapID, const MapObjectData& data, const std::string& mapObjName);
    void ShowCoreObj(int mapID, const MapObjectData& data, const std::string& mapObjName);
    /// An alien outpost: the way into its stage's adventure or, for a settlement, into the race that follows it.
    void ShowPvePoint(int mapID, const MapObjectData& data, const std::string& mapObjName);
    void CheckIsInFirstTutorial();
    void ShowSpace(const UserMapInfo& coord, Vec3 showPos = {});
    void RefreshStellarInfo();
    void SetObjPos(Vec3 worldPos);
    static void SwitchIconStatus(const std::vector<Ref<Node>>& icons, int state);

    // Pages of guild buildings.

    void ShowGuildBuilding(int mapID, const MapObjectData& data);
    void ShowGuildResourcePlanet(int mapID, const MapObjectData& data);
    void ShowGuildResourceStar(int mapID, const MapObjectData& data);

    // Buttons and their orders.

    void SetBtn(GalaxyPopupBtn& btn, GalaxyPopUpBtnType type);
    void SetNewBtn(const Ref<UniversalButton>& btn, GalaxyPopUpBtnType type);
    void CloseNewUIAll();
    void SetMarkIcon(const Ref<Node>& go);
    void CaculateSize(Vec2 pos, float width, float height);
    void OnClickBG();
    void OnClickBookmark();
    void OnClickSharePos();
    void OnClick_LordInfo();
    void OnClickInfo();
    void OnClickOwnerInfo();
    void OnClickGuildDetail();
    void OnClickReinforce();
    void OnClickFixedPointTeleport();
    void OnClickBuyItemAndTeleport();
    void OnClickCreateGuildBuilding();
    void OnClickItemIconShowHint(const ItemData& item, const Ref<UIItemIcon>& icon);
    void OnUIPress(Ref<Node> pressed);
    void OnUITouchUp();
    void OnRecvGuildInviteInfo_(const std::vector<int64_t>& playerIDs);
    /// The pages of a moving pirate fleet and of an event monster; the menu then follows the fleet.
    void ShowAttackPirate(Ref<GalaxyMarchController> marchCtrl);
    void ShowAttackUSEMonster(Ref<GalaxyMarchController> marchCtrl);
    void GO_ScoutOtherTroop();
    int CalCostValue(int objType, int levelDifference);
    void CheckScoutNotAllowedBuff(int resType, int cost);

    /// The sides beside an object on which the menu can sit, tried in this order.
    enum HintPivot { BOTTOM, TOP, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT, MAX };
    static constexpr int kHintPivotMax = MAX;
    /// Where a menu of size `menu` sits beside the object at `pos` on a screen of size `screen`, all centred on the
    /// screen's middle; none when the point is off the screen or no side fits.
    static Maybe<Vec2> PlaceBeside(Vec2 pos, float width, float height, Vec2 screen, Vec2 menu);
    /// Hides the menu and lets the camera go.
    void CloseMenu();
    /// The back key: beside a ghost that is placed, it gives the placement up, which brings the HUD back; elsewhere it
    /// closes the menu.
    void OnBackKey();

    // Attack-type orders; `go` is the pressed button, handed on to the continuation.

    void OnClickAttack(Ref<Node> go);
    void AttackDelegate(Ref<Node> go);
    void OnClickHunt();
    void OnClickAttackPlayer(Ref<Node> go);
    void ClickAttackPlayerDelegate(Ref<Node> go);
    void OnClickAttackPirate();
    void OnClickRally(Ref<Node> go);
    void RALLYDelegate(Ref<Node> go);
    void OnClickCollect();
    void OnClickMiningCore();
    void OnClickReturnBase();
    /// Plays the click, closes the menu and runs `_act(go)` once the war-fever question, if any, is answered yes.
    void ConfirmWarFever(WarFeverDelegate _act, Ref<Node> go);
    /// Whether the star object at `SelCoord` may be acted on now; says why not.
    bool StellarCheckAction();
    bool HeadingTo_STAR_CICLE(TroopInfoEnums::TroopListEvent troopEvent);

    // Scouting, paid in helium.

    void OnClickScout();
    void OnClickScoutUniverse();
    void OnClickInvestigation();
    void ProcClickScout();
    /// Scouts a moving troop, whose owner the core describes first.
    void CallSpacePopUpScout(const FreeGoInfo& selectFreeGoInfo);
    void ScoutResourceLack(int costType, int costValue, TextId strID);
    bool CheckAllowScout();
    bool MakeScoutTroop();
    /// Sends the player's own scout troop, chosen in the troop panel.
    void GO_Scout(int troopID);
    /// The warning shown with the scouting cost; 0 for none.
    static TextId ScoutWarning(bool hasWarFever, bool hasShieldBuff, bool atWarFeverLevel);

    // The other commands.

    void OnClickObjInfo();
    void OnClickTriggerObjInfo();
    void OnClickPlayerInfo();
    void OnClickGuildInfo();
    void OnClickFunctionInfo();
    void OnClickSpeedUp();
    void OnClickDismiss();
    void OnClickComingSoon();
    void OnClickComingSoon(Ref<Node>) { OnClickComingSoon(); }
    void OnClickEnterSpace();
    void OnClickEnterSecurityCenter();
    void OnClickEnterDefCenter();
    void OnClickInvite();
    void OnClickBuildSpaceBase();
    void OnClickEnterAdventure();
    void OnClickEnterRace();
    void OnClickNoEnterRace();
    void OnClickWatchWar();
    void OnClickWatchMonsterWar();
    /// Loads the map info window when it is not open, then opens the page of the selected object.
    void LoadInfoUI();
    void CheckAndOpenInfoPage();
    /// Read by the troop panel for the scout cost, and by the troop scene when it is left.
    Maybe<ObjectData> GetSelObjTableData_() const;
    Maybe<MapPlayerData> GetSelPlayerMapData_() const;
    static bool IsCanActivateRss(int type);
    static bool IsActivatingRss(int type);

    // Roaming targets.

    void SetUSEMonsterSurvivalTime();
    /// The row that a pirate of the opening tutorial's scripted fight stands for: the march's own, which is one of
    /// the tutorial's rows, or else the one of the step that the tutorial has reached.
    static Maybe<ObjectData> GetTutorialOData(const MarchObjectData& march);
    /// "hh:mm:ss" until the end, the hours within the day; "00:00:00" and `ended` once it has passed.
    static std::string SurvivalText(int64_t nowSeconds, uint32_t endSeconds, bool& ended);

    // Support orders.

    void OnClickConstruct();
    void OnClickGuildResCollect();
    void OnCloseReinforceInfoScene();
    void OnShowReinforceInfoScene(Shared<ReinforceInfo> reinforceInfo);
    void OnShowReinforceInfoSceneForConstruct(Shared<ReinforceInfo> reinforceInfo);
    void OnShowReinforceInfoSceneForGuildResCollect(Shared<ReinforceInfo> reinforceInfo);
    void OnClickfreight();
    /// The first guild building reported after a creation ends the wait; only the player's own goes on to be built.
    void OnClickCreateGuildBuilding_CallBack(int64_t key, int64_t playerID);

    // The button lists, one for each situation. "SameServer": the selection lies on the map of the player's base.

    const BtnList PopUpType_SameServer_EmptySpace{Teleport};
    const BtnList PopUpType_SameServer_EmptySpace_GuildManage{Teleport};
    const BtnList PopUpType_DiffServer_EmptySpace{ChangeServer};
    const BtnList PopUpType_SameServer_MePlayer{Enter};
    const BtnList PopUpType_SameServer_MePlayerOnFire{Enter, EnterSecurityCenter, EnterDefCenter, Watchwar};
    const BtnList PopUpType_SameServer_AllyPlayer{Freight, Reinforce};
    const BtnList PopUpType_SameServer_AllyPlayerOnFire{PlayerInfo, Freight, Reinforce, Watchwar};
    const BtnList PopUpType_SameServer_EnemyPlayer{Scout, Rally, AttackPlayer};
    const BtnList PopUpType_SameServer_EnemyPlayerOnFire{Scout, AttackPlayer, Rally, Watchwar};
    const BtnList PopUpType_SameServer_NoGuildPlayer{Scout, Rally, AttackPlayer};
    const BtnList PopUpType_SameServer_NoGuildPlayerOnFire{Scout, AttackPlayer, Rally, Watchwar};
    const BtnList PopUpType_DiffServer_AllyPlayer{PlayerInfo};
    const BtnList PopUpType_DiffServer_EnemyPlayer{PlayerInfo};
    const BtnList PopUpType_DiffServer_NoGuildPlayer{PlayerInfo};
    const BtnList PopUpType_SameServer_MeOwnRss{Return};
    const BtnList PopUpType_SameServer_AllyOwnRss{ObjInfo, PlayerInfo};
    const BtnList PopUpType_SameServer_EnemyOwnRss{Investigation, Attack};
    const BtnList PopUpType_SameServer_CanCollectRss{Collect};
    const BtnList PopUpType_SameServer_CanCollectGuildRss{GuildResourceCollect};
    const BtnList PopUpType_SameServer_AllyTrigger_MeOwnRss{TriggerObjInfo, Return};
    const BtnList PopUpType_SameServer_AllyTrigger_AllyOwnRss{TriggerObjInfo, PlayerInfo};
    const BtnList PopUpType_SameServer_EnemyTrigger_EnemyOwnRss{TriggerObjInfo, PlayerInfo, Attack};
    const BtnList PopUpType_SameServer_AllyTrigger_CanCollectRss{TriggerObjInfo, GuildInfo, Collect};
    const BtnList PopUpType_SameServer_EnemyTrigger_CanCollectRss{TriggerObjInfo, GuildInfo, Collect};
    const BtnList PopUpType_SameServer_NotTriggerRss{TriggerObjInfo};
    const BtnList PopUpType_DiffServer_AllyOwnRss{ObjInfo, PlayerInfo};
    const BtnList PopUpType_DiffServer_EnemyOwnRss{ObjInfo, PlayerInfo};
    const BtnList PopUpType_DiffServer_CanCollectRss{ObjInfo};
    const BtnList PopUpType_DiffServer_AllyTrigger_AllyOwnRss{TriggerObjInfo, PlayerInfo};
    const BtnList PopUpType_DiffServer_EnemyTrigger_EnemyOwnRss{TriggerObjInfo, PlayerInfo};
    const BtnList PopUpType_DiffServer_AllyTrigger_CanCollectRss{TriggerObjInfo, GuildInfo};
    const BtnList PopUpType_DiffServer_EnemyTrigger_CanCollectRss{TriggerObjInfo, GuildInfo};
    const BtnList PopUpType_DiffServer_NotTriggerRss{TriggerObjInfo};
    const BtnList PopUpType_SameServer_Monster{ObjInfo, Attack};
    const BtnList PopUpType_DiffServer_Monster{ObjInfo};
    const BtnList PopUpType_AttackPirate{AttackPirate};
    const BtnList PopUpType_SameServer_PirateBase{Rally};
    const BtnList PopUpType_DiffServer_PirateBase{};
    const BtnList PopUpType_SameServer_AllyOwnSatellite_Manage{Reinforce};
    const BtnList PopUpType_SameServer_AllyOwnSatellite_Create{CreateBuilding};
    const BtnList PopUpType_SameServer_EnemyOwnSatellite{Scout, Rally, Attack};
    const BtnList PopUpType_SameServer_AllyOwnBase_Manage{Reinforce};
    const BtnList PopUpType_SameServer_AllyOwnBase_Create{CreateBuilding};
    const BtnList PopUpType_SameServer_EnemyOwnBase{Scout, Rally, Attack};
    const BtnList PopUpType_SameServer_FixedPointTeleport{FixedPointTeleport};
    const BtnList PopUpType_AttackUSEMonster{AttackPirate, Rally};
    const BtnList PopUpType_SameServer_Core{MiningCore};
    const BtnList PopUpType_DiffServer_Core{};
    const BtnList PopUpType_SameServer_PveAdventure{EnterAdventure};
    const BtnList PopUpType_SameServer_PveRace{EnterRace};
    const BtnList PopUpType_SameServer_PveRaceLocked{NoEnterRace};
    /// The buttons shown now.
    BtnList tempShowPopType;

    // The selection.

    UserMapInfo SelCoord;
    Maybe<MapPlayerData> SelPlayerMapData;
    Maybe<MapObjectData> SelObjMapData;
    Maybe<ObjectData> SelObjTableData;
    Maybe<PlayerSet> currPlayer;
    std::string currTargetName;
    int64_t m_currOwnerID = 0;
    int64_t invitePlayerID_ = 0;
    FreeGoInfo m_SelectObjFreeGoInfo;
    TroopInfoEnums::TroopListEvent selectTroopListEvent = TroopInfoEnums::TroopListEvent::NULL_;

    // How the player stands to the selection.

    bool isSelfGuildExist = false;
    bool isSameGuild = false;
    bool isSelfPlayerID = false;
    bool isSameGalaxy = false;
    bool isSelfJob = false;
    /// Whether `Type2_1` shows its bookmark button.
    bool m_Type2_1 = false;

    int m_CurrentPopupType = Type1_1;
    /// Set when `SetType` changes the type, until the resource page has seen it.
    bool m_bTypeChanged = false;
    Ref<ui::Sprite> m_CurrentBG;

    // Following a fleet, and counting down.

    Ref<GalaxyUITroopMenuBtnInfo> m_FollowTMInfo;
    Ref<GalaxyMarchController> m_GalaxyMarchCtrl;
    bool m_RefreshTime = false;
    /// The countdown's end, on the server's clock.
    engine::DateTime m_LeftTime;
    bool m_IsShowUSEMonster = false;
    /// The menu is that of a roaming fleet, whose place its location line follows.
    bool m_FollowsMarch = false;
    uint32_t m_USEMonsterSurvivalTime = 0;
    int m_barTimer = 0;
    uint32_t NextStateStartTime_ = 0;
    Ref<ui::Label> LabelState_;
    Ref<ui::Label> LabelNextStartTime_;
    Ref<TimeManager> m_TimeManager;

    // Placement and teleports.

    Ref<Node> m_DragableObj;
    int m_DragableObjID = 0;
    bool m_BtnEnable = false;
    bool m_bIsMoneyEnough = false;
    int m_ErrorCode = 0;
    ActionRef m_CheckConditionAction;
    Action<> m_BtnClickAction;
    /// The guild base chosen on the territory teleport page; it outlives the menu's closing.
    static inline int m_SelectedIndex = 0;
    /// Why the guild depository was asked for: 0 to set up the guild-credit fire button, 1 because it was pressed.
    int m_QsuaryResourceType = 0;

    /// Set by the security-centre and defence-centre buttons, so that each opens its window once per opening.
    bool isOpen = false;
    Ref<Node> PressDownObj;

    // Widgets of the info panel.

    Ref<Node> objBuildingInfo;
    Ref<ui::Picture> IllusBG;
    Ref<ui::Table> infoTable;
    Ref<ui::Label> textName, textLV, textType, textPos;
    static inline Ref<ui::Sprite> VipSprite;
    Ref<Node> btnBookmark, btnSharePos, closeBtn;
    Ref<ui::Sprite> battleInfoSprite_, spriteType, spriteEnemy;
    Ref<ui::Label> battleInfoLabel_, battleInfoLabelOutLine_, battleInfoLabelWin_;
    Ref<Node> battleInfoObj_;
    Ref<Node> objHotFriend, objCcupy, objTime, objRssValue, objPower, objInfo, objEnergy, objONFire, objSmoke;
    Ref<ui::ProgressBar> objProgress;
    Ref<ui::Label> textCcupy, textRssValue, textPower, objInfo_KillNumText, objInfo_CombatPowerText;
    Ref<ui::Label> objEnergy_one, objEnergy_two, objEnergy_three, objONFire_NameText, objSmoke_NameText;
    Ref<ui::Sprite> objONFire_Sp1, objONFire_Sp2, objONFire_Sp3;
    Ref<Node> PVE_Nationality, PVE_AdventurousPoint;
    Ref<ui::Label> PVE_Nationality_Label1Text, PVE_Nationality_Label2Text;
    Ref<ui::Sprite> PVE_Nationality_Sprite;
    Ref<ui::Label> PVE_AdventurousPoint_NameText, PVE_AdventurousPoint_NumberText, PVE_AdventurousPoint_MaxNumberText;
    Ref<Node> Monster_objTime, Monster_objValue, Monster_objActivePower;
    Ref<ui::Label> Monster_textValue, Monster_textActivePowerValue, Monster_textActivePowerMaxValue;
    Ref<ui::ProgressBar> Monster_objProgress;
    Ref<ui::Label> Stellar_textRoundTime;
    std::vector<Ref<Node>> listMonster, listPlayerRes, listStellar, listPVE;
    std::vector<Ref<ui::Label>> objEnergy_textList;
    std::vector<Ref<ui::Sprite>> objONFire_spriteList;
    std::vector<GalaxyPopupBtn> listObjBtn;

    // Layout 1.

    Ref<Node> m_Type1Obj;
    Ref<ui::Sprite> m_Type1BG;
    Ref<Node> m_Type1Frame01Obj, m_Type1Frame01Info01Obj, m_Type1Frame01Info02Obj, m_Type1Frame01Info03Obj;
    Ref<Node> m_Type1Frame01ObjObj;
    Ref<ui::Sprite> m_Type1Frame01ObjSpriteObj;
    Ref<ui::Label> m_Type1Frame1SubTitleLabel1, m_Type1Frame1SubInfoLabel, m_Type1Frame1SubTitleLabel2;
    Ref<ui::Label> m_Type1Frame1Info2Buf1Label, m_Type1Frame1Info2Buf2Label;
    Ref<Node> m_Type1Frame1DetailBtn;
    Ref<Node> m_Type1MutiLineBtn, m_Type1MutiLineBtn2, m_Type1MutiLineBtn3;
    Ref<Node> m_Type1Frame02Obj, m_Type1Frame02Info01Obj, m_Type1Frame02Info02Obj, m_Type1Frame02Info03Obj;
    Ref<Node> m_Type1Frame02Info04Obj, m_Type1Frame02Info05Obj, m_Type1Frame02ObjObj, m_Type1Frame02ObjState;
    std::vector<Ref<Node>> m_Type1Frame02StatusAry;
    Ref<ui::Label> m_Type1Frame02StatusLabelObj;
    Ref<ui::Sprite> m_Type1ResSpriteObj;
    Ref<Node> headParent;
    Ref<Lord_Head> m_Type1PlayerPicObj;
    Ref<Node> m_Type1Frame02ObjProgress, m_Type1Frame02ObjItem;
    Ref<ui::Label> m_Type1Frame2Info1SubLabel1, m_Type1Frame2Info1SubLabel2, m_Type1Frame2Info1SubLabel3;
    Ref<ui::Label> m_Type1Frame2Info1AmoLabel1, m_Type1Frame2Info1AmoLabel2, m_Type1Frame2Info1AmoLabel3;
    Ref<Node> m_Type1Btn1Obj, m_Type1Btn2Obj, m_Type1Btn3Obj;
    Ref<ui::Grid> m_Type1BtnGridObj;
    Ref<Node> m_Type1BtnMarkObj, m_Type1BtnShareObj, m_Type1BtnRemoveObj, m_Type1BtnInfoObj;
    Ref<ui::Label> m_Type1TitleLabelObj, m_Type1LocationLabelObj;

    // Layout 2.

    Ref<Node> m_Type2Obj;
    Ref<ui::Sprite> m_Type2BG;
    Ref<Node> m_Type2Frame01Obj, m_Type2Frame01Info01Obj, m_Type2Frame01Info02Obj, m_Type2Frame01ObjObj;
    Ref<ui::Sprite> m_Type2Frame01ObjSpriteObj;
    Ref<ui::Grid> m_Type2Frame01ObjGridObj;
    Ref<ui::Label> m_Type2Frame1Info02SubTitleLabel1, m_Type2Frame1Info02TypeLabel, m_Type2Frame01InfoLabelObj;
    Ref<ui::Label> m_Type2Frame01InfoTitleLabelObj, m_Type2Frame01HintLabelObj;
    Ref<Node> m_Type2BuffObj;
    std::vector<Ref<Node>> m_Type2Frame01StatusAry;
    /// The countdown.
    Ref<ui::Label> m_Type2Frame01StatusLabelObj;
    Ref<Node> m_Type2Frame02Obj, m_Type2Frame02Info01Obj, m_Type2Frame02Info02Obj, m_Type2Frame02Info03Obj;
    Ref<Node> m_Type2Btn1Obj, m_Type2Btn2Obj, m_Type2Btn3Obj;
    Ref<ui::Grid> m_Type2BtnGridObj;
    Ref<Node> m_Type2BtnMarkObj, m_Type2BtnShareObj, m_Type2BtnInfoObj;
    Ref<ui::Label> m_Type2TitleLabelObj, m_Type2LocationLabelObj;
    std::vector<Ref<UIItemIcon>> m_Type2Frame01ObjTableObjAry;

    // Layouts 3, 4 and 5.

    Ref<Node> m_Type3Obj;
    Ref<ui::Sprite> m_Type3BG;
    Ref<Node> m_Type3Info01Obj, m_Type3Info02Obj, m_Type3Info03Obj, m_Type3ObjObj;
    Ref<Node> m_Type3BtnMarkObj, m_Type3BtnShareObj, m_Type3BtnInfoObj;
    Ref<ui::Label> m_Type3TitleLabelObj, m_Type3LocationLabelObj;
    Ref<Node> m_Type4Obj;
    Ref<ui::Sprite> m_Type4BG;
    Ref<Node> m_Type4BtnObj;
    Ref<ui::Label> m_Type4Label, m_Type4RequireLabel;
    Ref<ui::Label> m_Type4Res1Label, m_Type4Res2Label, m_Type4Res3Label, m_Type4Res4Label, m_Type4Res5Label;
    Ref<Node> m_BGImgObj;
    Ref<Node> m_Type5Obj;
    Ref<ui::Sprite> m_Type5BG;
    Ref<Node> m_Type5Info01Obj, m_Type5ObjObj;
    Ref<ui::Sprite> m_Type5ResSpriteObj;
    Ref<Node> m_Type5BtnMarkObj, m_Type5BtnShareObj, m_Type5BtnInfoObj;
    Ref<ui::Label> m_Type5TitleLabelObj, m_Type5LocationLabelObj;

    std::vector<Ref<UniversalButton>> m_Type1ListObjBtns, m_Type2ListObjBtns, m_Type4ListObjBtns;
    /// The universal buttons of the layout shown.
    std::vector<Ref<UniversalButton>> m_NewListObjBtns;

private:
    /// Selects a pirate base or core for the second layout: its record, row, picture, title and rewards heading.
    void SelectStellarTarget(int mapID, const MapObjectData& data, const std::string& mapObjName);
    static inline Ref<GalaxyUISpacePopUp> m_instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // Start-up.
    /// Finds the parts and binds the clicks, once.
    void FindParts();
    bool m_PartsFound = false;
    void FindInfoPanel();
    void FindBottomButtons();
    void FindLayouts();
    void BindClicks();
    void ShowFrame(int type);

    // The pages' shared steps.
    bool ComputeSameGalaxy() const;
    void SetPositionLine();
    void HideLevel();
    void SetStellarLook();
    void SetIllustration(const Maybe<ObjectData>& row);
    void ShowDropList(int dropGroup);
    /// The drop list of a level's row, or none, under its heading; a row without drops leaves the heading out too.
    void ShowLevelRewards(const Maybe<ObjectData>& row);
    bool FillBuffLines(const std::vector<Ref<ui::Label>>& lines);

    // Resource fields.
    void _UpdatePlayer(int64_t playerID, const std::string& playerName);
    void _UpdatePerSec();
    void _UpdateBtnAndType(const MapObjectData& data);
    void _UpdateText();
    void QueryOccupant(int64_t occupantID);

    // Universe objects.
    void RepeatToGetUniverseInfo();
    void SetUniverse_Regular(const Maybe<StellarInfo>& info);
    bool SetUniverse_NoneBeenOccupied();
    void UpdateUniverseState();
    void SetStateObj(const StellarInfo& info, const Ref<Node>& row);
    bool SetQuasarState(const StellarInfo& info, const Ref<Node>& row);
    bool SetDoorState(const StellarInfo& info, const Ref<Node>& row);
    void UpdateNextStateStartTime();
    void WriteStateCountdown();

    // Buttons.
    /// A press waits this many frames at most for its button's fade before it runs.
    static constexpr int kMaxTweenWaits = 90;
    bool IsShowingHunt() const;
    int HuntCost() const;
    bool IsAdventureLocked() const;
    Action<> HandlerOf(GalaxyPopUpBtnType type, Ref<Node> btn);
    Task WaitTweenFinish(GalaxyPopupBtn PopupBtn);

    // Orders.
    void CheckTerritory(bool rally);
    void AimFreshOrder(int objectType, FreeGoState state);
    bool IsSelectedBaseShielded() const;
    void OnScoutConfirmed(int costType, int costValue);
    void AimAtMarch(const Ref<GalaxyMarchController>& galaxyMC);
    /// Takes the followed fleet's present cell into the location line, once it has moved on.
    void FollowMarchLocation();
    enum class SupportKind { Reinforce, Construct, GuildResCollect };
    void StartReinforcement(SupportKind kind);

    // Guild buildings.
    void BeginGuildPage(int mapID, const MapObjectData& data);
    /// False when the layout has no lines for a guild building.
    bool ClearGuildLines();
    void OpenBuildingGuild();
    void FillGuildLines(const Ref<Node>& frame);
    void OnGuildBuildingData();
    void OnGuildPlanetData();
    void OnGuildStarData();
    void ShowGuildBuilding_RepeatPerSec();
    void ShowGuildBuilding_SetBtn(bool bOnFired);
    void ShowGuildBuilding_SetBtn_InFire();
    void ShowGuildResourcePlanet_RepeatPerSec();
    void ShowGuildResourcePlanet_SetBtn();
    void QueryGuildResource();
    bool RefreshGuildOutFire();
    void OnClickGuildOutFire();
    void GuildResCompleteEvent_Callback();
};
