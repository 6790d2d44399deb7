/*
 * Draws the march's one or two captains and passes taps on their buttons to the slots that the
 * owner registers. SetUp has to run first, because it finds the nodes and clones the skill icons
 * that later calls fill in. SetSelectHeroID is the full refresh: it stores both ids, chooses the
 * one- or two-captain layout by the first captain's stars, and has InitHero set names, pictures
 * and skills. SetSelectHero repaints a single place and leaves the stored ids alone. Those ids
 * also decide which captain a tapped skill icon describes, so they have to agree with what is
 * drawn.
 */
#include "client/fleet/formation/captains/UIFormatInfoHeroStage.h"

#include <charconv>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/FormatInfoTextureHeroCtrl.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIFormatInfoHeroStage);

namespace {

using HeroOrderType = FormatInfoEnums::HeroOrderType;

constexpr TextId kFirstSkills{100006006};
constexpr TextId kSecondSkills{100006007};
constexpr TextId kStageHelp{201010040};
constexpr TextId kNotYet{199000099};
constexpr TextId kNeedsStars{204002004};
constexpr TextId kMore{955000063}, kMoreInfo{955000064};
// Counted from zero, so this is the sixth icon of a list, the node named 16 or 26. It is drawn
// without the level text that the other five carry.
constexpr int kAwakeningSlot = 5;
constexpr int kSkillDepth = 101;
// Ends with a slash because the captain's ModelID is appended to it directly.
constexpr std::string_view kFigurePath = "Spine/Art/";

// The number completes the picture's prefab name, so each place can have its own template for the
// same captain. GetTextureHeroPrefab also relies on 3 meaning the second captain's place, the one
// place with a picture for "nobody here".
int SlotOf(HeroOrderType place) {
    switch (place) {
        case HeroOrderType::ONE_HERO_ZERO: return 1;
        case HeroOrderType::TWO_HERO_FIRST: return 2;
        case HeroOrderType::TWO_HERO_SECOND: return 3;
        default: return 0;
    }
}

int StarsOf(int heroID) {
    return HeroInfoMgr::Instance().GetHeroStarCountByHeroID(heroID);
}

}  // namespace

// Static, so a hint can be closed without a stage at hand. Tap handlers call it before they open
// anything, so that the old hint is gone first.
void UIFormatInfoHeroStage::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}

// Lowers the flag that PopHint raises; it does not itself ask for a hint to be closed.
void UIFormatInfoHeroStage::RefreshIsCurrShowHint() {
    if (UIFormatInfoMain::Instance) UIFormatInfoMain::Instance->g_IsCurrShowHint = false;
}

void UIFormatInfoHeroStage::SetUp() {
    InitHintLabelItem();
    InitStatic();
    InitHeroStage();
}

// The prefab is not cloned in this class. Its presence is a condition: without it, the help button
// and the skill icons open no hint.
void UIFormatInfoHeroStage::InitHintLabelItem() {
    m_HintLabelItemPrefabObj = ResourcesLoader::Instance()->GetAssetObject<Node>(HINT_LABEL_ITEM_PREFAB_PATH);
}

void UIFormatInfoHeroStage::InitStatic() {
    if ((m_BgBtnObj = Find("Static/BgBtn")))
        ui::Listen(m_BgBtnObj).click = {this, &UIFormatInfoHeroStage::OnClickBgBtn};
}

// The icon prefab is loaded before anything else because InitHeroIconSkills, at the end of the
// loop below, builds nothing without it. Parts are looked up by path and may be absent, which is
// why later methods test them for null before use.
void UIFormatInfoHeroStage::InitHeroStage() {
    m_HeroIconSkillPrefabObj = ResourcesLoader::Instance()->GetAssetObject<Node>(HERO_ICON_SKILL_PREFAB_PATH);
    m_HeroNameLabel = Find<ui::Label>("Name/NameLabel");
    m_HeroRootObj = Find("HeroRoot");
    // Stores the node in the member even when the lookup fails, and attaches the tap only when it
    // succeeds.
    const auto button = [this](const char* path, Ref<Node>& node, void (UIFormatInfoHeroStage::*tap)()) {
        if ((node = Find(path))) ui::Listen(node).click = {this, tap};
    };
    button("Btns/Hero1SwitchBtn", m_Hero1SwitchBtn, &UIFormatInfoHeroStage::OnClickHero1SwitchBtn);
    button("Btns/Hero2SwitchBtn", m_Hero2SwitchBtn, &UIFormatInfoHeroStage::OnClickHero2SwitchBtn);
    button("Btns/Hero2RemoveBtn", m_Hero2RemoveBtn, &UIFormatInfoHeroStage::OnClickHero2RemoveBtn);
    button("Btns/HeroQandABtn", m_HeroQandABtn, &UIFormatInfoHeroStage::OnClickHeroQandABtn);
    m_Hero2SwitchBtnFrame = Find<ui::Sprite>("Btns/Hero2SwitchBtn/Frame");
    m_Hero2SwitchBtnIcon = Find<ui::Sprite>("Btns/Hero2SwitchBtn/Icon");
    m_MoreBtnObj = Find("Btns/MoreBtn");
    if ((m_MoreBtnSLB = Find<SingleLineButton>("Btns/MoreBtn/SingleLineButton"))) {
        m_MoreBtnSLB->SetUp();
        m_MoreBtnSLB->SetMode(ButtonEnum::TEXT);
        m_MoreBtnSLB->SetStatus(ButtonEnum::BLUE);
        m_MoreBtnSLB->SetCenterText(Format::GetTextData(kMore));
        m_MoreBtnSLB->OnClickBtn = {this, &UIFormatInfoHeroStage::OnClickMoreBtn};
    }
    m_Hero1Toggle = m_Hero2Toggle = false;
    if ((m_Hero2SkillListBtnObj = Find("Btns/Hero2SkillListBtn"))) {
        ui::Listen(m_Hero2SkillListBtnObj).click = {this, &UIFormatInfoHeroStage::OnClickHero2SkillListBtn};
    }
    if ((m_Hero2SkillListTitle = Find<ui::Label>("Btns/Hero2SkillListBtn/SkillLabel"))) {
        m_Hero2SkillListTitle->SetText(Format::GetTextData(kSecondSkills));
    }
    // For n = 1 the paths are "Skills/SkillList1" and "Skills/SkillList1/Table". The table has to
    // be stored before InitHeroIconSkills runs, since that method reads it back to find the cells.
    for (int n = 1; n <= 2; ++n) {
        const std::string list = "Skills/SkillList" + std::to_string(n);
        SkillListObj(n) = Find(list);
        SkillListTable(n) = Find<ui::Table>(list + "/Table");
        if ((SkillListTitle(n) = Find<ui::Label>(list + "/SkillLabel"))) {
            SkillListTitle(n)->SetText(Format::GetTextData(n == 1 ? kFirstSkills : kSecondSkills));
        }
        InitHeroIconSkills(n);
    }
}

// Builds a list's icons once. The test for an existing list lets DetectHeroSkill call this on
// every refresh without cloning twice, and gives a list that could not be built earlier another
// chance.
void UIFormatInfoHeroStage::InitHeroIconSkills(int listNumber) {
    std::vector<Ref<UIIconSkill>>& icons = IconSkillList(listNumber);
    const Ref<ui::Table> table = SkillListTable(listNumber);
    if (!icons.empty() || !m_HeroIconSkillPrefabObj || !table) return;
    for (int i = 0; i < kSkillIcons; ++i) {
        // List 2 with i = 3 gives "24". The same name finds the cell, is given to the clone, and
        // is parsed again by OnClickHeroSkillDescription, so the three have to change together.
        const std::string name = std::to_string(listNumber * 10 + i + 1);
        Ref<Node> holder = table->GetNode()->Find(name);
        if (!holder) continue;
        // The holder may scale the icon down to the table's cells.
        if (const Ref<Node> inner = holder->Find("Scale")) holder = inner;
        const Ref<Node> node = m_HeroIconSkillPrefabObj->Clone(holder);
        // Stays hidden until SetHeroIconSkill has a skill to put in it.
        node->SetActive(false);
        node->SetName(name);
        node->SetLocalPosition({});
        const Ref<UIIconSkill> icon = node->GetComponent<UIIconSkill>();
        if (icon) {
            icon->SetUp();
            icon->SetSkillIcon("");
            icon->ToggleBg(i != kAwakeningSlot);
            icon->SetSkillLv(0);
            icon->ShowIconHeroGrayScale(true);
            node->SetLocalScale({1, 1, 1});
        }
        ui::Listen(node).click = {this, &UIFormatInfoHeroStage::OnClickHeroSkillDescription};
        SkillObjArr(listNumber).at(i) = node;
        // The entry is null if the prefab carries no UIIconSkill, so users of the list test each
        // entry.
        icons.push_back(icon);
    }
}

// The frame and the icon lie inside the switch button, so hiding them leaves the button itself in
// place: an empty second place can still be tapped to choose a captain.
void UIFormatInfoHeroStage::DetectHero2RemoveAndSwitchBtn() {
    if (!m_Hero2SwitchBtnFrame || !m_Hero2SwitchBtnIcon || !m_Hero2RemoveBtn) return;
    const bool second = m_SecondHeroID > 0;
    m_Hero2SwitchBtnFrame->GetNode()->SetActive(second);
    m_Hero2SwitchBtnIcon->GetNode()->SetActive(second);
    m_Hero2RemoveBtn->SetActive(second);
}

void UIFormatInfoHeroStage::DetectShowSkillList() {
    if (!m_SkillList1Obj || !m_SkillList2Obj) return;
    m_SkillList1Obj->SetActive(m_FirstHeroID > 0);
    m_SkillList2Obj->SetActive(m_SecondHeroID > 0);
}

// The layout depends on the first captain's stars, not on whether a second captain is given. With
// three stars and a second id of 0, the two-captain layout shows an empty second place; with two
// stars, ids 7 and 9 become 7 and 0.
void UIFormatInfoHeroStage::SetSelectHeroID(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
    DetectHero2RemoveAndSwitchBtn();
    DetectShowSkillList();
    const bool two = StarsOf(m_FirstHeroID) >= MARCH_HERO_LIMIT_STAR_COUNT;
    // First comes before second on purpose: SetHeroName does not write the label for
    // TWO_HERO_FIRST while the second name is empty, and the call for TWO_HERO_SECOND then does.
    // Passing -1 to the places of the other layout removes their pictures without touching the
    // names.
    if (two) {
        InitHero(HeroOrderType::TWO_HERO_FIRST, m_FirstHeroID);
        InitHero(HeroOrderType::TWO_HERO_SECOND, m_SecondHeroID);
        InitHero(HeroOrderType::ONE_HERO_ZERO, -1);
    } else {
        m_SecondHeroID = 0;
        InitHero(HeroOrderType::ONE_HERO_ZERO, m_FirstHeroID);
        InitHero(HeroOrderType::TWO_HERO_FIRST, -1);
        InitHero(HeroOrderType::TWO_HERO_SECOND, -1);
    }
    if (m_SkillList1Obj) {
        m_SkillList1Obj->SetLocalPosition(two ? SKILL_LIST_1_TWO_HERO_POS : SKILL_LIST_1_ONE_HERO_POS);
    }
    if (m_Hero2SkillListBtnObj) m_Hero2SkillListBtnObj->SetActive(!two);
    if (m_Hero2SwitchBtn) m_Hero2SwitchBtn->SetActive(two);
    // The second id has just been set to 0, after the buttons were first matched to it, so they
    // are matched again.
    if (!two) DetectHero2RemoveAndSwitchBtn();
    if (m_HeroQandABtn) m_HeroQandABtn->SetActive(true);
    if (m_Hero1SwitchBtn) m_Hero1SwitchBtn->SetActive(true);
    // Sent last, so the slot receives the second id as it stands after the star check, not as it
    // was passed in.
    m_OnSelectHeroIDCallBack(m_FirstHeroID, m_SecondHeroID);
}

// A negative id clears the picture and leaves name and skills alone. Zero, or an id without type
// data, blanks the name and asks for picture 0. Only a known captain gets as far as the skills;
// for an empty place the icons keep their old content, and DetectShowSkillList hides the list by
// its id.
void UIFormatInfoHeroStage::InitHero(HeroOrderType heroOrderType, int heroID) {
    if (heroID < 0) return DetectTextureHero(heroOrderType, "", -1);
    const Maybe<CaptainTypeData> type = FormatInfoMgr::GetHeroTypeData(heroID);
    if (heroID == 0 || !type) {
        SetHeroName(heroOrderType, 0);
        return DetectTextureHero(heroOrderType, "", 0);
    }
    SetHeroName(heroOrderType, type->m_NameID);
    DetectTextureHero(heroOrderType, "", type->m_ID);
    DetectHeroSkill(heroOrderType, heroID);
}

// A captain without type data, name or portrait changes nothing at all, and the slot is not called
// either. The stored ids are not updated here; that is left to SetSelectHeroID.
void UIFormatInfoHeroStage::SetSelectHero(HeroOrderType heroOrderType, FormatInfoHeroItemInfo heroItemInfo) {
    const Maybe<CaptainTypeData> type = FormatInfoMgr::GetHeroTypeData(heroItemInfo.m_DataID);
    if (!type || type->m_NameID <= 0 || std::string_view(type->m_Portrait).empty()) return;
    SetHeroName(heroOrderType, type->m_NameID);
    DetectTextureHero(heroOrderType, "", heroItemInfo.m_DataID);
    DetectHeroSkill(heroOrderType, heroItemInfo.m_DataID);
    m_OnSetFormatPageCallBack(ShowStatus::NORMAL, heroOrderType, true, false);
}

// Keeps both names between calls, because each call brings one name while the label shows the
// pair. An id below 1 counts as no name.
void UIFormatInfoHeroStage::SetHeroName(HeroOrderType heroOrderType, int heroNameID) {
    if (!m_HeroNameLabel) return;
    const std::string name = heroNameID < 1 ? std::string() : Format::GetTextData(TextId{heroNameID});
    switch (heroOrderType) {
        case HeroOrderType::ONE_HERO_ZERO:
            // A lone captain has no partner, so a second name left from the two-captain layout
            // must go, or the label would still join the two.
            m_Hero1Name = name;
            m_Hero2Name.clear();
            break;
        case HeroOrderType::TWO_HERO_FIRST: m_Hero1Name = name; break;
        case HeroOrderType::TWO_HERO_SECOND: m_Hero2Name = name; break;
        default: break;
    }
    // With only a first name A, ONE_HERO_ZERO writes "A", and TWO_HERO_SECOND writes A followed by
    // a blank second line. TWO_HERO_FIRST leaves the label as it is, since the second name is
    // expected next.
    if (!m_Hero1Name.empty() && m_Hero2Name.empty()) {
        if (heroOrderType == HeroOrderType::ONE_HERO_ZERO) {
            m_HeroNameLabel->SetText(Format::Fill(HEEO_NAME_FORMAT_0, m_Hero1Name));
        } else if (heroOrderType == HeroOrderType::TWO_HERO_SECOND) {
            m_HeroNameLabel->SetText(Format::Fill(HERO_NAME_FORMAT_2, m_Hero1Name, ""));
        }
    } else if (m_Hero1Name.empty() && !m_Hero2Name.empty()) {
        m_HeroNameLabel->SetText(Format::Fill(HERO_NAME_FORMAT_2, m_Hero2Name, ""));
    } else {
        m_HeroNameLabel->SetText(Format::Fill(HERO_NAME_FORMAT_1, m_Hero1Name, m_Hero2Name));
    }
}

const std::string& UIFormatInfoHeroStage::NameText() const {
    // Static because the method returns a reference, which has to outlive the call when there is
    // no label.
    static const std::string kNone;
    return m_HeroNameLabel ? m_HeroNameLabel->Text() : kNone;
}

// Old pictures are removed before the new one is chosen. When there is no prefab for the id, as
// with -1, nothing is added afterwards, and that is how a place is cleared.
void UIFormatInfoHeroStage::DetectTextureHero(HeroOrderType heroOrderType, std::string, int heroID) {
    DeleteOldTextureHeroExistInScene(heroOrderType, heroID);
    const Ref<Node> prefab = GetTextureHeroPrefab(heroOrderType, heroID);
    if (prefab && m_HeroRootObj) GenerateTextureHero(heroOrderType, heroID, prefab);
}

// Goes by the tag that GenerateTextureHero puts on each picture; children without one are left
// alone. It removes another captain's picture from this place, and this captain's picture from any
// other place. When captain 7 goes from TWO_HERO_FIRST to ONE_HERO_ZERO, the old picture goes by
// the second rule. A picture that matches in both place and id stays and is used again.
void UIFormatInfoHeroStage::DeleteOldTextureHeroExistInScene(HeroOrderType heroOrderType, int heroID) {
    if (!m_HeroRootObj) return;
    for (const Ref<Node>& child : m_HeroRootObj->Children()) {
        const Ref<FormatInfoTextureHeroCtrl> tag = child->GetComponent<FormatInfoTextureHeroCtrl>();
        if (!tag) continue;
        const bool otherHere = tag->m_HeroOrderType == heroOrderType && tag->m_HeroID != heroID;
        const bool thisElsewhere = tag->m_HeroOrderType != heroOrderType && tag->m_HeroID == heroID;
        if (otherHere || thisElsewhere) child->DestroyNow();
    }
}

// For a real captain, the slot number is filled into the name from the table, so a template ending
// in "{0}" ends in 3 for the second place. Id 0 has a picture in slot 3 only; elsewhere it gives
// null, as negative ids do.
Ref<Node> UIFormatInfoHeroStage::GetTextureHeroPrefab(HeroOrderType heroOrderType, int heroID) {
    const int slot = SlotOf(heroOrderType);
    std::string name;
    if (heroID >= 1) {
        const Designer_CaptainTypeData& type = DataTableManager::GetCaptainTypeData(static_cast<uint32_t>(heroID));
        // The lookup returns a reference, so a missing row is recognised by its ID of 0 and not by
        // null.
        if (type.ID == 0) {
            engine::Log::Error("ID : {} captainType is null", heroID);
            return nullptr;
        }
        name = Format::Fill(type.TextureHero, slot);
    } else if (heroID == 0 && slot == 3) {
        name = TEXTURE_HERO_EMPTY_PREFAB_NAME;
    } else {
        return nullptr;
    }
    return ResourcesLoader::Instance()->GetAssetObject<Node>(Format::Fill(TEXTURE_HERO_PREFAB_PATH, name));
}

// The caller has already checked m_HeroRootObj, which is used here without a test.
void UIFormatInfoHeroStage::GenerateTextureHero(HeroOrderType heroOrderType, int heroID, Ref<Node> prefab) {
    for (const Ref<Node>& child : m_HeroRootObj->Children()) {
        const Ref<FormatInfoTextureHeroCtrl> tag = child->GetComponent<FormatInfoTextureHeroCtrl>();
        // The picture survived the removal step, so it is already the right one. Without this
        // return, each refresh would stack another copy on it.
        if (tag && tag->m_HeroID == heroID && tag->m_HeroOrderType == heroOrderType) return;
    }
    const Ref<Node> picture = prefab->Clone(m_HeroRootObj);
    picture->SetActive(true);
    // The tag is what later calls use to find this picture again; without it the picture could be
    // neither reused nor removed.
    const Ref<FormatInfoTextureHeroCtrl> tag = picture->AddComponent<FormatInfoTextureHeroCtrl>();
    tag->m_HeroID = heroID;
    tag->m_HeroOrderType = heroOrderType;
    // A slot's picture template shows whichever captain it is given: the figure that the captain's model names.
    const Ref<ui::Picture> figure = picture->Find<ui::Picture>("Figure");
    // The empty picture, with id 0, ends here: it has no captain whose figure could be loaded.
    if (heroID < 1 || !figure) return;
    const Designer_CaptainTypeData& type = DataTableManager::GetCaptainTypeData(static_cast<uint32_t>(heroID));
    figure->LoadTexture(std::string(kFigurePath) + type.ModelID);
}

// Both arrays need six entries, because they are read by icon index with at(). If they are
// shorter, or the captain has no data, the icons stay as they were.
void UIFormatInfoHeroStage::DetectHeroSkill(HeroOrderType heroOrderType, int heroID) {
    const Shared<HeroInfoHeroData> data = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
    if (!data || data->m_HeroSkillIDArr.size() < kSkillIcons || data->m_HeroSkillLvArr.size() < kSkillIcons) return;
    // A lone captain and the first of two share list 1. SetSelectHeroID moves that list to suit
    // the layout.
    int list = -1;
    if (heroOrderType == HeroOrderType::ONE_HERO_ZERO || heroOrderType == HeroOrderType::TWO_HERO_FIRST) list = 1;
    if (heroOrderType == HeroOrderType::TWO_HERO_SECOND) list = 2;
    if (list < 0) return;
    InitHeroIconSkills(list);
    std::vector<Ref<UIIconSkill>>& icons = IconSkillList(list);
    int shown = 0;
    for (int i = 0; i < std::ssize(icons); ++i) {
        if (!icons.at(i)) continue;
        const int skill = data->m_HeroSkillIDArr.at(i);
        if (skill >= 1) {
            SetHeroIconSkill(icons, i, skill, data->m_HeroSkillLvArr.at(i), i != kAwakeningSlot);
            ++shown;
        } else {
            icons.at(i)->GetNode()->SetActive(false);
        }
        // The cell is hidden along with its icon, because the table arranges cells: with
        // skipHidden set, a hidden one takes up no room and the rest close up.
        ShowIfPresent(SkillCell(list, i), skill >= 1);
    }
    if (const Ref<ui::Table> table = SkillListTable(list)) {
        table->skipHidden = true;
        table->columns = SkillColumns(shown, heroOrderType == HeroOrderType::ONE_HERO_ZERO);
        table->Reposition();
    }
}

int UIFormatInfoHeroStage::SkillColumns(int shown, bool alone) {
    // With 5 skills, a lone captain gets 5 columns and so one row. One of two captains gets (5 +
    // 1) / 2 = 3 columns, so rows of 3 and 2; adding 1 rounds an odd count up and keeps it to two
    // rows.
    return alone ? shown : (shown + 1) / 2;
}

// Builds the name as InitHeroIconSkills does: list 2, index 0 is cell "21". The result is null
// when the table or the cell is absent.
Ref<Node> UIFormatInfoHeroStage::SkillCell(int listNumber, int index) {
    const Ref<ui::Table> table = SkillListTable(listNumber);
    return table ? table->GetNode()->Find(std::to_string(listNumber * 10 + index + 1)) : nullptr;
}

void UIFormatInfoHeroStage::SetHeroIconSkill(std::vector<Ref<UIIconSkill>>& list, int index, int skillID, int level,
                                             bool showLevel) {
    if (index >= std::ssize(list) || !list.at(index)) return;
    const Ref<UIIconSkill>& icon = list.at(index);
    icon->SetUp();
    // A skill without data skips this step, but its level and visibility are still set below.
    if (const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillID)) icon->SetSkillIcon(skill->m_IconName);
    icon->ToggleBg(index != kAwakeningSlot);
    icon->SetSkillLv(level);
    if (!showLevel) icon->ShowSkillLv(false);
    // Level 0 means a skill the captain has but has not raised, so it is shown in grey and not
    // hidden.
    icon->ShowIconHeroGrayScale(level == 0);
    icon->GetNode()->SetLocalScale({1, 1, 1});
    icon->SetDepth(kSkillDepth);
    icon->GetNode()->SetActive(true);
}

// Taps

void UIFormatInfoHeroStage::Toggle(bool& toggle, HeroOrderType place) {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    const Ref<UIFormatInfoFormatPage> page = UIFormatInfoFormatPage::Instance;
    // Leaves before the toggle changes, so the next tap still starts from the true state of the
    // page.
    if (!page || !page->Animator()) return;
    OnRefreshIsCurrShowHintCallback();
    const bool opening = !toggle;
    // SWITCH_HERO tells the page that the list is coming in for this place, NORMAL that it is
    // going away. The two slide names below swap in step with it.
    m_OnSetFormatPageCallBack(opening ? ShowStatus::SWITCH_HERO : ShowStatus::NORMAL, place, true, false);
    page->Slide("SaveListOut", "SaveListIn");
    page->Slide(opening ? "HeroListIn" : "HeroListOut", opening ? "HeroListOut" : "HeroListIn");
    // Remembers whether this button has the list open; CloseSwitch relies on it to know which
    // button to undo.
    toggle = opening;
}

void UIFormatInfoHeroStage::OnClickHero1SwitchBtn() {
    Toggle(m_Hero1Toggle, HeroOrderType::TWO_HERO_FIRST);
}

void UIFormatInfoHeroStage::OnClickHero2SwitchBtn() {
    Toggle(m_Hero2Toggle, HeroOrderType::TWO_HERO_SECOND);
}

// Goes through the button's own handler, so the toggle, the page status and the slide go back
// together. If neither button has the list open, only the slide is played.
void UIFormatInfoHeroStage::CloseSwitch() {
    if (m_Hero2Toggle) return OnClickHero2SwitchBtn();
    if (m_Hero1Toggle) return OnClickHero1SwitchBtn();
    if (UIFormatInfoFormatPage::Instance) UIFormatInfoFormatPage::Instance->Slide("HeroListOut", "HeroListIn");
}

void UIFormatInfoHeroStage::OnClickHero2RemoveBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    if (!m_Hero2RemoveBtn) return;
    // The stage's own id, name and picture change before the slots run, so a slot that reads the
    // stage back finds no second captain.
    m_SecondHeroID = 0;
    SetHeroName(HeroOrderType::TWO_HERO_SECOND, 0);
    // 0 and not -1: the place stays open for another captain, so it shows its empty picture.
    DetectTextureHero(HeroOrderType::TWO_HERO_SECOND, "", 0);
    m_OnSetHeroIDCallBack(HeroOrderType::TWO_HERO_SECOND, 0);
    m_OnSelectHeroIDCallBack(m_FirstHeroID, 0);
    OnRefreshAllShipListInfoCallback(true);
    m_OnUnSelectHeroCallback();
    OnRefreshIsCurrShowHintCallback();
    OnReflashHeroIDCallBack(m_FirstHeroID, 0);
    // Hides the remove button and the frame and icon, as DetectHero2RemoveAndSwitchBtn does for an
    // id of 0. The switch button stays, so that a new captain can be chosen.
    m_Hero2RemoveBtn->SetActive(false);
    if (m_Hero2SwitchBtnFrame) m_Hero2SwitchBtnFrame->GetNode()->SetActive(false);
    if (m_Hero2SwitchBtnIcon) m_Hero2SwitchBtnIcon->GetNode()->SetActive(false);
    if (m_SkillList2Obj) m_SkillList2Obj->SetActive(false);
}

// Callers close the previous hint before they come here; closing it afterwards would take away the
// one just opened.
void UIFormatInfoHeroStage::PopHint(Vec3 position, std::vector<Ref<Node>> lines) {
    m_HintObjArr = lines;
    if (UIFormatInfoMain::Instance) UIFormatInfoMain::Instance->g_IsCurrShowHint = true;
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    if (pop && pop->hintWindow) pop->hintWindow->PopUp(position, lines, ui::Pivot::Left, false);
}

void UIFormatInfoHeroStage::OnClickHeroQandABtn() {
    Taps::PlayConfirm();
    if (!m_HintLabelItemPrefabObj) return;
    CheckIsCurrShowHint();
    OnRefreshIsCurrShowHintCallback();
    const Ref<HintLabelItem> line = HintLabelItem::Create(Format::GetTextData(kStageHelp), 1000);
    if (!line) return;
    line->SetFontSize(20);
    line->Label()->SetColor(Color::Black());
    PopHint(m_HeroQandABtn->Position() - Vec3{0, 0.05f, 0}, {line->GetNode()});
}

void UIFormatInfoHeroStage::OnClickMoreBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    Msg::Show(Format::GetTextData(kMoreInfo) + Format::GetTextData(kNotYet), 0);
}

// Once SetSelectHeroID has run, this button is active only while the first captain has fewer than
// three stars.
void UIFormatInfoHeroStage::OnClickHero2SkillListBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    Msg::Show(kNeedsStars);
}

void UIFormatInfoHeroStage::OnClickHeroSkillDescription(Ref<Node> icon) {
    Taps::PlayConfirm();
    if (!m_HintLabelItemPrefabObj) return;
    CheckIsCurrShowHint();
    // Stays 0 if the name does not start with a number, and 0 falls outside both ranges below, so
    // nothing opens.
    int number = 0;
    const std::string& name = icon->Name();
    std::from_chars(name.data(), name.data() + name.size(), number);
    int heroID = 0, slot = 0;
    // The tens digit is the list and the units digit the icon, counted from 1: "24" is the second
    // captain's slot 24 - 21 = 3. The ranges also keep slot within 0 to 5 for the array reads
    // below.
    if (number >= 11 && number <= 16) {
        heroID = m_FirstHeroID;
        slot = number - 11;
    } else if (number >= 21 && number <= 26) {
        heroID = m_SecondHeroID;
        slot = number - 21;
    } else {
        return;
    }
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const Shared<HeroInfoHeroData> data = heroes.GetHeroInfoHeroDataByID(heroID);
    // Has to come before the at(slot) reads in the next statement, which need the skill arrays to
    // be filled.
    if (!data || !data->HasSkills()) return;
    const Maybe<HeroInfoHeroSkillHintData> hint =
        heroes.DetectHeroSkillHintBySkillIndex(data->m_CaptainTypeData, slot, data->m_HeroSkillIDArr.at(slot),
                                               data->m_HeroSkillLvArr.at(slot), heroes.IsAwakeingByHeroID(heroID));
    if (!hint) return;
    // The captain window's lines, as wide as a hint beside the stage can show.
    const std::vector<Ref<Node>> items = HeroInfoHints::SkillLines(*hint);
    if (items.empty()) return;
    PopHint(icon->Position() + Vec3{0, 0.03f, 0}, items);
}
