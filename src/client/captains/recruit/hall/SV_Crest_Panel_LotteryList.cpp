/*
 * Builds and plays the list of drawn rewards. SetData() clones a row, left nearly transparent, and
 * a birth effect, left inactive; ShowItem() later fades the row in, starts the effect and, with
 * the last row, brings in the return button. A row and its effect sit under different parents and
 * are paired only by a shared name. SetUp() must come first, since the other methods use the nodes
 * and prefabs it finds. ClickReturn() raises bClose, which stays up until Clear().
 */
#include "client/captains/recruit/hall/SV_Crest_Panel_LotteryList.h"

#include "client/captains/recruit/UI_LotteryItem.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(SV_Crest_Panel_LotteryList);

namespace {

constexpr TextId kReturn{100006043};
/// Said once for the whole list, so it names no captain.
constexpr TextId kAlreadyOwned{984000001};
// Alpha of a row that waits for its turn; the fade in ShowItem() starts from the same value, so
// the row doesn't jump as it begins.
constexpr float kUnseen = 0.01f;
// Used for a row whose effect is missing or has no scale tween to take the duration from.
constexpr float kDefaultFade = 0.3f;
constexpr Vec3 kWholeScreen{2048, 2048, 0};

// Picks the effect in SetData(); with no window to ask, the answer is false and the row gets the
// first effect prefab.
bool IsSingleDraw() {
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    return window && window->callTime == 1;
}

void Collect(const Ref<Node>& node, std::vector<Ref<ui::Tweener>>& found) {
    for (const Ref<ui::Tweener>& tween : node->GetComponents<ui::Tweener>()) found.push_back(tween);
    for (const Ref<Node>& child : node->Children()) Collect(child, found);
}

}  // namespace

void SV_Crest_Panel_LotteryList::SetUp() {
    scrollView_ = Find<ui::ScrollView>("RewardItem/ScrollView");
    table_ = Child<ui::Table>("RewardItem/ScrollView/Table");
    EffectTransform = Child("RewardItem/EffectList");
    CloneObj = Child("RewardItem/ItemIcon");
    CloneObj->SetActive(false);
    lotteryEffectPrefab1_ = LoadPart("UI/Effect/Prefab/UI_Fx_Item_born_01");
    lotteryEffectPrefab2_ = LoadPart("UI/Effect/Prefab/UI_Fx_Item_born_02");
    HeroEffectPrefab_ = LoadPart("UI/Effect/Prefab/UI_Fx_IconHero_Glow_01");
    ReturnButton = Child<UniversalButton>("Button/UniversalButton");
    ReturnButton->SetUp(ButtonEnum::BLUE, {this, &SV_Crest_Panel_LotteryList::ClickReturn});
    ReturnButton->ShowText(Format::GetTextData(kReturn));
    ShowAt(ReturnButton->GetNode(), "BgSprite", false);
    // The button is the whole screen: after the last row a tap anywhere hands the hall back.
    if (const Ref<engine::BoxCollider> box = ReturnButton->GetComponent<engine::BoxCollider>())
        box->size = kWholeScreen;
    TweenlButton = Child("Button")->GetComponent<ui::TweenPosition>();
    if (TweenlButton) TweenlButton->SetEnabled(false);
    GainedLabelObj = Find("Label");
    if (GainedLabelObj) {
        GainedLabelObj->SetActive(false);
        SetTextAt(GainedLabelObj, "NameLabel", Format::GetTextData(kAlreadyOwned));
    }
}

void SV_Crest_Panel_LotteryList::Clear() {
    DiscardChildren(table_->GetNode());
    if (TweenlButton) {
        TweenlButton->Rewind();
        TweenlButton->SetEnabled(false);
    }
    // The node switched off is the button's parent, "Button", which also carries the slide tween;
    // ShowItem() turns the same node on.
    ReturnButton->GetNode()->Parent()->SetActive(false);
    ShowIfPresent(GainedLabelObj, false);
    bClose = false;
}

void SV_Crest_Panel_LotteryList::SetGained() {
    ShowIfPresent(GainedLabelObj, true);
}

Ref<Node> SV_Crest_Panel_LotteryList::RowAt(int index) const {
    return table_->GetNode()->Find(fmt::format("{:03}", index));
}

void SV_Crest_Panel_LotteryList::SetData(const ItemData& row, int value, int index) {
    const Ref<Node> rowObject = CloneObj->Clone(table_->GetNode());
    // Index 7 becomes "007", the name that RowAt() looks for and that the effect copy takes over
    // below.
    rowObject->SetName(fmt::format("{:03}", index));
    rowObject->SetActive(true);
    const Ref<Node> object = rowObject->Child("Object");
    const Ref<Node> card = UI_LotteryItem::AddCell(object, row, value, scrollView_);
    UI_LotteryItem::HintOnTap(card, row, value, {this, &SV_Crest_Panel_LotteryList::LotteryHeroHint},
                              {this, &SV_Crest_Panel_LotteryList::LotteryItemHint});
    // A card that can't be seen yet takes no taps; the end of the fade in ShowItem() turns the
    // collider on.
    SetCollider(rowObject, false);
    if (const Ref<Node> effect = (IsSingleDraw() ? lotteryEffectPrefab2_ : lotteryEffectPrefab1_)) {
        const Ref<Node> copy = effect->Clone(EffectTransform);
        copy->SetName(rowObject->Name());
        copy->SetActive(false);
    }
    SetItemData(object, row, value);
    ResetPosition();
}

void SV_Crest_Panel_LotteryList::SetItemData(const Ref<Node>& rowObject, const ItemData& row, int value) {
    rowObject->GetOrAddComponent<UI_LotteryItem>()->SetItemData(row, value);
    if (const Ref<ui::Widget> widget = rowObject->GetComponent<ui::Widget>()) widget->SetAlpha(kUnseen);
}

// Order matters: the table must lay out its rows before SetEffectPosition() copies their positions
// to the effects.
void SV_Crest_Panel_LotteryList::ResetPosition() {
    table_->GetNode()->SetActive(true);
    table_->Reposition();
    if (scrollView_) scrollView_->ResetPosition();
    SetEffectPosition();
}

void SV_Crest_Panel_LotteryList::SetEffectPosition() {
    for (const Ref<Node>& effect : EffectTransform->Children()) {
        if (const Ref<Node> row = table_->GetNode()->Find(effect->Name())) effect->SetPosition(row->Position());
    }
}

// Switches one box only, the first met in the walk, which starts at the row itself. The pending
// list is a stack, so among siblings the last child is searched first.
void SV_Crest_Panel_LotteryList::SetCollider(const Ref<Node>& rowObject, bool enabled) {
    std::vector<Ref<Node>> pending{rowObject};
    while (!pending.empty()) {
        const Ref<Node> node = pending.back();
        pending.pop_back();
        if (const Ref<engine::BoxCollider> box = node->GetComponent<engine::BoxCollider>()) {
            box->SetEnabled(enabled);
            return;
        }
        for (const Ref<Node>& child : node->Children()) pending.push_back(child);
    }
}

// A row that was not built returns 0 at once, leaving bEnd and the return button as they were.
// Otherwise the fade takes its length from the effect's scale tween: a tween of 0.5 s gives a fade
// of 0.5 s and a result of 0.5.
float SV_Crest_Panel_LotteryList::ShowItem(int index, bool isLast) {
    engine::Log::Info("ShowItem:{}", index);
    const Ref<Node> row = RowAt(index);
    if (!row) return 0;
    const Ref<Node> object = row->Child("Object");
    const Ref<Node> effect = EffectTransform->Find(row->Name());
    float fade = kDefaultFade;
    if (effect) {
        if (const Ref<Node> point = effect->Find("Item_Motion_Point")) {
            if (const Ref<ui::TweenScale> scale = point->GetComponent<ui::TweenScale>()) fade = scale->duration;
        }
    }
    const Ref<ui::TweenAlpha> alpha = ui::Tweener::Begin<ui::TweenAlpha>(object, fade);
    alpha->from = kUnseen;
    alpha->to = 1;
    // Runs after the fade: the card takes taps only from here on, and the glow is added only if
    // the row's "Hero" node is active.
    alpha->onFinished.Set({this, [this, row, object] {
                               SetCollider(row, true);
                               const Ref<Node> hero = object->Find("Hero");
                               if (hero && hero->IsActive() && HeroEffectPrefab_)
                                   HeroEffectPrefab_->Clone(hero)->SetActive(true);
                           }});
    alpha->PlayForward();
    bEnd = isLast;
    if (isLast) {
        if (TweenlButton) {
            // Rewound before the parent is shown, so the button doesn't appear for a moment where
            // an earlier slide left it.
            TweenlButton->Rewind();
            TweenlButton->SetEnabled(true);
        }
        ReturnButton->GetNode()->Parent()->SetActive(true);
        if (TweenlButton) TweenlButton->PlayForward();
    }
    if (effect) ResetTween(effect);
    return fade;
}

void SV_Crest_Panel_LotteryList::ResetTween(const Ref<Node>& effect) {
    // The effect's name is its row index, so "007" gives 7. std::stoi throws on a name that
    // doesn't start with a number, so effect names must stay numeric.
    if (const Ref<Node> row = RowAt(std::stoi(effect->Name()))) effect->SetPosition(row->Position());
    effect->SetActive(true);
    std::vector<Ref<ui::Tweener>> tweens;
    Collect(effect, tweens);
    for (const Ref<ui::Tweener>& tween : tweens) {
        tween->SetEnabled(true);
        tween->Replay();
    }
}

// The effect copies are destroyed here, as Clear() removes only the rows. The panel does not hide
// itself; it only raises bClose.
void SV_Crest_Panel_LotteryList::ClickReturn() {
    if (SoundMgr::instance && SoundMgr::instance->MusicPlayer()) SoundMgr::instance->MusicPlayer()->SetPaused(false);
    EffectTransform->DestroyChildren();
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
    bClose = true;
    bEnd = false;
}

void SV_Crest_Panel_LotteryList::LotteryItemHint(const ItemData& row, Ref<Node> icon) {
    UI_LotteryItem::ItemHint(row, icon);
}

void SV_Crest_Panel_LotteryList::LotteryHeroHint(int captainID, Ref<Node> card) {
    UI_LotteryItem::HeroHint(captainID, card);
}
