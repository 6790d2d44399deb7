/*
 * Shows a set of rewards in one of two ways. _SetData fills the slots, after which OnFrame reveals
 * them one by one and then fades the list. PlaySequence flies cnt slots through a chain in which
 * each stage starts the next: _SetMotion_1, _PlaySparkle, _Step_Motion_Curve, _SetMotion_2. Both
 * ways use the same slots and end in _End_All. _Init must run first, since the rest works on the
 * nodes it finds.
 */
#include "client/ui/foundation/rewards/Main_UI_Reward.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/base/Checked.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr float kUnseen = 0.01f;
constexpr float kRevealInterval = 0.1f;
constexpr float kStagger = 0.05f;
constexpr int kIconsInRow = 5;
constexpr int kEndPoints = 7;
constexpr float kArcHeight = 100;
constexpr float kFlyingScale = 0.7f;
/// The backdrop reaches this far above and below the rows of icons.
constexpr float kBackdropMargin = 20;

// Slots start one after another: with a delay of 0.2, the slot at index 3 starts after 3 * 0.05 +
// 0.2 = 0.35 seconds. The rewind puts the slot at `from` right away, so it does not wait out the
// delay in its old state.
template <class Tween>
Ref<Tween> Animate(Ref<Node> slot, int index, decltype(Tween::to) from, decltype(Tween::to) to, float duration,
                   float delay) {
    const Ref<Tween> tween = ui::Tweener::Begin<Tween>(slot, duration);
    tween->from = from;
    tween->to = to;
    tween->delay = static_cast<float>(index) * kStagger + delay;
    tween->curve = engine::Curve::Smooth();
    tween->Rewind();
    return tween;
}

// The sparkle travels sideways only, keeping the height and depth of its start. It stays hidden
// until _PlaySparkle.
void AimSparkle(Ref<Node> sparkle, Vec3 from, float endX) {
    const Ref<ui::TweenPosition> move = sparkle->GetComponent<ui::TweenPosition>();
    move->from = from;
    move->to = {endX, from.y, from.z};
    sparkle->SetLocalPosition(from);
    sparkle->SetActive(false);
}

// A quadratic Bezier curve: t = 0 gives start, t = 1 gives end, and t = 0.5 a quarter of each plus
// half of control. Nothing is clamped, so a t above 1 runs on past the end.
Vec3 QuadraticCurve(Vec3 start, Vec3 control, Vec3 end, float t) {
    return Vec3::LerpUnclamped(Vec3::LerpUnclamped(start, control, t), Vec3::LerpUnclamped(control, end, t), t);
}

}  // namespace

REGISTER_COMPONENT(Main_UI_Reward, {"_Set_Main_UI_Reward", &Main_UI_Reward::_Set_Main_UI_Reward});

void Main_UI_Reward::_Init() {
    _Panel = GetComponent<ui::Panel>();
    _GameObj = Child("SceneNode");
    _Item_List = _GameObj->Child<ui::Grid>("Position/Item_List/Grid");
    _Show_Position_From = _GameObj->Child<ui::Grid>("Position/Show_Position_From/Grid");
    _Show_Position_To = _GameObj->Child<ui::Grid>("Position/Show_Position_To/Grid");
    m_ItemListParent = _Item_List->Child<ui::Widget>("..");
    m_Backdrop = m_ItemListParent->Child<ui::Widget>("Backdrop");
    _Sparkle_1 = _GameObj->Child("Saprkle/Saprkle_1");
    _Sparkle_2 = _GameObj->Child("Saprkle/Saprkle_2");
    _Effect = _GameObj->Child("Reward_Single/Effect");

    // Each slot gets its icon here, once, and FillSlot later only changes what it shows. Running
    // this again would give the slots a second icon.
    const Ref<Node> icon = ResourcesLoader::Instance()->GetAssetObject<Node>(UIItemIcon::kSmallTemplate);
    for (int i = 0; i < kSlots; ++i)
        ui::AddChild(GetItemListChild(i)->Child("UI_Fx_Item_born_01/Item_Motion_Point"), icon);
}

Ref<Node> Main_UI_Reward::SlotOf(Ref<ui::Grid> grid, int index) {
    // Indices count from 0 but node names from 1, so index 0 is "ItemIcon (1)".
    return grid->Child(fmt::format("ItemIcon ({})", index + 1));
}

// Both values are set because the tween in DoItemMotionFinished changes the list's own alpha,
// which the panel's alpha would not bring back.
void Main_UI_Reward::SetAlpha(float alpha) {
    _Panel->SetAlpha(alpha);
    m_ItemListParent->SetAlpha(alpha);
}

void Main_UI_Reward::_SetData(const std::vector<int>& listItem, const std::vector<int>& listItemNum) {
    // Items beyond the number of slots are dropped.
    cnt = std::min(engine::Count(listItem), kSlots);
    // A fade left from the last reward would otherwise hide this one and run _End_All on it.
    if (m_Item_ListTA) m_Item_ListTA->SetEnabled(false);
    m_Revealed.items.clear();
    m_Revealed.counts.clear();
    ++m_Revealed.reveals;
    for (int i = 0; i < kSlots; ++i) {
        // An unknown item leaves its slot unfilled but still counts in cnt. The counts list must
        // be at least as long as the part of the item list that is used, or at() throws.
        m_Filled[i] = i < cnt && FillSlot(i, listItem[i], listItemNum.at(i));
        GetItemListChild(i)->SetActive(m_Filled[i]);
        if (!m_Filled[i]) continue;
        m_Revealed.items.push_back(listItem[i]);
        m_Revealed.counts.push_back(listItemNum.at(i));
    }
    _Item_List->Reposition();
    FitRows();
    // The filled slots were active just for the layout. They are hidden again so that RevealNext
    // can bring them in one at a time.
    for (int i = 0; i < kSlots; ++i) GetItemListChild(i)->SetActive(false);
    SetAlpha(1);
    m_StartItemMotion = true;
    m_CurItemMotionIdx = 0;
}

// The rows stand on a backdrop of their height, so that the icons read over a busy screen, and a last row that is not
// full stands in the middle under the others.
void Main_UI_Reward::FitRows() {
    // Call this right after the grid's Reposition, since the shift is added to the positions
    // found. Seven icons make (7 + 4) / 5 = 2 rows with two in the last, and those two move right
    // by (5 - 2) / 2 = 1.5 cells. A single short row is not shifted here.
    std::vector<Ref<Node>> shown;
    for (int i = 0; i < kSlots; ++i) {
        if (m_Filled[i]) shown.push_back(GetItemListChild(i));
    }
    const int count = engine::Count(shown);
    const int rows = (count + kIconsInRow - 1) / kIconsInRow;
    m_Backdrop->SetHeight(static_cast<float>(rows) * _Item_List->cell.y + 2 * kBackdropMargin);
    const int inLastRow = count % kIconsInRow;
    if (rows < 2 || inLastRow == 0) return;
    const float shift = static_cast<float>(kIconsInRow - inLastRow) * _Item_List->cell.x / 2;
    for (int i = count - inLastRow; i < count; ++i) {
        const Ref<Node> slot = shown.at(static_cast<size_t>(i));
        slot->SetLocalPosition(slot->LocalPosition() + Vec3{shift, 0, 0});
    }
}

Upcall<std::vector<std::string>()>& Main_UI_Reward::PassPictures() {
    // One hook serves all instances, and it exists from the first call on.
    static Upcall<std::vector<std::string>()> pictures;
    return pictures;
}

bool Main_UI_Reward::FillSlot(int index, int itemId, int count) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (!item) return false;
    const Ref<UIItemIcon> icon = GetItemListChild(index)->FindInChildren<UIItemIcon>(true);
    icon->SetUp();
    icon->SetItemData(item);
    icon->SetCount(count);
    const std::vector<std::string> pictures = PassPictures()();
    // The pictures go by slot, not by item: the first one replaces the icon of slot 0, whatever it
    // holds.
    if (index < engine::Count(pictures)) icon->SetOtherItemIcon(pictures[index]);
    return true;
}

void Main_UI_Reward::OnFrame() {
    if (m_OnArc) _Motion_Curve();
    if (m_StartItemMotion) DoItemMotion();
}

// The countdown loses a fixed step each frame, so the icons come a fixed number of frames apart.
void Main_UI_Reward::DoItemMotion() {
    // A reconnect ends the show at once, without the fade and without calling OnFinishedAct.
    if (SysPluginTutorialFlow::Hooks().reconnecting()) {
        m_StartItemMotion = false;
        return _End_All();
    }
    // The first icon comes without a wait. With one item, or none, there is nothing left to count
    // down to.
    if (m_CurItemMotionIdx == 0) {
        RevealNext();
        if (cnt < 2) return DoItemMotionFinished();
    }
    m_NextItemMotionDelay -= Time::kFixedStep;
    if (m_NextItemMotionDelay > 0) return;
    RevealNext();
    if (m_CurItemMotionIdx >= cnt) DoItemMotionFinished();
}

void Main_UI_Reward::RevealNext() {
    m_NextItemMotionDelay = kRevealInterval;
    // The index moves on even when the slot is unfilled, so an unknown item costs one interval in
    // which nothing appears.
    const int index = m_CurItemMotionIdx++;
    if (!m_Filled.at(index)) return;
    const Ref<Node> slot = GetItemListChild(index);
    slot->SetActive(true);
    for (const Ref<ui::Tweener>& tweener : slot->FindAllInChildren<ui::Tweener>(true)) tweener->Replay();
}

void Main_UI_Reward::DoItemMotionFinished() {
    SysPluginTutorialFlow::Hooks().rewardItemsShown();
    m_StartItemMotion = false;
    // The tween is kept so that _SetData can stop it if another reward arrives before it has
    // finished.
    m_Item_ListTA = ui::TweenTo<ui::TweenAlpha>(m_ItemListParent->GetNode(), 0, 1);
    m_Item_ListTA->delay = 1;
    m_Item_ListTA->onFinished.Set({this, &Main_UI_Reward::_End_All});
    // Last, since it may start the next reward.
    OnFinishedAct.CallOnce();
}

void Main_UI_Reward::_End_All() {
    SetAlpha(kUnseen);
    // This switches off the parent, so whoever shows the next reward has to switch the parent on
    // again.
    GetNode()->Parent()->SetActive(false);
}

void Main_UI_Reward::_Test() {
    cnt = engine::Random::Global().Range(1, 11);
}

Task Main_UI_Reward::PlaySequence() {
    _GameObj->SetActive(true);
    // The nodes stay nearly invisible while they are moved to their starting places, and appear
    // once the motion is set up.
    SetAlpha(kUnseen);
    _Reset();
    co_await Wait::Seconds(0.1);
    _Play_BaseObj();
    // The grids are laid out before _SetMotion_1, which reads its start and end points from their
    // slots.
    _SetGrid();
    _SetMotion_1();
    SetAlpha(1);
}

// Adds the height of the grid's parent to the slot's own, so that rows under different parents
// keep their distance when an item slot takes the place.
Vec3 Main_UI_Reward::PlaceIn(Ref<ui::Grid> grid, int index) {
    const Vec3 slot = SlotOf(grid, index)->LocalPosition();
    return {slot.x, slot.y + grid->GetNode()->Parent()->LocalPosition().y, grid->GetNode()->LocalPosition().z};
}

void Main_UI_Reward::_Reset() {
    for (int i = 0; i < kSlots; ++i) {
        const Ref<Node> slot = GetItemListChild(i);
        slot->GetComponent<ui::Widget>()->SetAlpha(kUnseen);
        slot->SetLocalScale(kFlyingScale);
        slot->SetLocalPosition(PlaceIn(_Show_Position_From, i));
    }
}

void Main_UI_Reward::_Play_BaseObj() {
    // Five items still count as one row; from six on the effect is stretched to double height and
    // the sparkles start from the two-row positions.
    const bool oneRow = cnt <= kIconsInRow;
    _Effect->SetLocalScale({1, oneRow ? 1.0f : 2.0f, 1});
    AimSparkle(_Sparkle_1, oneRow ? SparkleVec_1_Top_From : SparkleVec_2_Top_From, SparkleVec_1_X_EndPos.x);
    AimSparkle(_Sparkle_2, oneRow ? SparkleVec_1_Bottom_From : SparkleVec_2_Bottom_From, SparkleVec_2_X_EndPos.x);
    _Effect->GetComponent<ui::TweenAlpha>()->Replay();
}

void Main_UI_Reward::_SetGrid() {
    for (const Ref<ui::Grid>& grid : {_Show_Position_From, _Show_Position_To, _Item_List}) {
        // The three grids show the same number of slots, so index i means matching places in each.
        for (int i = 0; i < kSlots; ++i) SlotOf(grid, i)->SetActive(i < cnt);
        grid->Reposition();
    }
}

void Main_UI_Reward::_SetMotion_1() {
    for (int i = 0; i < cnt; ++i) {
        const Ref<Node> slot = GetItemListChild(i);
        Animate<ui::TweenAlpha>(slot, i, kUnseen, 1, Motion_1_Alpha_Duration, Motion_1_Alpha_StartDelay);
        const auto move =
            Animate<ui::TweenPosition>(slot, i, PlaceIn(_Show_Position_From, i), PlaceIn(_Show_Position_To, i),
                                       Motion_1_Position_Duration, Motion_1_Position_StartDelay);
        // The last slot starts latest and all moves take equally long, so its end is the end of
        // the stage.
        if (i == cnt - 1) move->onFinished.Set({this, &Main_UI_Reward::_PlaySparkle});
    }
}

void Main_UI_Reward::_PlaySparkle() {
    // Both sparkles start together, so one of them is enough to set off the next stage. The
    // handler is in place before they play.
    _Sparkle_1->GetComponent<ui::TweenAlpha>()->onFinished.Set(
        {this, [this] { CallOnceAfter(Delay_Motion1_To_2_Curve, &Main_UI_Reward::_Step_Motion_Curve); }});
    for (const Ref<Node>& sparkle : {_Sparkle_1, _Sparkle_2}) {
        sparkle->SetActive(true);
        ui::Tweener::PlayGroup(sparkle);
    }
}

void Main_UI_Reward::_Step_Motion_Curve() {
    _deltaTime = 0;
    m_OnArc = true;
    // The arc has no end of its own: OnFrame keeps moving the slots until this timer runs
    // _SetMotion_2.
    CallOnceAfter(Delay_Curve_To_Motion2, &Main_UI_Reward::_SetMotion_2);
}

void Main_UI_Reward::_Motion_Curve() {
    // Despite its name this is the time since the arc began, and it serves as the curve's t, so
    // one second covers the whole arc.
    _deltaTime += Time::Delta();
    for (int i = 0; i < cnt; ++i) {
        const Vec3 start = SlotOf(_Show_Position_From, i)->LocalPosition();
        const Vec3 target = SlotOf(_Show_Position_To, i)->LocalPosition();
        // The first five icons bend upwards and the rest downwards, and all of them end at x = 0
        // at their target's height. With the control at half the start's x, the sideways speed is
        // even: from -200, x is -100 at t = 0.5.
        const Vec3 control{start.x / 2, target.y + (i < kIconsInRow ? kArcHeight : -kArcHeight), target.z};
        GetItemListChild(i)->SetLocalPosition(QuadraticCurve(start, control, {0, target.y, target.z}, _deltaTime));
    }
}

void Main_UI_Reward::_SetMotion_2() {
    // The arc must stop first, or it would overwrite the position tweens in each frame. They start
    // from wherever it left the slots.
    m_OnArc = false;
    for (int i = 0; i < cnt; ++i) {
        const Ref<Node> slot = GetItemListChild(i);
        Animate<ui::TweenAlpha>(slot, i, 1, kUnseen, Motion_2_Alpha_Duration, Motion_2_Alpha_StartDelay);
        Animate<ui::TweenScale>(slot, i, {kFlyingScale, kFlyingScale, 1}, {0.2f, 0.2f, 0.2f}, Motion_2_Scale_Duration,
                                Motion_2_Scale_StartDelay);
        const auto move = Animate<ui::TweenPosition>(slot, i, slot->LocalPosition(), EndPointOf(slot),
                                                     Motion_2_Position_Duration, Motion_2_Position_StartDelay);
        if (i == cnt - 1) move->onFinished.Set({this, [this] { CallOnceAfter(0.5f, &Main_UI_Reward::_End_All); }});
    }
}

Vec3 Main_UI_Reward::EndPointOf(Ref<Node> slot) const {
    int number = 0;
    // A slot without this component goes to end point 0. One whose resource type is known goes to
    // that type's position, and any other to a random end point.
    if (const auto icon = slot->GetComponent<UI_ItemIcon_Old>()) {
        const Maybe<ResTypeData> type = SysPluginData::GetResourceTypeData(icon->GetItemData().Or({}).m_ResourceType);
        number = type ? type->m_Position : engine::Random::Global().Range(0, kEndPoints);
    }
    return _Item_List->Child(fmt::format("End_Position/{}", number))->LocalPosition();
}

void Main_UI_Reward::CallOnceAfter(float delay, void (Main_UI_Reward::*method)()) {
    // A request is ignored while the same method is pending, so the first delay stands and a stage
    // is not queued twice.
    if (!IsCallPending(method)) CallAfter(delay, method);
}
