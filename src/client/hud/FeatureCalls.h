#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "client/core_bridge/records/QuestContentData.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/hud/TroopInfoEnums.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class BuffMgr;
class BuildingMenu;
class BuildingNameManager;
class BuildingProgressManager;
class GalaxyUISpacePopUp;
class MainUIMgr;
class UITriggeredBoxList;
class UITriggeredBoxSet;
class UITriggeredBoxUnit;
enum class EarlyWarnigCamp;
struct FreeGoInfo;
struct GuildInfo;
struct MapObjectData;
struct QueryUserDetailInfo;
struct TriggeredBoxInfo;

/// What the HUD asks of the features above it: the map and the base under it, the windows its buttons open, the
/// managers whose figures it shows, and the features' parts that sit on its template. Each feature fills its own from
/// its folder as the library loads (docs/architecture.md, "Hooks"); unset, a call does nothing and answers nothing.
struct FeatureCalls {
    // The galaxy map, while it is up; whether it is up is FlowMgr's galaxyUp

    /// The cell in view; none while the map is down or, after a lost connection, until it knows again.
    Upcall<Maybe<UserMapInfo>()> galaxyView;
    /// The cell of the player's base on the map.
    Upcall<Maybe<UserMapInfo>()> galaxyPlayerPos;
    Upcall<void(UserMapInfo cell, bool forceZoom2)> changeGalaxyView;
    /// Opens the menu of the map's object at that cell, as a tap on it does, once the map has made it; says so when
    /// nothing comes there.
    Upcall<void(UserMapInfo cell)> showGalaxyObjectMenu;
    Upcall<Ref<engine::Camera>()> galaxyCamera;
    Upcall<Vec2(int mapId, Vec2 ground)> galaxyPosToCoord;
    Upcall<Vec3(int mapId, float x, float y)> galaxyCoordToPos;
    /// Whether the player's base is under a shield.
    Upcall<bool()> galaxyShielded;
    Upcall<void(bool show)> galaxyResourceSearch;
    Upcall<void()> galaxyViewHome;
    Upcall<void()> galaxyPlaceSearch;
    Upcall<void()> galaxyBookmarks;
    /// The race's target on the map, at a place it chooses.
    Upcall<Ref<Node>(int& x, int& y)> generateRaceTarget;
    /// The testers' switch of the cells' outlines: whether they were shown, or none off the map.
    Upcall<Maybe<bool>()> toggleGalaxyBarrier;
    /// An object of the map that goes back to its pool: its lines and its unit let go of what they held.
    Upcall<void(Ref<Node> object)> returnToPool;

    // Where the map opens, set before it loads

    Upcall<void(int mapId, int x, int y)> galaxyOpensAt;
    Upcall<void(int64_t marchId)> galaxyOpensOnMarch;
    Upcall<void(FreeGoState state)> galaxyOpensForState;
    Upcall<void(bool showTroopInfo)> galaxyOpensTroopInfo;
    /// The window that opens once the map is up.
    Upcall<void(int scene)> galaxyOpensWindow;
    Upcall<void(Shared<FreeGoInfo> order)> galaxyOpensForOrder;
    Upcall<void(const MapObjectData& object)> galaxyOpensOnObject;
    Upcall<void(const MapPlayerData& player)> galaxyOpensOnPlayer;

    // The menu of a tap on the map, which sits on the HUD's template

    /// Its component on that node, added where it is missing.
    Upcall<Ref<GalaxyUISpacePopUp>(Ref<Node> node)> spaceMenuOn;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu)> refreshSpaceMenu;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu, const QueryUserDetailInfo& data)> spaceMenuPlayerResources;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu, int64_t playerId, const std::string& playerName)> spaceMenuPlayer;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu)> spaceMenuTutorialCheck;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu)> setUpSpaceMenu;
    Upcall<void(Ref<GalaxyUISpacePopUp> menu)> spaceMenuStellarInfo;

    // The universe browser and the star map

    Upcall<void(Ref<engine::Scene> scene)> universeLoaded;
    Upcall<void()> openStarMap;

    // The home base, while it is up

    Upcall<void(bool show)> showHomeCamera;
    Upcall<void()> lightHome;
    Upcall<void()> clearHomeSelection;
    /// A tap on a bubble over a building.
    Upcall<void(Ref<Node> bubble)> bubbleTapped;
    /// The building parts on the HUD's template: the menu of a building, its progress bars and its names.
    Upcall<Ref<BuildingMenu>(Ref<Node> node)> buildingMenuOf;
    Upcall<Ref<BuildingProgressManager>(Ref<Node> node)> buildingProgressOf;
    Upcall<Ref<BuildingNameManager>(Ref<Node> node)> buildingNamesOf;
    /// The queues' list in the left column: whether it shows, and folding it away at once where it is open.
    Upcall<bool(Ref<Node> node)> queuesVisible;
    Upcall<void(Ref<Node> node)> closeQueues;
    /// The row of buff icons under the lord's figures.
    Upcall<Ref<BuffMgr>(Ref<Node> node)> buffRowOf;
    Upcall<void(Ref<BuffMgr> row)> initBuffRow;
    Upcall<void(Ref<BuffMgr> row)> closeBuffRow;
    Upcall<void(Ref<engine::Scene> scene)> buffsLoaded;
    Upcall<void()> refreshDailyReward;

    // The early warning of marches coming at the player

    Upcall<int()> warningCount;
    /// The alert switch: off once the player has muted everything.
    Upcall<bool()> warningsOn;
    Upcall<int(EarlyWarnigCamp camp)> activeWarnings;
    /// Moves on to the camp's next kind of warning and gives its icon; none when the camp has no active warning.
    Upcall<Maybe<std::string>(EarlyWarnigCamp camp)> nextWarningIcon;
    Upcall<Color(EarlyWarnigCamp camp)> warningColour;
    /// The HUD's entry follows the list and the switch.
    Upcall<void(MainUIMgr& hud)> listenToWarnings;
    /// The warnings' window, on the root of its scene.
    Upcall<void(Ref<Node> root)> setUpWarningsOn;

    // The troops, the factories and the battles

    /// The troop panel's list of queues, shown or hidden.
    Upcall<void(bool show)> showTroopQueues;
    /// The troop panel in its scene, set up with its queues; false when the scene lacks it.
    Upcall<bool(Ref<engine::Scene> scene)> setUpTroopPanel;
    /// The troop panel's list of troops, for that action.
    Upcall<void(TroopInfoEnums::TroopListEvent event)> showTroopsFor;
    Upcall<void()> refreshOwnMarches;
    Upcall<void(Ref<engine::Scene> scene)> troopsLoaded;
    /// The kind of ship, 1 to 4, that the factory lists next.
    Upcall<void(int listType)> factoryListType;
    /// The page, 1 or 2, that the upgrade window opens on.
    Upcall<void(int page)> factoryUpgradePage;
    /// The main scene that the regional battle goes back to.
    Upcall<void(int scene)> battleReturnsTo;
    /// The regional battle that has loaded is the one against the monster.
    Upcall<void()> battleAgainstMonster;
    /// The next regional battle is the opening tutorial's one against the monster.
    Upcall<void()> tutorialMonsterBattle;
    /// The practice battle of a stage: the troops, the enemy, its outcome and the second it starts from.
    Upcall<void(const std::vector<TroopInfoPlugin>* troops, const std::vector<FleetData>* enemy, bool won,
                int startSec)>
        pveBattleData;
    /// The main scene that the battle replay, just loaded, goes back to.
    Upcall<void(Ref<engine::Scene> replay, int scene)> replayReturnsTo;
    Upcall<void()> playBattleMusic;
    /// The testers' switch of the battle log: whether it was on.
    Upcall<bool()> toggleBattleLog;

    // The quests and the stages

    Upcall<QuestContentData(int questId)> questContent;
    Upcall<std::string(int textId, const QuestData& data)> questText;
    /// The quest window opens next on the daily quests, or else on the challenges.
    Upcall<void(bool daily)> questTabToOpen;
    /// The quest window in its scene, shown; false when the scene lacks it.
    Upcall<bool(Ref<engine::Scene> scene)> showQuests;
    Upcall<void()> openForces;
    Upcall<void()> openPveList;
    Upcall<void(int zone, int group)> openPveStage;
    Upcall<void(int zone, int group)> openPveRace;

    // The events, the season pass and the offers

    Upcall<void()> openEvents;
    /// Listens to the events' red points, which the HUD's entry counts.
    Upcall<void(MainUIMgr& hud)> listenToEventRedPoints;
    /// The special events: their number, their list and the one whose window is open.
    Upcall<int()> specialEventCount;
    Upcall<std::vector<ActivityData>()> specialEvents;
    Upcall<int()> specialEventShown;
    /// The special events' window is due once after the opening tutorial: whether it is, and that it was taken.
    Upcall<bool()> specialEventsAfterTutorial;
    Upcall<void()> specialEventsAfterTutorialTaken;
    /// The special events' window opens by itself once a day: whether it has today, and that it has.
    Upcall<bool()> specialEventsPoppedUpToday;
    Upcall<void()> specialEventsPoppedUp;
    Upcall<bool()> newDayForSpecialEvents;
    /// The season pass in its scene, shown; false when the scene lacks it.
    Upcall<bool(Ref<engine::Scene> scene)> showSeasonPass;
    Upcall<bool()> seasonPassOpen;
    Upcall<void()> closeSeasonPass;
    /// The offers' window opens in the pop-ups.
    Upcall<void()> offersOpenInPopUps;
    /// The offers' parts of the right column, on the copies of their templates.
    Upcall<Ref<UITriggeredBoxSet>(Ref<Node> node)> offerSetOn;
    Upcall<Ref<UITriggeredBoxUnit>(Ref<Node> node)> offerUnitOn;
    Upcall<Ref<UITriggeredBoxList>(Ref<Node> node)> offerListOn;
    /// Sets an offer's icon up, hidden, to refresh the HUD's offers when its own time runs out.
    Upcall<void(Ref<UITriggeredBoxUnit> unit, MainUIMgr& hud)> setUpOfferUnit;
    /// Reads the offers again.
    Upcall<void()> detectOffers;
    Upcall<int()> offerCount;
    /// Puts each offer on an icon of its own, in order, and gives the number shown.
    Upcall<int(const std::vector<Ref<UITriggeredBoxUnit>>& units)> showOffersOn;
    Upcall<void(Ref<UITriggeredBoxList> list)> fillOfferList;
    /// The offer of a tapped icon; none for another button.
    Upcall<Shared<TriggeredBoxInfo>(Ref<Node> button)> offerOfButton;

    // The tutorial

    Upcall<bool()> inTriggeredTutorial;
    Upcall<int()> tutorialStep;
    /// The troop editor waits for the tutorial's first two sections to end.
    Upcall<bool()> troopEditLockedByTutorial;
    /// The opening tutorial's map before its first battle, which the HUD sets out as the tutorial's.
    Upcall<bool()> tutorialBeforeFirstBattle;
    /// The tutorial's step at which the monster event's mask follows its banner.
    Upcall<void()> showMonsterEventMask;
    /// True, and the map put off until the naming is done, while the tutorial asks the player to name the lord first.
    Upcall<bool()> galaxyWaitsForNaming;
    /// Whether the map was put off for the naming; it is not any more.
    Upcall<bool()> takeGalaxyAfterNaming;
    /// The map checks for its own tutorials when it is up.
    Upcall<void()> galaxyTutorialsOnArrival;
    Upcall<void()> homeReached;
    /// Asks the core where the player's tutorial stands, for that flag.
    Upcall<void(int flag)> askTutorialFlag;
    Upcall<int()> monsterWarStep;
    /// At that step of the opening tutorial, whether the captain hall has loaded.
    Upcall<void(int step, bool loaded)> captainHallLoadedAt;
    /// The testers' switch of the tutorial's pages: whether they are off now.
    Upcall<bool()> toggleTutorialPages;
    Upcall<void()> deleteTutorialPages;

    // The other windows and managers

    /// The player's guild on that tab (0, its main page), or the guilds' intro for a player without one.
    Upcall<void(int tab)> openGuild;
    Upcall<void()> helpAllMembers;
    Upcall<void(Ref<Node> root)> guildHelpLoaded;
    Upcall<void(const GuildInfo& guild)> createGuild;
    /// The title of a guild's consultant post; empty for another job.
    Upcall<std::string(int job)> guildJobName;
    /// The player whom the lord's window shows next; 0 is the player's own.
    Upcall<void(int64_t playerId)> lordWindowFor;
    Upcall<void()> openMail;
    /// The mail's work of a frame.
    Upcall<void()> mailFrame;
    /// The mail's reports are left for a replay, and come back after it.
    Upcall<void()> leaveForReplay;
    Upcall<void()> backFromReplay;
    Upcall<void(int page, const std::string& typed)> openChat;
    Upcall<void()> openCaptainChat;
    Upcall<void()> openBag;
    Upcall<void()> openItemShop;
    Upcall<void(int depth)> openSettings;
    Upcall<void()> refreshMyTech;
    Upcall<void(Ref<engine::Scene> scene)> researchLoaded;
    Upcall<void()> openTestersTool;

    static FeatureCalls& Hooks();
};

/// A feature's part on the HUD as a component, for what every component does (its node, whether it shows) where the
/// part's own type is not known. The part must be a component, as every one that the HUD holds is.
template <class Part>
Ref<engine::Component> AsComponent(const Ref<Part>& part) {
    return static_cast<engine::Component*>(part.Target());
}

/// For the hooks that find a feature's part on the HUD's template: the component on a node, or none.
template <class Part>
Ref<Part> PartOn(Ref<Node> node) {
    return node ? node->GetComponent<Part>() : nullptr;
}
