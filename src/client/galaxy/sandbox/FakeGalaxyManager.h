#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}
namespace ui {
class Label;
}
class GalaxyUIMilitarySimulation;
class SysPluginGalaxy;

enum class PlayerBattleArea { AreaA, AreaB, AreaC };
/// What stands on a cell of the practice map.
enum class FakeGroup { Space = 0, Ally = 1, Enemy = 2, Max = 3 };
/// Taps either change the cells or send troops from them.
enum class FakeGalaxyMode { Mode_Edit = 0, Mode_Troop = 1 };

/// The practice map: a local grid of 80 x 80 cells, with no data from the core, on which the player places allied
/// and enemy bases, sends troops from them to the centre into one of three battle areas, and watches a battle every
/// `battleInterval` seconds, in which an ally and an enemy that reached the same area cancel each other out. The
/// grid is kept in the preferences; the troops on their way, those in battle and the next battle's time last as long
/// as the program, so leaving and coming back finds the troops where they should be.
///
/// Cell x grows towards -x, cell y towards +z, and every even column (counted from the centre) stands half a cell
/// further along z.
class FakeGalaxyManager : public engine::Component {
public:
    /// One troop that was sent.
    struct GroupUnit {
        bool bEnemy = false;
        PlayerBattleArea area = PlayerBattleArea::AreaA;
        /// Calendar milliseconds.
        int64_t arrivalTime = 0;
        int shipData = 0;
        int fromX = 0;
        int fromY = 0;
        int toX = 0;
        int toY = 0;
    };

    static constexpr int kMapSize = 80;
    static constexpr int kCoreMapID = 1;
    static constexpr const char* kCellKey = "FAKE_PLAYER_MAP_{0},{1}";
    static constexpr TextId kEditModeText{955000160};
    static constexpr TextId kTroopModeText{955000161};
    static constexpr TextId kBattleTimeText{955000162};
    static constexpr const char* LINE_PATH = "bigmap/Prefabs/march_line_1";
    static constexpr const char* POINT_PATH = "bigmap/Prefabs/march_spot_2";

    static Ref<FakeGalaxyManager> Instance() { return _instance; }
    static inline std::vector<GroupUnit> listInBattleUnit;
    static inline std::vector<GroupUnit> listBattleReadyUnit;
    /// Calendar milliseconds; at first, when the class was first used.
    static int64_t& NextBattleTime();

    /// Sends a troop, which takes its whole travel time or, when resumed, the seconds that were left. A negative
    /// remaining time is a new troop, which joins the list of those on their way.
    void CreateTroop(bool bAlly, PlayerBattleArea area, int fromX, int fromY, int toX, int toY, int remainTime);
    /// Moves the troops that have arrived into battle and cancels out pairs of the same area.
    void CheckBattleUnit();
    /// The map id is not used: there is one map.
    Vec3 CoordToPos(int mapID, int x, int y) const;
    /// The cell under a ground point, halves rounded to even.
    Vec2 PosToCoordWithoutMapSetting(Vec2 ground) const;
    /// Empties every cell and takes its base away.
    void Clear();
    void RefreshModeBtn();
    void OnClickChangeMode(Ref<Node> clicked = nullptr);
    void OnClickExit(Ref<Node> clicked = nullptr);
    void OnClickInfo(Ref<Node> clicked = nullptr);
    void OnClickInfoBG(Ref<Node> clicked = nullptr);
    /// A tap on the ground at that cell: the centre opens the battle, any other cell of the grid is edited or sends
    /// a troop by the mode.
    void OnClickCell(int x, int y);

    void SetZoomData();
    /// Level 1's for a level outside 1 to 4.
    int GetZoomSpeedByLevel(int level) const;
    /// Other values than 1 to 4 are ignored.
    void ShowZoomLevel(int level);
    void ShowLevel1() { ShowLevel(1); }
    void ShowLevel2() { ShowLevel(2); }
    void ShowLevel3() { ShowLevel(3); }
    void ShowLevel4() { ShowLevel(4); }

    FakeGroup GetCell(int x, int y) const;
    Ref<Node> GetCellObject(int x, int y) const;
    FakeGalaxyMode Mode() const { return _currMode; }
    int ZoomLevel() const { return _zoomlevel; }
    static bool IsInGrid(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

    float hexWidth = 400;
    float hexHeight = 466;
    /// Seconds of travel for each unit of the core's map length.
    float movingSpeed = 3;
    int battleInterval = 60;
    int offsetPos = 40;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void SetCell(int x, int y, FakeGroup group);
    void ReadTap();
    void ShowLevel(int level);
    static std::string CellKey(int x, int y);

    static inline Ref<FakeGalaxyManager> _instance;

    Ref<engine::Camera> mainCamera;
    Ref<Node> btnExit;
    Ref<ui::Label> labelModeBtn;
    Ref<ui::Label> labelBattleTime;
    Ref<Node> objInfo;
    Ref<Node> objInfoBtn;
    Ref<GalaxyUIMilitarySimulation> msUI;
    Ref<Node> origAlly;
    Ref<Node> origEnemy;
    Ref<Node> origTroop;
    /// Where bases and troops are put.
    Ref<Node> baseParent;
    Ref<Node> troopParent;

    std::array<std::array<int, kMapSize>, kMapSize> fakeMap{};
    std::array<std::array<Ref<Node>, kMapSize>, kMapSize> fakeMapObj{};
    FakeGalaxyMode _currMode = FakeGalaxyMode::Mode_Edit;
    Ref<SysPluginGalaxy> InstanceGalaxy;

    /// The camera's local z at the edges of the zoom levels, from the nearest.
    std::vector<int> _ZoomDistance;
    int Zoomspeed_lv1 = 0;
    int Zoomspeed_lv2 = 0;
    int Zoomspeed_lv3 = 0;
    int Zoomspeed_lv4 = 0;
    int BGZoomspeed = 1;
    int BG_Min = 0;
    int BG_Max = 0;
    int _zoomlevel = 1;

    /// The press of the finger that may become a tap.
    bool m_Pressing = false;
    Vec2 m_PressAt;

    FIELDS(hexWidth, hexHeight, movingSpeed, battleInterval, mainCamera, btnExit, labelModeBtn, labelBattleTime,
           objInfo, objInfoBtn, msUI, origAlly, origEnemy, origTroop, baseParent, troopParent, _ZoomDistance,
           Zoomspeed_lv1, Zoomspeed_lv2, Zoomspeed_lv3, Zoomspeed_lv4, BGZoomspeed, BG_Min, BG_Max);
};
