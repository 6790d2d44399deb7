#pragma once

#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}
namespace ui {
class Button;
class Label;
}  // namespace ui
class Def_BattleMgr;
class SingleLineButton;

/// The security centre's first page: troops are dragged from the list onto one of the base's three defence areas,
/// or tapped to go to the emptiest, taken out by a tap on their mark, and the arrangement is saved as the home defence.
class Panel_Page_Def_Set : public engine::Component {
public:
    /// One troop of the list, and its area in the home defence as the core last reported it.
    struct TroopDropStatus {
        int troopID = -1;
        int dropIndex = -1;
        void Clear() { troopID = dropIndex = -1; }
        void ClearDrop() { dropIndex = -1; }
    };

    static inline Ref<Panel_Page_Def_Set> _Instance;

    /// Sets up the troop list, the zone and, through _Init, the war poller.
    void Create();
    void SetCurrSelectedTroop(int troopIndex, int troopID);
    void SetCurrSelectArea(int area);
    void SetTroopDropStatus(int troopIndex, int dropArea, bool set);
    void RefreshConfirmButton();
    bool IsInScrollView() const;
    void Set_HOME_DEF();
    void _Get_DEF_Policy();
    void _Click_TroopEdit();
    /// The area with the fewest troops besides the chosen one, the lower on a tie.
    int _Click_To_Set() const;
    /// The home defence's pairs of troop id and area, as bytes.
    void ApplyDefList(std::span<const uint8_t> pairs);

    static void _Callback_GetDefData(std::span<const int> data);
    static void _SetHomeDef_GetDefData_Callback(std::span<const int> data);
    static void Resp_HOME_DEF(int result);

    std::vector<TroopDropStatus> listAttackTroop;
    std::vector<int> _Edit_Area;
    Ref<Node> origMark;
    bool load = false;
    bool _Modify = false;
    int currSelectedTroop = -1;
    int currSelectedArea = -1;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void _Init();
    void _Init_Troop_List();
    void SetMode(int mode) const;
    void EndDrag();
    void MeasureList();

    Ref<engine::Camera> objUICamera;
    Ref<Node> objPressing;
    Ref<Node> objEdit;
    Ref<ui::Button> _Button_Save;
    Ref<Node> _Button_TroopEdit;
    Ref<SingleLineButton> SingleLineButton_Save;
    Ref<SingleLineButton> SingleLineButton_List;
    Ref<ui::Label> _Label_Policy;
    Ref<Node> NoTeam;
    Rect _bounds{};
    Vec2 m_LastFinger{};
    Ref<Def_BattleMgr> _Def_BattleMgr;
};
