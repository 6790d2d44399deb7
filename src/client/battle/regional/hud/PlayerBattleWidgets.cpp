/*
 * Fills a battle panel with the two sides' strength bars and clock, and with each side's caption
 * and row of troop icons. Each widget looks up its child nodes in SetUp, and its setters then skip
 * the parts that were not found. The side panel sets up its row of icons along with itself, and
 * the row in turn makes and sets up an icon the first time a troop's id is asked for. Every change
 * to the row by a single icon ends in RepositionTween, which sends the icons to the places that
 * their order in the list gives them.
 */
#include "client/battle/regional/hud/PlayerBattleWidgets.h"

#include <algorithm>
#include <cmath>

#include "client/battle/regional/BattleInterface.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_PlayerBattle_PowerInfo);
REGISTER_COMPONENT(UI_PlayerBattle_TroopIcon);
REGISTER_COMPONENT(UI_PlayerBattle_TroopIconCtrl);
REGISTER_COMPONENT(UI_PlayerBattle_TroopInfo);

namespace {

constexpr TextId kViewerSide{901411};
constexpr TextId kOtherSide{901410};
constexpr TextId kAttackers{901408};
constexpr TextId kDefenders{901409};
// Local place where a new icon starts its slide. With the default offset of 35 the first six
// slots, x 0 to 175, lie to the left of it.
constexpr Vec3 kNewIconPlace{200, 0, 0};
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void UI_PlayerBattle_PowerInfo::SetUp() {
    leftBar_ = Find<ui::ProgressBar>("LeftBar");
    rightBar_ = Find<ui::ProgressBar>("RightBar");
    leftPercent_ = Find<ui::Label>("LeftBar/LabelPercent");
    rightPercent_ = Find<ui::Label>("RightBar/LabelPercent");
    leftValue_ = Find<ui::Label>("LeftBar/LabelValue");
    rightValue_ = Find<ui::Label>("RightBar/LabelValue");
    // A layout may show how long the battle has gone on; this one does not, as a replay from a report has no start
    // on the server's clock to count from.
    timeLabel_ = engine::FindOptional<ui::Label>(GetNode(), "LabelTime");
}

// A stored 0 means that no maximum has been set yet, which SetHPBar tests before it divides.
// Raising the arguments to 1 keeps that meaning apart from a side without strength: maxima of 0
// and 500 are kept as 1 and 500.
void UI_PlayerBattle_PowerInfo::UpdateMaxHP(int leftMax, int rightMax) {
    _total_HP_Left = std::max(leftMax, 1);
    _total_HP_Right = std::max(rightMax, 1);
}

// Both numbers become floats before the division, as whole numbers would give 0 for every share
// below the full one. 50 of 200 gives 0.25, 250 of 200 is held at 1 and -5 of 200 at 0.
float UI_PlayerBattle_PowerInfo::Fill(int value, int total) {
    return total > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.f, 1.f) : 0;
}

void UI_PlayerBattle_PowerInfo::SetHPBar(int leftValue, int rightValue) {
    // One missing maximum empties both bars. The percent and value labels keep their last text.
    if (_total_HP_Left == 0 || _total_HP_Right == 0) {
        for (const Ref<ui::ProgressBar>& bar : {leftBar_, rightBar_}) {
            if (bar) bar->SetValue(0);
        }
        return;
    }
    // Draws one side; the early return above guarantees a total that is not 0. The percent is
    // multiplied in 64 bits, as value * 100 would overflow an int from 21,474,837 on, and the
    // division drops the remainder, so 199 of 200 reads 99. The value label shows the number as
    // given, even above the total.
    const auto show = [](const Ref<ui::ProgressBar>& bar, const Ref<ui::Label>& percent, const Ref<ui::Label>& label,
                         int value, int total) {
        const float fill = Fill(value, total);
        if (bar) bar->SetValue(fill);
        // Whole percents counted exactly, so that 95 of 100 reads 95.
        if (percent)
            percent->SetText(std::to_string(std::clamp<int64_t>(static_cast<int64_t>(value) * 100 / total, 0, 100)));
        if (label) label->SetText(Format::ValueFormat(value));
    };
    show(leftBar_, leftPercent_, leftValue_, leftValue, _total_HP_Left);
    show(rightBar_, rightPercent_, rightValue_, rightValue, _total_HP_Right);
}

// Draws on the same two bars as SetHPBar, so whichever is called last decides what they show.
// Powers of 300 and 100 fill them to 0.75 and 0.25. The sum is taken in floats because two large
// ints could overflow.
void UI_PlayerBattle_PowerInfo::SetPower(int leftPower, int rightPower) {
    const float sum = static_cast<float>(leftPower) + static_cast<float>(rightPower);
    // Two sides without power share the bar evenly.
    const float left = sum > 0 ? static_cast<float>(leftPower) / sum : 0.5f;
    if (leftBar_) leftBar_->SetValue(left);
    if (rightBar_) rightBar_->SetValue(1 - left);
}

void UI_PlayerBattle_PowerInfo::ShowTimeLabel(bool show) {
    if (timeLabel_) timeLabel_->GetNode()->SetActive(show);
}

void UI_PlayerBattle_PowerInfo::OnFrame() {
    // While the clock is stopped the label is not touched, so it goes on showing the last time
    // written.
    if (!timeLabel_ || clockStopped_ || !SysPlugin::instance) return;
    const auto elapsed = static_cast<int64_t>(SysPlugin::GetServerTime()) - BattleInterface::m_BattleTime.Time;
    timeLabel_->SetText(Format::SecondsFormat_WithString(static_cast<int>(elapsed)));
}

void UI_PlayerBattle_TroopIcon::SetUp() {
    icon_ = Find<ui::Sprite>("Icon");
}

// NONE hides the node of the sprite only. The icon stays in the row's list and keeps its slot, and
// any other status shows it again.
void UI_PlayerBattle_TroopIcon::SetStatus(ePlayerBattleTroopStatus status) {
    if (!icon_) return;
    icon_->SetColor(Format::GetPlayerBattleTroopColor(status));
    icon_->GetNode()->SetActive(status != ePlayerBattleTroopStatus::NONE);
}

// Starts the row with an empty list and opens it to lookups: until made_ is set, GetIndex answers
// -1 for every id.
void UI_PlayerBattle_TroopIconCtrl::SetUp() {
    troopIconMap_.clear();
    made_ = true;
}

// Searches in row order and gives -1 for an unknown id. An index holds only until the next
// deletion, which moves the later icons down by one.
int UI_PlayerBattle_TroopIconCtrl::GetIndex(int64_t id) const {
    if (!made_) return -1;
    for (std::size_t i = 0; i < troopIconMap_.size(); ++i) {
        if (troopIconMap_[i] && troopIconMap_[i]->id == id) return static_cast<int>(i);
    }
    return -1;
}

// Finds the troop's icon or makes it, so asking twice for one id gives the same icon. The result
// is null when a new icon is needed and no prefab is set, so callers must check it.
Ref<UI_PlayerBattle_TroopIcon> UI_PlayerBattle_TroopIconCtrl::GetTroopIcon(int64_t id) {
    if (const int index = GetIndex(id); index >= 0) return troopIconMap_[static_cast<std::size_t>(index)];
    if (!troopIconPrefab) return nullptr;
    const Ref<Node> copy = troopIconPrefab->Clone(GetNode());
    copy->SetActive(true);
    // Must come before RepositionTween, which takes the icon's present place as the start of its
    // slide.
    copy->SetLocalPosition(kNewIconPlace);
    copy->SetLocalScale(1);
    const Ref<UI_PlayerBattle_TroopIcon> icon = copy->GetOrAddComponent<UI_PlayerBattle_TroopIcon>();
    icon->SetUp();
    icon->id = id;
    made_ = true;
    // The new icon joins the end of the list before the row is arranged, so its own slide is begun
    // too. As the third icon it goes from x 200 to 2 * 35 = 70.
    troopIconMap_.push_back(icon);
    RepositionTween();
    return icon;
}

void UI_PlayerBattle_TroopIconCtrl::DeleteTroopIcon(int64_t id) {
    const int index = GetIndex(id);
    if (index < 0) return;
    // A copy of the reference, not a reference into the list, because the entry is erased before
    // the node is destroyed.
    const Ref<UI_PlayerBattle_TroopIcon> icon = troopIconMap_[static_cast<std::size_t>(index)];
    troopIconMap_.erase(troopIconMap_.begin() + index);
    if (icon) icon->GetNode()->Destroy();
    // Closes the gap: with the default offset, deleting the second icon sends the third from x 70
    // to 35.
    RepositionTween();
}

void UI_PlayerBattle_TroopIconCtrl::ClearTroopIcons() {
    // Destroys every child of the row's node, whether or not the list holds it. The list must be
    // emptied with it, or lookups would still find the destroyed icons.
    GetNode()->DestroyChildren();
    troopIconMap_.clear();
}

// Each slide starts from where its icon is now, so a call in the middle of an earlier slide
// carries on from there without a jump. Only x is led to the slot; y and z stay. An empty entry is
// skipped but still counts as a slot.
void UI_PlayerBattle_TroopIconCtrl::RepositionTween() {
    for (std::size_t i = 0; i < troopIconMap_.size(); ++i) {
        const Ref<UI_PlayerBattle_TroopIcon>& icon = troopIconMap_[i];
        if (!icon) continue;
        const Vec3 now = icon->GetNode()->LocalPosition();
        const Ref<ui::TweenPosition> slide = ui::Tweener::Begin<ui::TweenPosition>(icon->GetNode(), kSlideSeconds);
        slide->from = now;
        slide->to = {static_cast<float>(i) * offset, now.y, now.z};
    }
}

void UI_PlayerBattle_TroopInfo::SetUp() {
    positionIcon_ = Find<ui::Sprite>("PositionIcon/Icon");
    labelSide = Find<ui::Label>("Label");
    troopIconCtrl_ = Find<UI_PlayerBattle_TroopIconCtrl>("TroopIcons");
    if (troopIconCtrl_) troopIconCtrl_->SetUp();
}

void UI_PlayerBattle_TroopInfo::SetIsAtkSideIcon(bool bAtkSide, bool bBattleContainSelf, bool bAlly) {
    _bAtkSide = bAtkSide;
    _bBattleContainSelf = bBattleContainSelf;
    _bAlly = bAlly;
    UpdateView();
}

void UI_PlayerBattle_TroopInfo::SetMonsterName(std::string name) {
    _forceSetName = std::move(name);
    UpdateView();
}

// The attacking side is tested first, so a set name changes the icon of a defender only; a named
// attacker keeps its attack icon.
std::string UI_PlayerBattle_TroopInfo::IconName() const {
    if (_bAtkSide) return _bAlly ? "icon_attack_mine" : "icon_attack_enemy";
    if (!_forceSetName.empty()) return "icon_monster";
    return _bAlly ? "icon_defend_mine" : "icon_defend_enemy";
}

// A set name goes before everything else. Next, if the viewer takes part, the sides are told apart
// as the viewer's and the other; otherwise they are called attackers and defenders.
std::string UI_PlayerBattle_TroopInfo::SideText() const {
    if (!_forceSetName.empty()) return _forceSetName;
    if (_bBattleContainSelf) return SysPlugin::Sys_GetTextData(_bAlly ? kViewerSide : kOtherSide);
    return SysPlugin::Sys_GetTextData(_bAtkSide ? kAttackers : kDefenders);
}

void UI_PlayerBattle_TroopInfo::UpdateView() {
    // Lets the setters be called before SetUp: the values they keep are drawn as soon as the parts
    // are found. SetUp also prepares the row of icons.
    if (!positionIcon_) SetUp();
    if (positionIcon_) positionIcon_->SetSprite(IconName());
    if (labelSide) labelSide->SetText(SideText());
}
