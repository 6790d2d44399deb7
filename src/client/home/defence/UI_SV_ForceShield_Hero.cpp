/*
 * Draws the two captain slots of the force field window and runs the list from which a captain is
 * picked for them. The pair itself lives in the window's Hero array, which this code reads and
 * writes through Heroes(), so the window must exist first. A tap on a slot opens the list and
 * records the slot in SetIdx; a tap on a row hands the slot and the captain's id to the window,
 * which sends or queues the choice. The window then calls SetHeroData to redraw both slots from
 * the array. SetUp has to run before anything else, since it finds the nodes and builds the icons
 * and rows.
 */
#include "client/home/defence/UI_SV_ForceShield_Hero.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroItem.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_SV_ForceShield_Hero);

namespace {

constexpr TextId kPowerHeading{201010020};
constexpr TextId kNoMainCaptain{203020008};
constexpr TextId kListTitles[] = {201010026, 201010027};
// The number of skill icons built for each slot, and the upper bound when a captain's skills are
// drawn into them.
constexpr int kSkills = 6;
constexpr int kYellowFrame = 5;
constexpr float kHintWidth = 1375;
constexpr float kListClose = 0.2f;
// These are the nodes that take the tap. Their parents are what SetHeroData shows and hides, and
// ShowList looks at the first empty one's parent to learn whether a main captain is set.
const char* const kEmpty[] = {"UI/HeroStage/IconHero/Empty/Hero1/IconEmpty",
                              "UI/HeroStage/IconHero/Empty/Hero2/IconEmpty"};
const char* const kSet[] = {"UI/HeroStage/IconHero/Set/Hero01/Btn", "UI/HeroStage/IconHero/Set/Hero02/Btn"};

// Returns a reference, so an assignment through it changes the window's own pair. The window is
// not checked for null here.
std::array<int, 2>& Heroes() {
    return UI_SV_ForceShield::_Instance->Hero;
}

}  // namespace

// The later sort is the stronger one: rows end up by Data2, highest first, and the stable sort
// keeps the Data1 order among equals. As InitHeroList fills them, that is quality first and then
// data id: (quality 3, id 10), (4, 5), (3, 12) become (4, 5), (3, 12), (3, 10).
void UI_SV_ForceShield_Hero::SortIdle(std::vector<SortRow>& rows) {
    std::ranges::stable_sort(rows, [](const SortRow& a, const SortRow& b) { return a.Data1 > b.Data1; });
    std::ranges::stable_sort(rows, [](const SortRow& a, const SortRow& b) { return a.Data2 > b.Data2; });
}

// Works out the number shown above the list from the idle count and the two slots, where an id
// below 1 is an empty slot. With 5 idle, slot 1 open and only a main captain set, the result is 4.
// With slot 0 open and a second captain set, one is taken off and added back, giving 5. An idle
// count below 1 is returned unchanged.
int UI_SV_ForceShield_Hero::ListCount(int idle, int slot, int main, int second) {
    int count = idle;
    if (count >= 1) {
        const int held[] = {main, second};
        for (int other = 0; other < 2; ++other) {
            if (other != slot && held[other] >= 1) --count;
        }
        if (second >= 1) ++count;
    }
    return count;
}

void UI_SV_ForceShield_Hero::SetUp() {
    HeroInfoMgr::Instance().InitAllHeroList();
    SetTextAt(GetNode(), "UI/HeroStage/Power/Label", Format::GetTextData(kPowerHeading));
    Label_Power = Child<ui::Label>("UI/HeroStage/Power/Label_Value");
    Label_HeroName = {Child<ui::Label>("UI/HeroStage/Name/Hero1/Label_Name"),
                      Child<ui::Label>("UI/HeroStage/Name/Hero2/Label_Name")};
    CountLabel = Child<ui::Label>("UI/HeroList/Animation/TopArea/HeroCount/CountLabel");
    Label_Text = Child<ui::Label>("UI/HeroList/Animation/TopArea/ComboBoxList/NameLabel");
    ShowAt(GetNode(), "UI/HeroList/Animation/TopArea/ComboBoxList/Icon", false);

    // When the icon part does not load, no icons are made and HeroSkillList stays empty;
    // SetHeroSkill checks the list's size for that reason.
    const Ref<Node> skillShape = LoadPart("UI/IconSkill/IconSkill");
    for (int slot = 0; slot < 2; ++slot) {
        const Ref<ui::Grid> grid = Child<ui::Grid>(Format::Fill("UI/HeroStage/Skills/SkillList{0}/Grid", slot + 1));
        const Ref<Node> holderShape = grid->GetNode()->Child("prefab(0.35) => IconSkill");
        // The shape stays in the grid as a hidden template. Its clones are switched on one by one
        // below.
        holderShape->SetActive(false);
        for (int i = 0; i < kSkills && skillShape; ++i) {
            const Ref<Node> holder = holderShape->Clone(grid->GetNode());
            holder->SetName(Format::Fill("skill_{0}", i + 1));
            holder->SetActive(true);
            const Ref<Node> icon = skillShape->Clone(holder);
            icon->ResetTransform();
            const Ref<UIIconSkill> skill = icon->GetComponent<UIIconSkill>();
            skill->SetUp();
            // The stage tells no skill's level: its badge would show empty.
            skill->SetSkillLv(0);
            skill->ShowIconHeroGrayScale(true);
            for (const Ref<SpriteGrayScale>& grey : icon->FindAllInChildren<SpriteGrayScale>(true)) grey->SetUp();
            // Pushed in skill order, so position i here belongs to entry i of the captain's skill
            // group.
            HeroSkillList.at(slot).push_back(skill);
        }
        grid->Reposition();
    }
    for (int slot = 0; slot < 2; ++slot) {
        BtHeronEmpty.at(slot) = Child(kEmpty[slot]);
        BtHeronSet.at(slot) = Child(kSet[slot]);
        // The first argument tells an empty slot (0) from a filled one (1), the second is the
        // slot. The slot is captured by value, because the handler outlives the loop.
        ui::Listen(BtHeronEmpty.at(slot)).click = {this, [this, slot] { ShowList(0, slot); }};
        ui::Listen(BtHeronSet.at(slot)).click = {this, [this, slot] { ShowList(1, slot); }};
        SoundMgr::ButtonSoundPlay(BtHeronEmpty.at(slot), SoundMgr::ConfirmBtnClick);
        SoundMgr::ButtonSoundPlay(BtHeronSet.at(slot), SoundMgr::ConfirmBtnClick);
    }
    CloneUnit = LoadPart("UI/FormatInfo/FormatInfoHeroItem");
    Scrollview = Child<ui::ScrollView>("UI/HeroList/Animation/Heros/ScrollView");
    Table = Child<ui::Table>("UI/HeroList/Animation/Heros/ScrollView/Table");
    TweenList = Child<ui::TweenPosition>("UI/HeroList/Animation");
    InitHeroList();
    int main = 0, second = 0;
    // The core's pair replaces whatever the array held, and only then are the slots drawn.
    // SetHeroData needs the labels, buttons and skill icons found above.
    SysPluginHome::Forcefield_GetHero(main, second);
    Heroes() = {main, second};
    SetHeroData();
}

// Rebuilds the rows and Sort_List together from the captains idle at this moment. The list is kept
// faint while rows are added and made opaque at the end. GetNextIdle and the idle test in
// HeroOutofHome_GetNext work from this snapshot, not from a fresh question to the core.
void UI_SV_ForceShield_Hero::InitHeroList() {
    if (const Ref<ui::Panel> panel = Scrollview->GetComponent<ui::Panel>()) panel->SetAlpha(0.1f);
    DiscardChildren(Table->GetNode());
    int count = 0;
    std::vector<int> ids;
    SysPluginCaptain::GetIdleCaptains(count, ids);
    Sort_List.clear();
    for (const int id : ids) {
        const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(id);
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(id);
        // A captain without an instance is dropped silently, one without type data with a warning.
        // Neither gets a row, so the rows can be fewer than the ids returned.
        if (!captain) continue;
        if (!type) {
            engine::Log::Warning("null == captainTypeData : {}", id);
            continue;
        }
        Sort_List.push_back({id, captain->m_DataID, type->m_Quality,
                             HeroInfoMgr::Instance().GetHeroStarCountByCaptainInstance(captain),
                             HeroInfoMgr::Instance().GetHeroCurLv(id)});
    }
    // Sorted before the rows are made, because each row's index and place in the table follow
    // Sort_List.
    SortIdle(Sort_List);
    for (int index = 0; index < std::ssize(Sort_List) && CloneUnit; ++index) {
        const SortRow& row = Sort_List.at(index);
        FormatInfoHeroItemInfo info;
        info.m_DataID = row.Data1;
        info.m_HeroQuality = row.Data2;
        info.m_StarCount = row.Data3;
        info.m_HeroLevel = row.Data4;
        if (const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(row.ID))
            info.m_IconName = type->m_Portrait;
        info.m_BgType = static_cast<uint8_t>(row.Data2);
        info.m_FrameType = kYellowFrame;
        const Ref<Node> unit = CloneUnit->Clone(Table->GetNode());
        unit->ResetTransform();
        unit->SetActive(true);
        // The name carries the captain's id, and FindSetHeroTogglePick finds the row by it.
        // Changing the pattern here means changing it there.
        unit->SetName(Format::Fill("unit_{0}", row.ID));
        const Ref<UIFormatInfoHeroItem> item = unit->GetComponent<UIFormatInfoHeroItem>();
        item->SetUp();
        item->SetHeroItemInfo(info);
        item->SetIndexOfHeroList(index);
        item->ShowPick(true);
        // The index and id are copied into the handler, since `row` refers to an element of
        // Sort_List and the tap comes long after this loop.
        item->RegisterOnSetSelectHeroCallback({this, [this, index, id = row.ID](FormatInfoHeroItemInfo) {
                                                   SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
                                                   OnClickUnit(index, id);
                                               }});
        Table->Reposition();
        Scrollview->ResetPosition();
    }
    if (const Ref<ui::Panel> panel = Scrollview->GetComponent<ui::Panel>()) panel->SetAlpha(1);
}

// While the list is open, a tap on either slot closes it instead of opening it for the other.
// Otherwise param1 is 0 for an empty slot and 1 for a filled one, and param2 is the slot.
void UI_SV_ForceShield_Hero::ShowList(int param1, int param2) {
    if (ToggleList) {
        Start(HideList());
        return;
    }
    // An empty second slot opens only once there is a main captain. A filled second slot comes
    // with param1 as 1 and passes.
    if (param1 == 0 && param2 != 0 && BtHeronEmpty.at(0)->Parent()->IsActive()) return Msg::Show(kNoMainCaptain);
    Label_Text->SetText(Format::GetTextData(kListTitles[param2 == 0 ? 0 : 1]));
    const std::array<int, 2>& heroes = Heroes();
    CountLabel->SetText(
        std::to_string(ListCount(SysPluginCaptain::GetIdleCaptainCount(), param2, heroes[0], heroes[1])));
    TweenList->SetEnabled(true);
    TweenList->Replay();
    ToggleList = true;
    // Must be set before the call below, which marks and hides rows for this slot. OnClickUnit
    // later uses it to know where the chosen captain goes.
    SetIdx = param2;
    FindSetHeroTogglePick();
}

// Brings the rows into line with the slot being filled. All are first shown and unmarked, which
// undoes what the last opening hid or picked, and then the slot's present captain is marked. For
// slot 0 the second captain's row stays: with {7, 9}, picking 9 as main makes the window clear the
// second slot, leaving {9, 0}.
void UI_SV_ForceShield_Hero::FindSetHeroTogglePick() {
    const std::array<int, 2>& heroes = Heroes();
    for (const Ref<Node>& row : Table->GetNode()->Children()) {
        row->SetActive(true);
        if (const Ref<UIFormatInfoHeroItem> item = row->GetComponent<UIFormatInfoHeroItem>()) item->ShowPick(false);
    }
    // The list holds the captains who lead no troop: one on the shield who has taken a troop since has no row.
    const auto row = [this](int captain) {
        return engine::FindOptional(Table->GetNode(), Format::Fill("unit_{0}", captain));
    };
    // The main captain cannot be picked again as the second.
    if (SetIdx == 1 && heroes[0] >= 1) {
        if (const Ref<Node> main = row(heroes[0])) main->SetActive(false);
    }
    Table->Reposition();
    Scrollview->ResetPosition();
    if (heroes.at(SetIdx) >= 1) HeroIconTogglePick(row(heroes.at(SetIdx)), true);
}

// Accepts a null row and does nothing, which covers a captain who is set but has no row in the
// list.
void UI_SV_ForceShield_Hero::HeroIconTogglePick(const Ref<Node>& row, bool show) {
    if (const Ref<UIFormatInfoHeroItem> item = row ? row->GetComponent<UIFormatInfoHeroItem>() : nullptr)
        item->ShowPick(show);
}

// Takes the first entry of Sort_List that is not `id`, so the best in the sorted order. The result
// is 0, an empty slot, when there is no other.
int UI_SV_ForceShield_Hero::GetNextIdle(int id) const {
    const auto other = std::ranges::find_if(Sort_List, [id](const SortRow& row) { return row.ID != id; });
    return other == Sort_List.end() ? 0 : other->ID;
}

// Returns at once when the main captain exists and is among the idle. Changes are made in the
// window's array alone: nothing is sent to the core and the slots are not redrawn here.
void UI_SV_ForceShield_Hero::HeroOutofHome_GetNext() {
    std::array<int, 2>& heroes = Heroes();
    const auto idle = [this](int id) {
        return std::ranges::any_of(Sort_List, [id](const SortRow& row) { return row.ID == id; });
    };
    const bool main = !!SysPluginCaptain::GetCaptainInstance(heroes[0]);
    if (main && idle(heroes[0])) return;
    if (SysPluginCaptain::GetCaptainInstance(heroes[1])) {
        if (idle(heroes[1])) {
            heroes = {0, 0};
        } else {
            heroes[0] = GetNextIdle(heroes[1]);
            heroes[1] = GetNextIdle(heroes[0]);
        }
    } else {
        heroes = {GetNextIdle(0), 0};
    }
}

// ToggleList stays true during the wait, so for those 0.2 seconds a tap on a slot still counts as
// a tap on an open list. The tween is rewound only afterwards.
Task UI_SV_ForceShield_Hero::HideList() {
    co_await Wait::Seconds(kListClose);
    ToggleList = false;
    TweenList->Rewind();
}

// The window raises the veil for the choice as it sends or queues it: one that goes nowhere leaves none standing.
void UI_SV_ForceShield_Hero::OnClickUnit(int, int id) {
    // SetIdx is the slot recorded when the list was opened. The choice goes out at once and does
    // not wait for the list to close.
    SetCaption(SetIdx, id);
    Start(HideList());
}

void UI_SV_ForceShield_Hero::SetCaption(int idx, int id) {
    if (UI_SV_ForceShield::_Instance) UI_SV_ForceShield::_Instance->Forcefield_SetHero(idx, id);
}

// Only hides the icons. They are built once in SetUp and reused for whichever captain comes next.
void UI_SV_ForceShield_Hero::ClearSkillSlot(int slot) {
    for (const Ref<UIIconSkill>& skill : HeroSkillList.at(slot)) skill->SetActive(false);
}

// Redraws both slots from the window's pair and adds up their power. An empty slot shows a dash
// and adds nothing. A captain without type data shows as set, but adds no power and gets no
// skills. Those cases use continue, so the total and the return to MODE_NORMAL at the end are
// reached whatever the slots hold.
void UI_SV_ForceShield_Hero::SetHeroData() {
    int power = 0;
    for (int slot = 0; slot < 2; ++slot) {
        // Has to come first: SetHeroSkill switches on only the icons it fills, and the former
        // captain's would otherwise remain.
        ClearSkillSlot(slot);
        const int id = Heroes().at(slot);
        const Ref<Node> empty = BtHeronEmpty.at(slot)->Parent();
        const Ref<Node> set = BtHeronSet.at(slot)->Parent();
        if (id < 1) {
            Label_HeroName.at(slot)->SetText("-");
            empty->SetActive(true);
            set->SetActive(false);
            continue;
        }
        empty->SetActive(false);
        set->SetActive(true);
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(id);
        if (!type) continue;
        Label_HeroName.at(slot)->SetText(Format::GetTextData(type->m_NameID));
        SetHeroSkill(slot, id);
        if (const Ref<UITroopInfoIconHero> portrait = set->FindInChildren<UITroopInfoIconHero>(true)) {
            portrait->SetUp();
            portrait->SetIcon(type->m_Portrait);
            portrait->SetActive(true);
            portrait->SetBgSpirte(type->m_Quality);
            portrait->SetFrameSprite(kYellowFrame);
        }
        power += SysPluginCaptain::GetCaptainCombatPoint(id);
    }
    Label_Power->SetText(Format::ValueFormat(power));
    if (UI_SV_ForceShield::_Instance) UI_SV_ForceShield::_Instance->_UIMode._Mode = UI_Mode::MODE_NORMAL;
}

// Fills the slot's icons from the captain's skill group by position. A position without skill data
// is passed over and its icon stays hidden, leaving the others at their own index.
void UI_SV_ForceShield_Hero::SetHeroSkill(int slot, int heroID) {
    HeroInfoMgr::Instance().DetectHeroSkillHint(heroID);
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(heroID);
    if (!captain) return;
    for (int i = 0; i < kSkills && i < std::ssize(HeroSkillList.at(slot)); ++i) {
        const Maybe<SkillData> row = SysPluginData::GetSkillData(static_cast<int>(captain->m_SkillGroup.at(i)));
        const Ref<UIIconSkill> icon = HeroSkillList.at(slot).at(i);
        if (!row) continue;
        icon->SetActive(true);
        icon->SetSkillIcon(row->m_IconName);
        if (captain->m_SkillLv.at(i) != 0) {
            for (const Ref<SpriteGrayScale>& grey : icon->GetNode()->FindAllInChildren<SpriteGrayScale>(true)) {
                grey->m_IsActive = false;
                grey->RefreshGrayScale();
            }
        }
        // Assigned anew for each captain, so the hint opens for the id now in the slot. The same
        // index i selects the skill in the hint data.
        ui::Listen(icon->GetNode()).click = {this, [this, icon, heroID, i] { HintSkill(icon->GetNode(), heroID, i); }};
    }
}

// Builds the skill's hint line by line and opens it at the tapped icon. Nothing happens without
// hint data, a button or the window manager.
void UI_SV_ForceShield_Hero::HintSkill(Ref<Node> btn, int heroID, int SkillIdx) {
    const Maybe<HeroInfoHeroSkillHintData> hint = HeroInfoMgr::Instance().GetHeroSkillHintDataMap(heroID, SkillIdx);
    if (!hint || !btn || !PopWindowManager::instance) return;
    // The order of the table is the order of the lines. `text` is a reference into `hint`, which
    // must therefore outlive the table. `before` and `after` wrap the text in colour and bold
    // tags.
    const struct {
        const std::string& text;
        const char* before;
        const char* after;
        bool bold;
    } parts[] = {{hint->m_SkillName, "[000000][b]", "[/b][-]", true},
                 {hint->m_InitiativeOrPassiveHint, "[000000]", "[-]", false},
                 {hint->m_RegeHint, "[FF8989][b]", "[/b][-]", false},
                 {hint->m_SkillDescription, "[000000]", "[-]", false},
                 {hint->m_UpgradePreview, "[000000][b]", "[/b][-]", false},
                 {hint->m_UpgradePreviewContent, "[000000]", "[-]", false},
                 {hint->m_AwakeningBefore, "[AEAEAE][b]", "[/b][-]", false},
                 {hint->m_AwakeningBeforeContent, "[000000]", "[-]\n", false},
                 {hint->m_AwakeningAfter, "[AEAEAE][b]", "[/b][-]", false},
                 {hint->m_AwakeningAfterContent, "[000000]", "[-]\n", false},
                 {hint->m_LastHint, "[FF8989]", "[-]", false}};
    std::vector<Ref<Node>> lines;
    for (const auto& part : parts) {
        // An empty text gets no line, so a skill without, say, awakening texts leaves no gap.
        if (part.text.empty()) continue;
        const Ref<HintLabelItem> line =
            HintLabelItem::Create(part.before + part.text + part.after, kHintWidth, part.bold);
        // The size follows the `bold` field, not the [b] tag: the skill's name gets 24, while the
        // other lines get 20 even where their tags make them bold.
        line->SetFontSize(part.bold ? 24 : 20);
        lines.push_back(line->GetNode());
    }
    PopWindowManager::instance->hintWindow->PopUp(btn->Position(), lines, ui::Pivot::Bottom, true);
}
