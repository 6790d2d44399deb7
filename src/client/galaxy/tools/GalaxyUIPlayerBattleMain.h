#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
}
namespace ui {
class Label;
class Sprite;
class UiCamera;
}  // namespace ui
class GalaxyUIPlayerBattleChart;
class GalaxyUIPlayerBattleShip;
class UI_TitleController;

/// The panel on which the player spreads the troops of an attack over the three sections, or areas, of a player's
/// base or a hunting point. It sits on the root of its own UI scene with the troop list and the area chart, and opens
/// with a form of ShowPage. A troop is placed by a tap on its row (the emptiest area) or by pressing the row and
/// dragging towards an area of the chart; a tap on its mark takes it out again.
class GalaxyUIPlayerBattleMain : public engine::Component {
public:
    static constexpr int NUM_AREA = 3;
    static constexpr float REFRESH_DATA_TIME = 5.0f;
    static constexpr Color COLOR_ALLY = Color::Bytes(169, 237, 255, 255);
    static constexpr Color COLOR_ENEMY = Color::Bytes(252, 94, 46, 255);

    /// Where one troop is to fight: an area 0..2, or -1 for none.
    struct TroopDropStatus {
        int troopID = 0;
        int dropIndex = -1;
        void Clear() { dropIndex = -1; }
        void ClearDrop() { dropIndex = -1; }
    };

    /// The confirm button.
    struct ButtonGroup {
        Ref<ui::Label> labelTitle;
        Ref<Node> touch;
        Ref<ui::Sprite> spriteBG;
    };

    /// The open panel; empty while none is.
    static Ref<GalaxyUIPlayerBattleMain> Instance() { return _instance; }

    /// Against a player's base.
    void ShowPage(int64_t playerID, const std::string& playerName, int mapID, int mapX, int mapY);
    /// Against a hunting point, whose model the chart shows.
    void ShowPage(const ObjectData& objData, int mapID, int mapX, int mapY);
    /// Reads the troops again; the map calls it on every change of a march.
    void RefreshPage();
    /// The core's war info, taken only when it is about this page's player or point.
    void RefreshPlayerWarInfo(int64_t playerID, std::span<const int> values);
    void RefreshHuntingWarInfo(int mapID, int mapX, int mapY, std::span<const int> values);
    int64_t GetCurrPlayer() const { return _currPlayerID; }
    UserMapInfo GetCurrPos() const;

    void SetCurrSelectedTroop(int troopIndex, int troopID);
    /// Sets the troop id and then the area, as UpdateTroopDropStatus.
    void UpdateTroopData(int troopIndex, int troopID, int area);
    /// Area -1 takes the troop out; 3 or more is ignored.
    void UpdateTroopDropStatus(int troopIndex, int area);
    /// Gives a troop that has no area the emptiest one, the lowest on a tie.
    void AutoSetDropStatus(int troopIndex);
    bool GetIsAreaHasTroop(int area) const;
    const std::vector<TroopDropStatus>& GetDropStatus() const { return listAttackTroop; }
    /// The area that a drag from the centre of three areas towards a screen point aims at: 0 up and to the left, 2
    /// below, 1 up and to the right.
    static int AreaTowards(Vec2 centre, Vec2 point);
    /// A finger on the screen, not the wheel.
    static bool AnyFingerDown();
    static Vec2 FirstFinger();
    /// The numbers of a row or mark name such as "2,7"; empty when it holds anything else.
    static std::vector<int> NumbersInName(std::string_view name);

    void OnClickConfirm();
    void OnclickCloseView();
    /// The list's row handlers: the row's name holds its index and troop id.
    void OnClickShipObj(Ref<Node> row);
    void OnPressShipObj(Ref<Node> row, bool pressed);

    // For the guided tutorial.
    Ref<Node> BtnConfirm() const { return btnConfirm.touch; }
    Ref<Node> GetBtnEditTroopObj() const;
    void ClickBtnEditTroop();
    Ref<Node> GetlistShipFirstTeamItemObj() const;
    void ClickShipObj();
    void TutorialAutoSetDropStatus(int troopIndex);
    void TutorialUpdateTroopDropStatus(int troopIndex, int area);
    void TutorialRefreshConfirmButton() {}

    /// Given by the scene: [0] an empty area, [1] the area under the finger, [2] an area that holds a troop.
    std::array<Ref<engine::Material>, 3> rssRingMaterial{};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void FindObjects();
    void SetDropStatus(int troopIndex, int area, bool refreshButton);
    void RefreshDrops(bool refreshButton);
    void RefreshConfirmButton();
    void SetBtnEnable(bool enable);
    void OnEnterPointDone();
    void OnReloadShip(int, int);
    void OnShipUpdate(int);
    void OnPlayerWarInfo(int64_t playerID, std::span<const int> values);
    void OnHuntingWarInfo(int mapID, int mapX, int mapY, std::span<const int> values);
    int AreaAt(Vec2 screenPoint) const;
    /// The area with the fewest troops, the lowest on a tie.
    int EmptiestArea() const;
    static void OnRespMultiEnterPoint(int result);

    static inline Ref<GalaxyUIPlayerBattleMain> _instance;

    int64_t _currPlayerID = 0;
    std::string _currPlayerName;
    Ref<GalaxyUIPlayerBattleShip> shipMgr;
    Ref<GalaxyUIPlayerBattleChart> chartMgr;
    Ref<UI_TitleController> objTop;
    ButtonGroup btnConfirm;
    int currSelectedTroop = -1;
    int currSelectedArea = -1;
    std::vector<TroopDropStatus> listAttackTroop;
    int _mapID = 0;
    int _mapX = 0;
    int _mapY = 0;
    Ref<ui::UiCamera> objUICamera;
    Ref<Node> objPressing;

    FIELDS(rssRingMaterial);
};
