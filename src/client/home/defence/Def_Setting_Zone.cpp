/*
 * Draws the three defence areas from two separate flows. A troop is placed or taken out through
 * _Set_Troop_In_Area, which keeps three things in step: the mark under a drop point, the troop's
 * entry in _TroopList and the look of the area's ring. A war report goes through _Refresh, which
 * reads it in blocks of six numbers and hands each area's block to the setters for power, arrows
 * and conflict point. _Init has to run before either, because it finds the nodes and empties the
 * troop table.
 */
#include "client/home/defence/Def_Setting_Zone.h"

#include <cmath>

#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Def_Setting_Zone);

namespace {

constexpr TextId kNoPower{503000004};
constexpr TextId kAttackHint{900805};
constexpr TextId kDefenceHint{900806};
// Numbers per area in the war report: attack and defence power at offsets 0 and 1, the two sides'
// moving figures at 2 and 3, their arrival figures at 4 and 5. Area 1 starts at 6, so its defence
// arrival figure is value[6 + 4 + 1], which is value[11].
constexpr int kBlock = 6;
constexpr float kStrongerScale = 1.3f;
constexpr const char* kRingLooks[] = {"UI_tactic/Materials/mat_UI_tactic_zone_in_out_none",
                                      "UI_tactic/Materials/mat_UI_tactic_zone_out_light",
                                      "UI_tactic/Materials/mat_UI_tactic_zone_out_on"};
// In this table and the two below, index 0 is the attacking side and 1 the defending side. The
// per-side member arrays and the offsets into the report use the same order, so reordering one
// table alone would swap the sides.
constexpr const char* kSides[] = {"AtkInfo", "DefInfo"};
constexpr const char* kArrivals[] = {"attack", "defence"};
constexpr const char* kArrows[] = {"Path01", "Path02"};

// Rounds up, so a product that lands just under its whole number, such as 60.99999, gives 61 and
// not the 60 of a plain cast.
int ColourByte(float channel) {
    return static_cast<int>(std::ceil(channel * 255));
}

}  // namespace

// Keeps the first instance: a second zone created while one is held does not replace it.
void Def_Setting_Zone::Create() {
    if (!_Instance) _Instance = this;
}

void Def_Setting_Zone::_Init() {
    const Ref<Node> root = GetNode();
    // The 3D part stands beside the interface, which is drawn at a scale of its own.
    if (!_3D_Root) _3D_Root = root->Root();
    // Guarded because this block also resets state: run again, it would give every ring the empty
    // look and clear _TroopList while the marks stayed on their points.
    if (!m_RingsFound) {
        m_RingsFound = true;
        for (int a = 0; a < kAreas; ++a) {
            listObjZone1.at(a) =
                _3D_Root->Find<engine::ModelView>(Format::Fill("3D_zone/zone/step1/outside/{0}", a + 1));
            // The second stage's rings are kept for the zones that have them; nothing here drives them.
            listObjZone2.at(a) = engine::FindOptional<engine::ModelView>(
                _3D_Root, Format::Fill("3D_zone/zone/step2/outside/{0}", a + 1));
            rssRingMaterial.at(a) = engine::LoadBuiltIn<engine::Material>(kRingLooks[a]);
        }
        for (const Ref<engine::ModelView>& ring : listObjZone1) {
            if (ring && rssRingMaterial[0]) ring->SetMaterial(rssRingMaterial[0]);
        }
        // -1 means an empty slot. The table starts zero-filled and 0 is a real troop index, so
        // without this every slot would claim to hold troop 0.
        for (auto& row : _TroopList) row.fill(-1);
    }
    if (!m_LabelsFound) {
        m_LabelsFound = true;
        for (int a = 0; a < kAreas; ++a) {
            for (int side = 0; side < 2; ++side) {
                const Ref<Node> info = root->Child(Format::Fill("Area/Area{0}/BattleInfo/{1}", a + 1, kSides[side]));
                listLabelValue.at(a).at(side) = info->Child<ui::Label>("Label");
                ui::Listener& listener = ui::Listen(info);
                listener.press = side == 0 ? Action<Ref<Node>, bool>{this, &Def_Setting_Zone::OnClickHintAtk}
                                           : Action<Ref<Node>, bool>{this, &Def_Setting_Zone::OnClickHintDef};
                listener.click =
                    Action<Ref<Node>>::Ownerless([](Ref<Node>) { SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick); });
            }
        }
    }
    for (int a = 0; a < kAreas; ++a) {
        const std::string area = Format::Fill("Area/Area{0}/", a + 1);
        for (int side = 0; side < 2; ++side) {
            FindOnce(listIconValue.at(a).at(side), root, area + "BattleInfo/" + kSides[side] + "/Icon_");
            FindOnce(listObjMovingPower.at(a).at(side), root, area + "TroopNum/" + kArrows[side]);
            // The text is blanked only when the label is first found; a later _Init must not wipe
            // a count that a report has written since.
            if (!listTroopNum.at(a).at(side)) {
                FindOnce(listTroopNum.at(a).at(side), root, area + "TroopNum/" + kArrivals[side] + "/Lable");
                SetTextIfPresent(listTroopNum.at(a).at(side), "");
            }
        }
        FindOnce(listConflictPoint.at(a), _3D_Root, Format::Fill("3D_zone/conflict_ponit/area{0}", a + 1));
        _TweenAlpha_BattleInfo.at(a) = root->Find<ui::TweenAlpha>(Format::Fill("Area/Area{0}/BattleInfo", a + 1));
    }
    FindOnce(objZoneStep1, _3D_Root, "3D_zone/zone/step1");
    FindOnce(objZoneStep2, _3D_Root, "3D_zone/zone/step2");
    if (const Ref<Node> button = root->Find("Button"))
        ui::Listen(button).click = {this, &Def_Setting_Zone::_TweenAplha_BattleInfo};
    // Filled once, since push_back on a later run would append three more rows.
    if (listMarkSlot.empty()) {
        for (int a = 0; a < kAreas; ++a)
            listMarkSlot.push_back(root->Child(Format::Fill("Area/Area{0}/DropMark", a + 1))->Children());
    }
}

void Def_Setting_Zone::OnStarted() {
    for (const Ref<ui::TweenAlpha>& fade : _TweenAlpha_BattleInfo) {
        if (fade) fade->Replay();
    }
    FitZoneCamera();
    // The camera is fitted to the area of the "3D" widget, so a new screen size needs a new fit.
    engine::Screen::Resized() += {this, &Def_Setting_Zone::FitZoneCamera};
}

void Def_Setting_Zone::FitZoneCamera() {
    if (_3D_Root)
        GalaxyUIPlayerBattleChart::FitCameraTo(_3D_Root->Find<engine::Camera>("3D_zone/Camera"),
                                               Find<ui::Widget>("3D"));
}

// Turns zero-based indices into node names that count from 1: area 0, slot 2 is
// "Area/Area1/DropMark/Point (3)". Callers check the result for null before using it.
Ref<Node> Def_Setting_Zone::Slot(int area, int slot) const {
    return GetNode()->Find(Format::Fill("Area/Area{0}/DropMark/Point ({1})", area + 1, slot + 1));
}

// With set false, takes the troop out of this area and does nothing if it is not there. With set
// true, first takes it out of whichever area holds it, then draws a point, clones the page's mark
// onto it and records the troop. Both ways end by choosing the ring's look again from the updated
// table.
void Def_Setting_Zone::_Set_Troop_In_Area(int troopIndex, int area, bool set) {
    if (troopIndex < 0 || area < 0 || area >= kAreas) return;
    std::array<int, kSlots>& row = _TroopList.at(area);
    if (!set) {
        const auto held = std::ranges::find(row, troopIndex);
        if (held == row.end()) return;
        // Destroyed at once, because _GetRandomSlotIndex judges a point free by its child count
        // and may run straight after this during a move.
        if (const Ref<Node> point = Slot(area, static_cast<int>(held - row.begin())); point && point->ChildCount() > 0)
            point->ChildAt(0)->DestroyNow();
        *held = -1;
        return _Set_Area_Material(area);
    }
    // The target area is searched too, so placing a troop where it already stands draws a new
    // point for it. One hit is enough, as a troop is in one area at most.
    for (int other = 0; other < kAreas; ++other) {
        if (std::ranges::count(_TroopList.at(other), troopIndex) > 0) {
            _Set_Troop_In_Area(troopIndex, other, false);
            break;
        }
    }
    const int slot = _GetRandomSlotIndex(area);
    const Ref<Node> point = Slot(area, slot);
    const Ref<Panel_Page_Def_Set> page = Panel_Page_Def_Set::_Instance;
    // Reached with a null point when the area has no drop points, since the draw then returns 0
    // and Slot finds nothing.
    if (!point || !page || !page->origMark || slot >= kSlots) return;
    // Every point taken: the troop already there gives up its point to the newcomer, keeping its area.
    if (point->ChildCount() > 0) point->ChildAt(0)->DestroyNow();
    const Ref<Node> mark = page->origMark->Clone(point);
    mark->ResetTransform();
    SetTextAt(mark, "Label", std::to_string(troopIndex + 1));
    mark->SetActive(true);
    // The click is bound to the page and captures the indices by value, so the mark carries all it
    // needs. It asks the page to drop the troop instead of editing the table here.
    ui::Listen(mark).click = {page.Get(), [troopIndex, area] {
                                  if (Panel_Page_Def_Set::_Instance)
                                      Panel_Page_Def_Set::_Instance->SetTroopDropStatus(troopIndex, area, false);
                              }};
    row.at(slot) = troopIndex;
    _Set_Area_Material(area);
}

// Collects the points without a mark and draws among them: with points 0, 2 and 5 free, a draw of
// 1 returns slot 2. It returns 0 if the area has no points at all.
int Def_Setting_Zone::_GetRandomSlotIndex(int area) const {
    const Ref<Node> marks = GetNode()->Find(Format::Fill("Area/Area{0}/DropMark", area + 1));
    // Capped at kSlots, since the result indexes a row of _TroopList.
    const int points = marks ? std::min(marks->ChildCount(), kSlots) : 0;
    std::vector<int> free;
    for (int i = 0; i < points; ++i) {
        if (const Ref<Node> point = Slot(area, i); point && point->ChildCount() == 0) free.push_back(i);
    }
    int chosen = 0;
    if (!free.empty()) {
        // The upper bound has to be exclusive: free.size() itself would be out of range for at().
        chosen = free.at(engine::Random::Global().Range(0, static_cast<int>(free.size())));
    } else if (points > 0) {
        chosen = engine::Random::Global().Range(0, points);
    }
    engine::Log::Debug("randomSlotIndex + 1 : {}", chosen + 1);
    return chosen;
}

// Look 2 when at least one slot holds a troop, otherwise look 0. Call it after changing
// _TroopList, since it reads the table and not the marks. A look that failed to load leaves the
// ring as it is.
void Def_Setting_Zone::_Set_Area_Material(int area) {
    const Ref<engine::ModelView> ring = listObjZone1.at(area);
    const bool held = std::ranges::any_of(_TroopList.at(area), [](int troop) { return troop >= 0; });
    if (ring && rssRingMaterial.at(held ? 2 : 0)) ring->SetMaterial(rssRingMaterial.at(held ? 2 : 0));
}

// The base is the player's own, so the defender gets the ally colour and the attacker the enemy
// colour. The second and third spans are not read.
void Def_Setting_Zone::_Refresh(std::span<const int> value, std::span<const int>, std::span<const int>) {
    SetUIColor(true);
    // Only whole blocks are read: a report of 12 numbers updates areas 0 and 1 and leaves area 2
    // as it was, and an empty one changes no figures.
    for (int a = 0; a < kAreas && std::ssize(value) >= (a + 1) * kBlock; ++a) {
        SetLabelPower(a, value[a * kBlock], value[a * kBlock + 1]);
        SetMovingArrow(a, value);
        SetArrivalArrow(a, value);
        SetConflictPoint(a, value[a * kBlock], value[a * kBlock + 1]);
    }
}

void Def_Setting_Zone::SetUIColor(bool bAlly) {
    const Color attack = bAlly ? COLOR_ENEMY : COLOR_ALLY;
    const Color defence = bAlly ? COLOR_ALLY : COLOR_ENEMY;
    for (int a = 0; a < kAreas; ++a) {
        const Color colours[] = {attack, defence};
        for (int side = 0; side < 2; ++side) {
            if (!listLabelValue.at(a).at(side) || !listIconValue.at(a).at(side)) return;
            listLabelValue.at(a).at(side)->SetColor(colours[side]);
            listIconValue.at(a).at(side)->SetColor(colours[side]);
        }
    }
}

// Enlarges the icon and number of the stronger side: 500 against 300 gives scales 1.3 and 1, while
// equal powers leave both at 1. A power of zero shows a text in place of the number. Nothing is
// updated while the zone is hidden.
void Def_Setting_Zone::SetLabelPower(int area, int valueAtk, int valueDef) {
    if (!GetNode()->IsActiveInHierarchy()) return;
    const int values[] = {valueAtk, valueDef};
    for (int side = 0; side < 2; ++side) {
        const float scale = values[side] > values[1 - side] ? kStrongerScale : 1;
        if (const Ref<ui::Sprite> icon = listIconValue.at(area).at(side)) icon->GetNode()->SetLocalScale(scale);
        const Ref<ui::Label> label = listLabelValue.at(area).at(side);
        if (!label) continue;
        label->GetNode()->SetLocalScale(scale);
        label->SetText(values[side] == 0 ? Format::GetTextData(kNoPower) : Format::ValueFormat(values[side]));
    }
}

void Def_Setting_Zone::SetMovingArrow(int areaIndex, std::span<const int> value) {
    for (int side = 0; side < 2; ++side)
        ShowIfPresent(listObjMovingPower.at(areaIndex).at(side), value[areaIndex * kBlock + 2 + side] > 0);
}

void Def_Setting_Zone::SetArrivalArrow(int areaIndex, std::span<const int> value) {
    for (int side = 0; side < 2; ++side) {
        // The first five are left out of the count: a figure of 7 shows 2, while 5 or less gives 0
        // and hides the label's parent.
        const int count = std::max(0, value[areaIndex * kBlock + 4 + side] - 5);
        const Ref<ui::Label> label = listTroopNum.at(areaIndex).at(side);
        if (!label) continue;
        label->GetNode()->Parent()->SetActive(count >= 1);
        if (count >= 1) label->SetText(std::to_string(count));
    }
}

// Attack power alone decides; the defender's power is ignored.
void Def_Setting_Zone::SetConflictPoint(int areaIndex, int atkPower, int) {
    ShowIfPresent(listConflictPoint.at(areaIndex), atkPower > 0);
}

void Def_Setting_Zone::OnClickHintAtk(Ref<Node> go, bool bPress) {
    OnHint(std::move(go), bPress, true);
}

void Def_Setting_Zone::OnClickHintDef(Ref<Node> go, bool bPress) {
    OnHint(std::move(go), bPress, false);
}

// Called on both press and release. The first area's fade speaks for all three, because they are
// replayed together.
void Def_Setting_Zone::OnHint(Ref<Node> go, bool bPress, bool attack) {
    const Ref<ui::TweenAlpha> fade = _TweenAlpha_BattleInfo.at(0);
    // Once the fade has run out, a press only brings the figures back; the hint needs another
    // press while the fade is running.
    if (fade && !fade->IsEnabled()) return _TweenAplha_BattleInfo();
    if (!bPress || !listLabelValue.at(0).at(attack ? 0 : 1)) return;
    const Color colour = listLabelValue.at(0).at(attack ? 0 : 1)->GetColor();
    // Builds a colour tag from the label's current colour: the ally colour 61, 120, 228 becomes
    // [3D78E4]. No width is asked for, which works because every channel of the two colours set
    // here is at least 16 and so takes two digits.
    const std::string text =
        Format::Fill("[{0:X}{1:X}{2:X}]{3}[-]", ColourByte(colour.r), ColourByte(colour.g), ColourByte(colour.b),
                     Format::GetTextData(attack ? kAttackHint : kDefenceHint));
    if (const Ref<UI_Hint> hint = UI_Hint::Instance()) hint->ShowDesc(text, HintWindowDirection::VERTICAL, go);
}

void Def_Setting_Zone::_TweenAplha_BattleInfo() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    for (const Ref<ui::TweenAlpha>& fade : _TweenAlpha_BattleInfo) {
        if (!fade) continue;
        // Enabled again before the replay, since OnHint reads this flag to tell whether the
        // figures are still showing.
        fade->SetEnabled(true);
        fade->Replay();
    }
}

// Reads the page's list, where a dropIndex of -1 means the troop is in no area. An index outside
// the list, or no page, gives false.
bool Def_Setting_Zone::IsIn_TroopList(int idx) {
    const Ref<Panel_Page_Def_Set> page = Panel_Page_Def_Set::_Instance;
    return page && idx >= 0 && idx < std::ssize(page->listAttackTroop) && page->listAttackTroop.at(idx).dropIndex != -1;
}
