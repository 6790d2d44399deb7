/*
 * Drives the rows of the universe list, worlds and the maps beneath them. Both kinds find their
 * parts through FindParts, start deselected and pass a tap on to a callback, so the list's owner
 * decides what gets selected. Selecting a world also unfolds its maps, while selecting a map
 * records it in a static shared by all worlds.
 */
#include "client/galaxy/map_events/universe/UniverseRows.h"

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(Server_Row);
REGISTER_COMPONENT(Map_Row);

namespace {

constexpr Color kLocated = Color::Bytes(121, 255, 219);
constexpr float kDeselectedAlpha = 0.6f;
// A world row's labels stand on its dark card in both states: the open world's name and icon take the colour of the
// card's selected frame, a shut one's are white, and the range of its maps is a softer light.
constexpr Color kOpenWorld = Color::Bytes(143, 228, 255);
constexpr Color kMapRange = Color::Bytes(190, 210, 230);

}  // namespace

void UniverseRowBase::FindParts() {
    FindOnce(Server_Num, GetNode(), "Server_Num");
    FindOnce(Server_Name, GetNode(), "Server_Name");
    FindOnce(Located_Sprite, GetNode(), "Located");
    FindOnce(Selected_Sprite, GetNode(), "Selected");
    // The tween is looked up on the selected sprite's own node, so it can only be found once the
    // sprite has been.
    if (Selected_Sprite) FindOnce(Selected_Tween, Selected_Sprite->GetNode(), ".");
    ShowIfPresent(Located_Sprite, false);
}

void UniverseRowBase::SetLocated() {
    ShowIfPresent(Located_Sprite, true);
}

// With a tween, only the animation is switched and the sprite's visibility is left to the caller;
// without one, the sprite itself is shown or hidden. This is why both Select methods set the
// sprite active themselves.
void UniverseRowBase::ShowSelected(bool shown) {
    if (!Selected_Tween) return ShowIfPresent(Selected_Sprite, shown);
    Selected_Tween->SetEnabled(shown);
    if (shown) Selected_Tween->Replay();
}

// A world

void Server_Row::Init() {
    FindParts();
    FindOnce(Icon_Sprite, GetNode(), "Icon");
    FindOnce(Selected_State_Sprite, GetNode(), "Selected_State");
    Select(false);
    if (const Ref<ui::Button> button = Find<ui::Button>("Btn")) button->onClick.Set({this, &Server_Row::OnClick});
}

void Server_Row::InitUIByMapSettingData(int worldID, std::string_view number, std::string_view name) {
    _mapid = worldID;
    SetTextIfPresent(Server_Num, number);
    SetTextIfPresent(Server_Name, name);
}

// ToggleMapRow comes through here as well, so folding a world by a toggle also takes its selected
// colours away.
void Server_Row::Select(bool enable) {
    if (Selected_Sprite) {
        Selected_Sprite->SetActive(true);
        // When a tween is present, the frame of a deselected world stays visible at this fainter
        // alpha. No alpha is set on selection.
        if (!enable) Selected_Sprite->SetAlpha(kDeselectedAlpha);
    }
    ShowSelected(enable);
    const Color numberColor = enable ? kOpenWorld : Color::White();
    const Color nameColor = enable ? Color::White() : kMapRange;
    if (Server_Num) Server_Num->SetColor(numberColor);
    if (Server_Name) Server_Name->SetColor(nameColor);
    if (Icon_Sprite) Icon_Sprite->SetColor(numberColor);
    if (enable) {
        ShowMapRow();
    } else {
        HideMapRow();
    }
}

void Server_Row::FoldMapRows(bool show) {
    m_bShowMapRow = show;
    // The arrow is mirrored by a negative x scale rather than turned.
    if (Selected_State_Sprite) Selected_State_Sprite->GetNode()->SetLocalScale(Vec3{show ? 1.f : -1.f, 1, 1});
    // Only rows already added are reached; one added later keeps its own visibility until the next
    // fold or unfold.
    for (const Ref<Map_Row>& row : m_MapRowList) ShowIfPresent(row, show);
}

void Server_Row::OnClick() {
    Taps::PlayConfirm();
    if (_Serverclick) _Serverclick(m_Index);
}

// A map

void Map_Row::Init() {
    FindParts();
    Select(false);
    if (const Ref<ui::Button> button = Find<ui::Button>("Btn")) button->onClick.Set({this, &Map_Row::OnClick});
}

void Map_Row::InitUIByMapSettingData(int dataID, int mapID, int worldID, std::string_view name) {
    _mapid = mapID;
    m_WorldID = worldID;
    m_MapDataID = dataID;
    SetTextIfPresent(Server_Num, "#" + std::to_string(mapID));
    SetTextIfPresent(Server_Name, name);
}

void Map_Row::Select(bool enable) {
    // Deselecting hides the mark but leaves SelectMapRow as it is, so the static may still name a
    // row that is no longer marked.
    if (!enable) return ShowIfPresent(Selected_Sprite, false);
    // The row chosen before is not deselected here; whoever changes the choice has to call
    // Select(false) on it.
    SelectMapRow = Ref<Map_Row>(this);
    ShowIfPresent(Selected_Sprite, true);
    ShowSelected(true);
    if (Located_Sprite) Located_Sprite->SetColor(kLocated);
}

void Map_Row::OnClick() {
    Taps::PlayConfirm();
    if (m_ClickCB) m_ClickCB(Ref<Map_Row>(this));
}
