/*
 * Fills the statistics panel from two sources: the statistics kept by the open profile, and the
 * name and portrait that the main panel already shows. Init comes first, as it keeps the main
 * panel's parts, wires the title bar and makes the portrait. Show can then run for one player
 * after another and rewrites the panel, so the main panel should be filled before it. Taps on edit
 * and copy just raise events, and whoever subscribed does the work.
 */
#include "client/lord/UI_LordInfo_Detail.h"

#include "client/lord/LordInfoNewMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_LordInfo_Detail);

namespace {

constexpr TextId kTitle{200010019}, kOtherTitle{900036}, kPower{101000026}, kKills{100006005};

// Pairs a caption with a pointer to a counter of the statistics, so that one loop can print them
// all without naming them.
struct Row {
    TextId text;
    uint32_t QueryLordStatistics::* counter;
};

// The flag comes last and defaults to false, so a group for everybody simply leaves it out.
struct Group {
    TextId title;
    std::vector<Row> rows;
    bool ownOnly = false;
};

const std::vector<Group>& Groups() {
    using S = QueryLordStatistics;
    // Built at the first call and kept. The order here is the order on the screen, and a new line
    // in the table needs no more than an entry here.
    static const std::vector<Group> groups{
        {200019001,
         {{200019004, &S::buildingPow},
          {200019005, &S::myTechPow},
          {200019003, &S::shipTroopPow},
          {200019006, &S::captainPow}},
         true},
        {200019007,
         {{200019002, &S::historyTopPow},
          {200019008, &S::win},
          {200019009, &S::lose},
          {200019010, &S::myCrash},
          {200019014, &S::scout}}},
        {200019011, {{200019012, &S::totalgatherRes}, {200019013, &S::totaltransRes}, {200019015, &S::help}}},
    };
    return groups;
}

std::string Number(uint32_t value) {
    return Format::ValueFormat(static_cast<float>(value), 0);
}

}  // namespace

void UI_LordInfo_Detail::Init(Ref<ui::Picture> textureHead, Ref<ui::Sprite> spriteHead, Ref<ui::Label> labelName,
                              Ref<ui::Label> labelPower, Ref<ui::Label> labelKill) {
    MainPanel_TextureHead = textureHead;
    MainPanel_SpriteHead = spriteHead;
    MainPanel_LabelName = labelName;
    MainPanel_LabelPower = labelPower;
    MainPanel_LabelKill = labelKill;
    ColliderPanel = GetNode()->Find("PowerDetail/ColliderPanel");
    if (const Ref<UI_TitleController> title = Find<UI_TitleController>("Static/Top04")) {
        title->SetUp(false);
        title->RegisterOnBack({this, &UI_LordInfo_Detail::OnClickBack});
        title->RegisterOnClose({this, &UI_LordInfo_Detail::OnClickClose});
        title->SetTitleText(Format::GetTextData(kTitle));
    }
    // The portrait is cloned just once: a second Init finds it and does not put another on top.
    if (!DetaiIconLordObj) {
        if (const Ref<Node> holder = GetNode()->Find("Header/LordHead")) {
            if (const Ref<Node> portrait = LoadPart("UI/IconLord/IconLord")) {
                DetaiIconLordObj = portrait->Clone(holder);
                PlaceUnder(DetaiIconLordObj, nullptr);
            }
        }
    }
}

void UI_LordInfo_Detail::Show(bool my) {
    GetNode()->SetActive(true);
    if (const Ref<ui::Button> copy = Find<ui::Button>("Header/Name/BtnCopy"))
        Taps::BindWithSound(copy, {this, &UI_LordInfo_Detail::OnClickCopy});
    // The name is copied from the main panel's label and not put together again, so the two panels
    // show the same text.
    if (MainPanel_LabelName) SetTextIfPresent(Find<ui::Label>("Header/Name/Label"), MainPanel_LabelName->Text());
    const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
    // Until the statistics have arrived, the power, the kills and the table keep what they showed
    // before.
    if (profile && profile->DetailValue()) {
        const QueryLordStatistics& s = *profile->DetailValue();
        // The total is the sum of the four figures that the own profile lists in its first group:
        // 100, 50, 30 and 20 give 200.
        const uint32_t power = s.buildingPow + s.myTechPow + s.shipTroopPow + s.captainPow;
        SetTextIfPresent(Find<ui::Label>("Header/Power/LabelValue"),
                         Format::Captioned(Format::GetTextData(kPower), Number(power)));
        SetTextIfPresent(Find<ui::Label>("Header/Kill/LabelValue"),
                         Format::Captioned(Format::GetTextData(kKills), Number(s.kill)));
    }
    my ? SetMyDetail() : SetOtherPlayerDetail();
    // FillGroups uses the profile and its statistics without a check of its own, so this condition
    // must stay in front of it.
    if (profile && profile->DetailValue()) FillGroups(my);
    SetDetailHeadTexture();
}

// One panel serves both kinds of profile, so this must show again whatever SetOtherPlayerDetail
// hid, and the other way round.
void UI_LordInfo_Detail::SetMyDetail() {
    ShowIfPresent(ColliderPanel, true);
    if (const Ref<ui::Button> edit = Find<ui::Button>("Header/Name/BtnEdit")) {
        edit->SetActive(true);
        Taps::BindWithSound(edit, {this, &UI_LordInfo_Detail::OnClickEditName});
    }
    SetTitle(kTitle);
}

void UI_LordInfo_Detail::SetOtherPlayerDetail() {
    ShowIfPresent(ColliderPanel, false);
    ShowIfPresent(GetNode()->Find("Header/Name/BtnEdit"), false);
    SetTitle(kOtherTitle);
}

void UI_LordInfo_Detail::SetTitle(TextId text) {
    if (const Ref<UI_TitleController> title = Find<UI_TitleController>("Static/Top04"))
        title->SetTitleText(Format::GetTextData(text));
}

// Builds the table anew from three templates: a block for a group, a heading and a line. Each
// clone is switched on by hand, so the templates themselves can stay hidden.
void UI_LordInfo_Detail::FillGroups(bool my) {
    const Ref<Node> table = GetNode()->Find("PowerDetail/Scroll View/Table");
    const Ref<Node> unit = GetNode()->Find("PowerDetail/Clone/Unit");
    const Ref<Node> title = GetNode()->Find("PowerDetail/Clone/Title");
    const Ref<Node> detail = GetNode()->Find("PowerDetail/Clone/Detail");
    // Checked before the old rows are destroyed: if a part is absent, the table stays as it was
    // and is not left empty.
    if (!table || !unit || !title || !detail) return;
    // The old blocks go at once, before new ones are cloned, so that the layout below counts just
    // the new ones.
    for (const Ref<Node>& child : table->Children()) child->DestroyNow();
    const QueryLordStatistics& figures = *LordInfoNewMgr::Instance->DetailValue();
    for (const Group& group : Groups()) {
        // The own profile gets three blocks; another player's gets two, with five and three lines.
        if (group.ownOnly && !my) continue;
        const Ref<Node> block = unit->Clone(table);
        PlaceUnder(block, nullptr);
        block->SetActive(true);
        const Ref<Node> rows = block->Find("Table");
        const Ref<Node> heading = title->Clone(rows);
        PlaceUnder(heading, nullptr);
        heading->SetActive(true);
        SetTextIfPresent(heading->Find<ui::Label>("Label"), Format::GetTextData(group.title));
        for (const Row& row : group.rows) {
            const Ref<Node> line = detail->Clone(rows);
            PlaceUnder(line, nullptr);
            line->SetActive(true);
            SetTextIfPresent(line->Find<ui::Label>("Label"), Format::GetTextData(row.text));
            // The member access binds first: row.counter yields the pointer, which is then applied
            // to the figures.
            SetTextIfPresent(line->Find<ui::Label>("LabelValue"), Number(figures.*row.counter));
        }
        // The lines within a block are arranged before the blocks themselves, so that the outer
        // layout finds them in place.
        if (const Ref<ui::Arranger> arranger = rows->GetComponent<ui::Arranger>()) arranger->Reposition();
    }
    if (const Ref<ui::Arranger> arranger = table->GetComponent<ui::Arranger>()) arranger->Reposition();
    // Comes last, once the content has its new layout, so that the list starts from its beginning
    // for the new player.
    if (const Ref<ui::ScrollView> scroll = Find<ui::ScrollView>("PowerDetail/Scroll View")) scroll->ResetPosition();
}

// Takes over the texture that the main panel shows at this moment. A portrait set there later
// appears here at the next Show.
void UI_LordInfo_Detail::SetDetailHeadTexture() {
    if (!DetaiIconLordObj) return;
    FindOnce(DetaiTextureHead, DetaiIconLordObj, "ImgPanel/ImgTexture");
    FindOnce(DetaiSpriteHead, DetaiIconLordObj, "ImgPanel/Sprite");
    if (DetaiSpriteHead) DetaiSpriteHead->SetActive(false);
    // With no picture on either side the clone keeps the look it has.
    if (!DetaiTextureHead || !MainPanel_TextureHead) return;
    DetaiTextureHead->SetActive(true);
    DetaiTextureHead->SetTexture(MainPanel_TextureHead->GetTexture());
}

// Goes back to the main panel of the same profile, whereas closing leaves the profile altogether
// and has the home base redrawn.
void UI_LordInfo_Detail::OnClickBack() {
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_MAIN);
}

void UI_LordInfo_Detail::OnClickClose() {
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->CloseUI(true);
}
