#pragma once

#include <string>
#include <string_view>

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/scrolling/DragRelay.h"

namespace ui {
class Atlas;
class DragRelay;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
struct CaptainInstance;
struct ShipInstancePlugin;

/// The card of one ship stack or one captain in the lists from which a troop is made up.
class CommonUnit : public engine::Component {
public:
    enum class UnitType { Ship, Captain };
    enum class UnitTitleType { Normal, Gray, Black };
    enum State { kIdle, kUsedElsewhere, kInBattle };

    void Init();
    void SetLayoutByByShipInstancePlugin(const ShipInstancePlugin& stack);
    void SetLayoutByCaptainInstance(const CaptainInstance& captain);
    /// Both callbacks get the unit's id.
    void SetInfoClick(Action<int> callback) { _infoclick = std::move(callback); }
    void SetUnitClick(Action<int> callback) { _unitclick = std::move(callback); }

    /// A stack's instance id, or a captain's data id.
    int GetInsID() const { return _InsID; }
    int GetState() const { return _state; }
    bool IsLocked() const { return isLock; }
    std::string GetName() const;
    int GetAmount() const { return m_Amount; }

    // What it shows

    void SetName(std::string_view name);
    void SetAmount(int n);
    void SetUnShowAmount();
    void SetLevel(int lv);
    void SetDominance(int tonnage);
    void SetRankSprite(UnitType type, int rank);
    void SetShipImg(std::string_view sprite);
    void SetCaptainImg(std::string_view sprite);
    void SetNew(bool isNew = true) { New->SetActive(isNew); }
    void SetUnitTopLabel(UnitTitleType type);
    /// From "#RRGGBB"; anything else is transparent black.
    static void SetLabelColorByHtml(const Ref<ui::Label>& label, std::string_view color);
    static void SetSpriteColorByHtml(const Ref<ui::Sprite>& sprite, std::string_view color);

    // Its status. Only SetStatusByState changes the state that is kept; the others are looks.

    void SetStatusByState(int p);
    void SetIdle();
    void SetOtherUsed();
    void SetBattled();
    void SetSelfUsed();
    /// A unit of the troop being edited shows as idle, whatever its state.
    void SetInCurrentTroop(bool inTroop = true) { incurrenttroop = inTroop; }
    /// Goes back to the look of its state, unless it is locked.
    void ResetStatus();

    // Locking and dragging

    /// Marks it as taken by this troop.
    void SetBlock();
    /// A stack with no ships left stays locked.
    void SetUnBlock();
    void SetDraging() { outline->SetActive(true); }
    void SetUnDraging();
    void SetDragScollview(bool enabled);
    /// The top bar runs from the left for type 0, else from the right.
    void PlaySelectedAnim(int type) { PlaySelection(type, true); }
    void PlayUnSelectedAnim(int type) { PlaySelection(type, false); }

private:
    void BeginLayout(UnitType type, int id, Vec2 pictureSize);
    void ShowTaken(std::string_view icon, std::string_view color);
    void PlaySelection(int type, bool selected);
    void InfoClick();
    void UnitClick();

    Ref<ui::Label> UnitName, Level, Amount, Dominance_Count, Status_Label;
    Ref<ui::Sprite> Img, Status_Icon, Rank_bg, Rank_img;
    Ref<Node> Btn_Unit, New, outline, Status, Status_Used, Ship_Page, SelectedBot;
    Ref<ui::ProgressBar> SelectedTop;
    Ref<ui::DragRelay> Drag_ScrollView;
    Ref<ui::Atlas> ShipAtlas, CaptainAtlas, ModuleAtlas;
    float AnimDuration = 0.2f;
    engine::Curve _ease;
    engine::Tween m_Selection;

    int _InsID = 0;
    Action<int> _infoclick, _unitclick;
    UnitType _unittype = UnitType::Ship;
    int _state = kIdle;
    int m_Amount = 0;
    bool isLock = false;
    bool incurrenttroop = false;

    FIELDS(ShipAtlas, CaptainAtlas, ModuleAtlas, AnimDuration, _ease);
};
