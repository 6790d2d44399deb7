/*
 * Finds, hides and refreshes the parts of the menu that pops up over the galaxy map. The lookups
 * fill member fields from node paths, and the click handlers are bound last because they hang on
 * those fields. Enabling registers the guild invite and back key handlers; disabling stops delayed
 * calls and clears the flags that drive the frame update. While the menu is open, OnFrame keeps
 * SelCoord and the texts in step with a moving target and counts down to m_LeftTime. setUP and
 * CloseNewUIAll bring the shared parts back to a known state, so that one target's parts do not
 * show up under the next.
 */
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/overlays/GalaxyUITroopMenuBtnInfo.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/PlayTween.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(GalaxyUISpacePopUp);

namespace {

// Text ids resolved through Format. kMapLocation is a pattern that takes the x and y of the shown
// position; the others are set as they are.
constexpr TextId kMapLocation = 100001001;
constexpr TextId kTimeLeft = 202003001;
constexpr TextId kOnFire = 202002003;
constexpr TextId kSmoke = 202002002;
constexpr TextId kMonsterTime = 101000027;
constexpr TextId kActionPoints = 375;
// Size of the icon pool in the Type2 grid. The icons are made once and start hidden, so whoever
// fills the grid has six slots to switch on.
constexpr int kItemIcons = 6;
constexpr float kItemIconScale = 0.75f;

// Does nothing when the parent or the label is missing, so a layout without the caption needs no
// check at the call.
void SetTextIfAny(const Ref<Node>& under, std::string_view path, TextId text) {
    if (!under) return;
    if (const auto label = under->Find<ui::Label>(path)) label->SetText(Format::GetTextData(text));
}

}  // namespace

// Start-up

void GalaxyUISpacePopUp::OnCreated() {
    // Has no effect if setUP has already run the lookups.
    FindParts();
}

// Once, as the menu first comes or as it is first opened, whichever is first: opened while a page hides the HUD, the
// menu comes only once the page goes, and what was shown in it meanwhile needs its parts.
void GalaxyUISpacePopUp::FindParts() {
    // The flag is set before the work starts, so a second call returns at once, even one made
    // while the first is still running.
    if (std::exchange(m_PartsFound, true)) return;
    // The first menu keeps the shared pointer; a later one does not replace it.
    if (!m_instance) m_instance = this;
    m_TimeManager = TimeManager::Instance();
    // Without a separate info node the menu's own node serves, so the paths searched under
    // objBuildingInfo and under the menu then start at the same place.
    if (!objBuildingInfo) objBuildingInfo = GetNode();

    // A click and the start of a drag on the background go to the same handler. The hit box is
    // stretched to the screen size, so presses beside the menu's content land here too.
    if (const Ref<Node> closeArea = objBuildingInfo->Find("Bg/Img")) {
        ui::Listener& listener = ui::Listen(closeArea);
        listener.click = {this, &GalaxyUISpacePopUp::OnClickBG};
        listener.dragStart = {this, &GalaxyUISpacePopUp::OnClickBG};
        if (const auto box = closeArea->GetComponent<ui::HitBox>()) box->SetSize(ui::Root::ScreenSize());
    }
    // The order matters towards the end: FindInfoPanel and FindLayouts fill the buttons that
    // BindClicks attaches handlers to, and a button still null at that point gets none.
    FindInfoPanel();
    FindBottomButtons();
    if (!closeBtn) {
        closeBtn = Find("closeBtn");
        if (closeBtn) ui::Listen(closeBtn).click = {this, &GalaxyUISpacePopUp::OnClickBG};
    }
    FindLayouts();
    BindClicks();
}

// Searches from two roots, the menu's own node and objBuildingInfo. Parents have to come before
// their children, because a child's lookup starts from the field filled just above it.
void GalaxyUISpacePopUp::FindInfoPanel() {
    const Ref<Node> self = GetNode();
    const Ref<Node> info = objBuildingInfo;
    FindOnce(IllusBG, info, "Content/Bg/Illustration/BG");
    FindOnce(infoTable, self, "Content/Common/Info");
    FindOnce(textName, self, "Content/Common/Info/NameLabel");
    FindOnce(textLV, self, "Content/Common/Info/LvLabel");
    if (!VipSprite) VipSprite = Find<ui::Sprite>("Content/Common/Info/VipSprite");
    ShowIfPresent(VipSprite, false);
    FindOnce(btnBookmark, self, "Content/Common/Coordinate/Bkm/Btn");
    FindOnce(btnSharePos, self, "Content/Common/Coordinate/share/Btn");
    // Searched under btnBookmark, so it has to follow that button's lookup.
    FindOnce(textPos, btnBookmark, "Label");
    FindOnce(battleInfoSprite_, self, "Content/Common/BattleInfo/Bg");
    FindOnce(battleInfoLabel_, self, "Content/Common/BattleInfo/Label");
    FindOnce(battleInfoLabelOutLine_, self, "Content/Common/BattleInfo/Labeloutline");
    FindOnce(battleInfoLabelWin_, self, "Content/Common/BattleInfo/Labelwin");
    FindOnce(battleInfoObj_, self, "Content/Common/BattleInfo");
    ShowIfPresent(battleInfoObj_, false);
    FindOnce(textType, self, "Content/Common/Title/Label");
    FindOnce(spriteType, self, "Content/Common/Title/Icon");
    FindOnce(spriteEnemy, self, "Content/Common/Title/IconBeast");
    FindOnce(objHotFriend, info, "Content/Right/Table/02Occupy/Hot");

    // The lists are emptied first and filled again below. A section that the layout lacks leaves
    // its list empty, which code walking the list can take without a further check.
    listMonster.clear();
    listPlayerRes.clear();
    listStellar.clear();
    listPVE.clear();
    objEnergy_textList.clear();
    objONFire_spriteList.clear();

    // Section with occupant, time, power, info and energy rows. When it is absent the whole block
    // is skipped and objEnergy_textList stays empty.
    if (const Ref<Node> right = info->Find("Content/Right")) {
        listPlayerRes.push_back(right);
        FindOnce(objCcupy, right, "Table/02Occupy");
        FindOnce(textCcupy, objCcupy, "Label");
        FindOnce(objTime, right, "Table/03Time");
        // The caption is fixed text, so it is set once here; only the number beside it depends on
        // the target.
        SetTextIfAny(objTime, "Name/Label", kTimeLeft);
        FindOnce(objRssValue, objTime, "Number");
        FindOnce(objProgress, objTime, "Progress");
        FindOnce(textRssValue, objRssValue, "Label_Number");
        FindOnce(objPower, right, "Table/04Power");
        FindOnce(textPower, objPower, "Label");
        FindOnce(objInfo, right, "Table/05Info");
        FindOnce(objInfo_KillNumText, objInfo, "KillNum/Bkm/Btn/Label");
        FindOnce(objInfo_CombatPowerText, objInfo, "CombatPower/Label");
        FindOnce(objEnergy, right, "Table/06Energy");
        FindOnce(objEnergy_one, objEnergy, "one/Label");
        FindOnce(objEnergy_two, objEnergy, "two/Label");
        FindOnce(objEnergy_three, objEnergy, "three/Label");
        // Holds three entries in the order one, two, three, whatever the lookups found, so an
        // index names the same row each time and an entry has to be checked for null before use.
        objEnergy_textList = {objEnergy_one, objEnergy_two, objEnergy_three};
    }
    FindOnce(objONFire, info, "Content/Common/ONFire");
    FindOnce(objONFire_NameText, objONFire, "Label");
    if (objONFire_NameText) objONFire_NameText->SetText(Format::GetTextData(kOnFire));
    FindOnce(objONFire_Sp1, objONFire, "Sp1");
    FindOnce(objONFire_Sp2, objONFire, "Sp2");
    FindOnce(objONFire_Sp3, objONFire, "Sp3");
    // Three entries in the order Sp1, Sp2, Sp3, with the same rule as the energy labels: the
    // position is fixed, the entry may be null.
    objONFire_spriteList = {objONFire_Sp1, objONFire_Sp2, objONFire_Sp3};
    FindOnce(objSmoke, info, "Content/Common/Smoke");
    FindOnce(objSmoke_NameText, objSmoke, "Label");
    if (objSmoke_NameText) objSmoke_NameText->SetText(Format::GetTextData(kSmoke));

    if (const Ref<Node> pve = info->Find("Content/PVERight")) {
        listPVE.push_back(pve);
        FindOnce(PVE_Nationality, pve, "Table/Nationality");
        FindOnce(PVE_Nationality_Label1Text, PVE_Nationality, "Label1");
        FindOnce(PVE_Nationality_Label2Text, PVE_Nationality, "Label2");
        FindOnce(PVE_Nationality_Sprite, PVE_Nationality, "Sprite");
        FindOnce(PVE_AdventurousPoint, pve, "Table/AdventurousPoint");
        FindOnce(PVE_AdventurousPoint_NameText, PVE_AdventurousPoint, "Name/Label");
        FindOnce(PVE_AdventurousPoint_NumberText, PVE_AdventurousPoint, "Number/Label_Number");
        FindOnce(PVE_AdventurousPoint_MaxNumberText, PVE_AdventurousPoint, "Number/Label_MaxNumber");
    }
    // The monster section has a time row and an action point row. Both captions are set here,
    // while the value and its maximum sit in separate labels, so each can change without the
    // other.
    if (const Ref<Node> monster = info->Find("Content/MonsterRight")) {
        listMonster.push_back(monster);
        FindOnce(Monster_objTime, monster, "Table/02Time");
        SetTextIfAny(Monster_objTime, "Name/Label", kMonsterTime);
        FindOnce(Monster_objValue, Monster_objTime, "Number");
        FindOnce(Monster_textValue, Monster_objValue, "Label_Number");
        FindOnce(Monster_objProgress, Monster_objTime, "Progress");
        FindOnce(Monster_objActivePower, monster, "Table/ActivePower");
        SetTextIfAny(Monster_objActivePower, "Name/Label", kActionPoints);
        FindOnce(Monster_textActivePowerValue, Monster_objActivePower, "Number/Label_Number");
        FindOnce(Monster_textActivePowerMaxValue, Monster_objActivePower, "Number/Label_MaxNumber");
    }
    if (const Ref<Node> stellar = info->Find("Content/StellarRight")) {
        listStellar.push_back(stellar);
        FindOnce(Stellar_textRoundTime, stellar, "Table/03Time/Number/Label_Number");
    }
}

// Builds listObjBtn from the children of Content/Bottom, in their order in the layout. Moving a
// child in the layout therefore changes the index under which its button is reached.
void GalaxyUISpacePopUp::FindBottomButtons() {
    listObjBtn.clear();
    const Ref<Node> bottom = Find("Content/Bottom");
    if (!bottom) return;
    for (const Ref<Node>& child : bottom->Children()) {
        // The match is case-sensitive and may lie anywhere in the name: "Btn01" and "CloseBtn" are
        // taken, "btn01" is passed over.
        if (child->Name().find("Btn") == std::string::npos) continue;
        GalaxyPopupBtn button;
        // Only the node itself is certain to be there. The labels, icons and sprites are looked up
        // by path and may be null on a button that lacks them.
        button.btn = child;
        button.titleBtn = child->Find<ui::Label>("Normal01/Title/Label");
        button.objCommonIcon = child->Find("Normal01/CommonIcon");
        button.objMonsterIcon = child->Find("Normal01/MonsterIcon");
        button.spriteCommonIcon = child->Find<ui::Sprite>("Normal01/CommonIcon/Icon");
        button.spriteMonsterIcon = child->Find<ui::Sprite>("Normal01/MonsterIcon/Icon");
        button.textMonsterCost = child->Find<ui::Label>("Normal01/MonsterIcon/Label_Cost");
        button.btntween = child->GetComponent<ui::PlayTween>();
        // A button without a tween stays in the list; where there is one, it is set to start over
        // at each play and to leave its target visible.
        if (button.btntween) {
            button.btntween->hide = ui::PlayTween::Hide::Never;
            button.btntween->rewind = true;
        }
        listObjBtn.push_back(std::move(button));
    }
}

// Fills the fields of the five layouts under BigMapObject. Each root is assigned inside its
// condition, so a missing layout leaves its root null and its block is skipped without touching
// the others.
void GalaxyUISpacePopUp::FindLayouts() {
    // Finds the three action buttons of a layout and writes them through pointers to the member
    // fields. The list collects only the UniversalButton components that exist, so its index is
    // not the button's number: without Btn2, the component of Btn3 stands at index 1.
    const auto universalButtons = [](const Ref<Node>& layout, std::vector<Ref<UniversalButton>>& list,
                                     std::array<Ref<Node>*, 3> buttons) {
        // Node names count from 1 and the array from 0: i = 0 looks for "Btns/Btn1" and i = 2 for
        // "Btns/Btn3". The field is overwritten even when nothing is found.
        for (int i = 0; i < 3; ++i) {
            *buttons.at(i) = layout->Find(engine::Concat("Btns/Btn", i + 1));
            if (*buttons.at(i)) {
                if (const auto button = (*buttons.at(i))->FindInChildren<UniversalButton>(true)) list.push_back(button);
            }
        }
    };

    if ((m_Type1Obj = Find("BigMapObject/Type1"))) {
        const Ref<Node>& root = m_Type1Obj;
        FindOnce(m_Type1BG, root, "Bg");
        FindOnce(m_Type1Frame01Obj, root, "Content/Frame01");
        FindOnce(m_Type1Frame01Info01Obj, m_Type1Frame01Obj, "Info01");
        FindOnce(m_Type1Frame01Info02Obj, m_Type1Frame01Obj, "Info02");
        FindOnce(m_Type1Frame01Info03Obj, m_Type1Frame01Obj, "Info03");
        FindOnce(m_Type1Frame01ObjObj, m_Type1Frame01Obj, "Obj");
        FindOnce(m_Type1Frame01ObjSpriteObj, m_Type1Frame01ObjObj, "Icon_Obj");
        FindOnce(m_Type1Frame1SubTitleLabel1, m_Type1Frame01Obj, "Label_Subtitle01");
        FindOnce(m_Type1Frame1SubInfoLabel, m_Type1Frame01Obj, "Label_Sub01Info");
        FindOnce(m_Type1Frame1SubTitleLabel2, m_Type1Frame01Obj, "Label_Subtitle02");
        FindOnce(m_Type1Frame1Info2Buf1Label, m_Type1Frame01Info02Obj, "Label_Buff01");
        FindOnce(m_Type1Frame1Info2Buf2Label, m_Type1Frame01Info02Obj, "Label_Buff02");
        FindOnce(m_Type1Frame1DetailBtn, m_Type1Frame01Obj, "Btn_Detail");
        FindOnce(m_Type1MutiLineBtn, root, "BtnMultiLine");
        FindOnce(m_Type1MutiLineBtn2, root, "BtnMultiLine2");
        FindOnce(m_Type1MutiLineBtn3, root, "BtnMultiLine3");
        FindOnce(m_Type1Frame02Obj, root, "Content/Frame02");
        FindOnce(m_Type1Frame02Info01Obj, m_Type1Frame02Obj, "Info01");
        FindOnce(m_Type1Frame02Info02Obj, m_Type1Frame02Obj, "Info02");
        FindOnce(m_Type1Frame02Info03Obj, m_Type1Frame02Obj, "Info03");
        FindOnce(m_Type1Frame02Info04Obj, m_Type1Frame02Obj, "Info04");
        FindOnce(m_Type1Frame02Info05Obj, m_Type1Frame02Obj, "Info05");
        FindOnce(m_Type1Frame02ObjObj, m_Type1Frame02Obj, "Obj");
        FindOnce(m_Type1Frame02ObjState, m_Type1Frame02ObjObj, "State");
        // Find is called on the node itself here, hence the check. The order is attack, protect,
        // time, and code that picks an icon by index depends on it.
        if (m_Type1Frame02ObjObj) {
            m_Type1Frame02StatusAry = {m_Type1Frame02ObjObj->Find("State/Table/Icon_State/Icon_Attack"),
                                       m_Type1Frame02ObjObj->Find("State/Table/Icon_State/Icon_Protect"),
                                       m_Type1Frame02ObjObj->Find("State/Table/Icon_State/Icon_Time")};
        }
        FindOnce(m_Type1Frame02StatusLabelObj, m_Type1Frame02ObjObj, "State/Table/Icon_State/Label_1");
        FindOnce(m_Type1ResSpriteObj, m_Type1Frame02ObjObj, "Icon_Obj");
        FindOnce(headParent, m_Type1Frame02Obj, "Icon_Lord");
        // The portrait is made once and cloned under headParent, so hiding that node hides the
        // portrait as well. The check on m_Type1PlayerPicObj keeps a second portrait from being
        // stacked on the first.
        if (headParent && !m_Type1PlayerPicObj) {
            if (const auto source = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/IconLord/IconLord")) {
                const Ref<Node> portrait = source->Clone(headParent);
                // Taken from the clone and not from the loaded asset, so that changes to the
                // portrait stay in this menu. If the prefab holds no Lord_Head, the field stays
                // null and later uses have to check it.
                m_Type1PlayerPicObj = portrait->FindInChildren<Lord_Head>(true);
                if (m_Type1PlayerPicObj) m_Type1PlayerPicObj->SetUp();
            }
        }
        FindOnce(m_Type1Frame02ObjProgress, m_Type1Frame02Obj, "Progress");
        FindOnce(m_Type1Frame02ObjItem, m_Type1Frame02Obj, "Item");
        FindOnce(m_Type1Frame2Info1SubLabel1, m_Type1Frame02Info01Obj, "Label_Subtitle01");
        FindOnce(m_Type1Frame2Info1SubLabel2, m_Type1Frame02Info01Obj, "Label_Subtitle02");
        FindOnce(m_Type1Frame2Info1SubLabel3, m_Type1Frame02Info01Obj, "Label_Subtitle03");
        FindOnce(m_Type1Frame2Info1AmoLabel1, m_Type1Frame02Info01Obj, "Label_Amount01");
        FindOnce(m_Type1Frame2Info1AmoLabel2, m_Type1Frame02Info01Obj, "Label_Amount02");
        FindOnce(m_Type1Frame2Info1AmoLabel3, m_Type1Frame02Info01Obj, "Label_Amount03");
        FindOnce(m_Type1BtnGridObj, root, "Btns");
        // The three node fields and the component list are filled together; the fields are what
        // CloseNewUIAll hides.
        universalButtons(root, m_Type1ListObjBtns, {&m_Type1Btn1Obj, &m_Type1Btn2Obj, &m_Type1Btn3Obj});
        FindOnce(m_Type1BtnMarkObj, root, "Basic/Btn_Mark");
        FindOnce(m_Type1BtnShareObj, root, "Basic/Btn_Share");
        FindOnce(m_Type1BtnRemoveObj, root, "Basic/Btn_Remove");
        FindOnce(m_Type1BtnInfoObj, root, "Basic/Btn_Info");
        FindOnce(m_Type1TitleLabelObj, root, "Basic/Label_Title");
        FindOnce(m_Type1LocationLabelObj, root, "Basic/Label_Location");
    }
    if ((m_Type2Obj = Find("BigMapObject/Type2"))) {
        const Ref<Node>& root = m_Type2Obj;
        FindOnce(m_Type2BG, root, "Bg");
        FindOnce(m_Type2Frame01Obj, root, "Content/Frame01");
        FindOnce(m_Type2Frame01Info01Obj, m_Type2Frame01Obj, "Info01");
        FindOnce(m_Type2Frame01Info02Obj, m_Type2Frame01Obj, "Info02");
        FindOnce(m_Type2Frame01ObjObj, m_Type2Frame01Obj, "Obj");
        FindOnce(m_Type2Frame01ObjSpriteObj, m_Type2Frame01ObjObj, "Icon_Obj");
        FindOnce(m_Type2Frame01ObjGridObj, m_Type2Frame01Info01Obj, "Panel_Item/Grid");
        FindOnce(m_Type2Frame1Info02SubTitleLabel1, m_Type2Frame01Info02Obj, "Label_Subtitle01");
        FindOnce(m_Type2Frame1Info02TypeLabel, m_Type2Frame01Info02Obj, "Label_Type");
        FindOnce(m_Type2Frame01InfoLabelObj, m_Type2Frame01Info02Obj, "Label_Info");
        FindOnce(m_Type2Frame01InfoTitleLabelObj, m_Type2Frame01Info01Obj, "Label_Subtitle01");
        FindOnce(m_Type2Frame01HintLabelObj, m_Type2Frame01Obj, "Label_Hint");
        FindOnce(m_Type2BuffObj, m_Type2Frame01Obj, "Buff");
        // Same order as in Type1: attack, protect, time.
        if (m_Type2Frame01ObjObj) {
            m_Type2Frame01StatusAry = {m_Type2Frame01ObjObj->Find("State/Table/Icon_State/Icon_Attack"),
                                       m_Type2Frame01ObjObj->Find("State/Table/Icon_State/Icon_Protect"),
                                       m_Type2Frame01ObjObj->Find("State/Table/Icon_State/Icon_Time")};
        }
        // This label carries the countdown that UpdateTime writes; without it UpdateTime returns
        // early.
        FindOnce(m_Type2Frame01StatusLabelObj, m_Type2Frame01ObjObj, "State/Table/Icon_State/Label_1");
        FindOnce(m_Type2Frame02Obj, root, "Content/Frame02");
        FindOnce(m_Type2Frame02Info01Obj, m_Type2Frame02Obj, "Info01");
        FindOnce(m_Type2Frame02Info02Obj, m_Type2Frame02Obj, "Info02");
        FindOnce(m_Type2Frame02Info03Obj, m_Type2Frame02Obj, "Info03");
        FindOnce(m_Type2BtnGridObj, root, "Btns");
        universalButtons(root, m_Type2ListObjBtns, {&m_Type2Btn1Obj, &m_Type2Btn2Obj, &m_Type2Btn3Obj});
        FindOnce(m_Type2BtnMarkObj, root, "Basic/Btn_Mark");
        FindOnce(m_Type2BtnShareObj, root, "Basic/Btn_Share");
        FindOnce(m_Type2BtnInfoObj, root, "Basic/Btn_Info");
        FindOnce(m_Type2TitleLabelObj, root, "Basic/Label_Title");
        FindOnce(m_Type2LocationLabelObj, root, "Basic/Label_Location");

        // Builds the icon pool only when there is a grid to hold it and no icons have been made
        // yet, so the grid never gets a second set from here.
        if (m_Type2Frame01ObjGridObj && m_Type2Frame01ObjTableObjAry.empty()) {
            const auto source =
                ResourcesLoader::Instance()->GetAssetObject<Node>("prefabs/Common/ItemIcon/ItemIconSmall");
            // The test of source sits in the loop condition, so a failed load makes no icons at
            // all and the list stays empty.
            for (int i = 0; source && i < kItemIcons; ++i) {
                const Ref<Node> icon = source->Clone(m_Type2Frame01ObjGridObj->GetNode());
                icon->SetLocalScale(kItemIconScale);
                // The nodes are named "0" to "5", matching their index in
                // m_Type2Frame01ObjTableObjAry.
                icon->SetName(std::to_string(i));
                icon->SetActive(false);
                // Added even when the clone has no UIItemIcon, which keeps list index and node
                // name in step; an entry may thus be null.
                m_Type2Frame01ObjTableObjAry.push_back(icon->FindInChildren<UIItemIcon>(true));
            }
        }
    }
    // This layout has no action buttons of its own looked up here, only the mark, share and info
    // buttons that BindClicks serves.
    if ((m_Type3Obj = Find("BigMapObject/Type3"))) {
        const Ref<Node>& root = m_Type3Obj;
        FindOnce(m_Type3BG, root, "Bg");
        FindOnce(m_Type3Info01Obj, root, "Content/Info01");
        FindOnce(m_Type3Info02Obj, root, "Content/Info02");
        FindOnce(m_Type3Info03Obj, root, "Content/Info03");
        FindOnce(m_Type3ObjObj, root, "Content/Obj");
        FindOnce(m_Type3BtnMarkObj, root, "Basic/Btn_Mark");
        FindOnce(m_Type3BtnShareObj, root, "Basic/Btn_Share");
        FindOnce(m_Type3BtnInfoObj, root, "Basic/Btn_Info");
        FindOnce(m_Type3TitleLabelObj, root, "Basic/Label_Title");
        FindOnce(m_Type3LocationLabelObj, root, "Basic/Label_Location");
    }
    if ((m_Type4Obj = Find("BigMapObject/Type4"))) {
        const Ref<Node>& root = m_Type4Obj;
        FindOnce(m_Type4BG, root, "Bg");
        FindOnce(m_Type4BtnObj, root, "Btn");
        FindOnce(m_Type4Label, root, "Content/Panel_Info/Label_Info");
        FindOnce(m_Type4RequireLabel, root, "Content/Label");
        FindOnce(m_Type4Res1Label, root, "Content/Res/Res01/Label_Amount");
        FindOnce(m_Type4Res2Label, root, "Content/Res/Res02/Label_Amount");
        FindOnce(m_Type4Res3Label, root, "Content/Res/Res03/Label_Amount");
        FindOnce(m_Type4Res4Label, root, "Content/Res/Res04/Label_Amount");
        FindOnce(m_Type4Res5Label, root, "Content/Res/Res05/Label_Amount");
        // The layout offers its button only where it holds a one-line button.
        if (engine::FindOptional(m_Type4BtnObj, "SingleLineButton")) {
            // Adds at most one entry, so m_Type4ListObjBtns is either empty or holds the single
            // button of the layout.
            if (const auto button = m_Type4BtnObj->FindInChildren<UniversalButton>(true)) {
                m_Type4ListObjBtns.push_back(button);
            }
        }
    }
    // Searched from the menu's own node and not from a layout, so it is found whichever layouts
    // exist. When objBuildingInfo is the menu's node, this is the same background that closes the
    // menu.
    FindOnce(m_BGImgObj, GetNode(), "Bg/Img");
    if ((m_Type5Obj = Find("BigMapObject/Type5"))) {
        const Ref<Node>& root = m_Type5Obj;
        FindOnce(m_Type5BG, root, "Bg");
        FindOnce(m_Type5Info01Obj, root, "Content/Info01");
        FindOnce(m_Type5ObjObj, root, "Content/Obj");
        FindOnce(m_Type5ResSpriteObj, m_Type5ObjObj, "Icon_Obj");
        FindOnce(m_Type5BtnMarkObj, root, "Basic/Btn_Mark");
        // Null is a normal result here. BindClicks skips null buttons, and other code that touches
        // this one has to do the same.
        if (!m_Type5BtnShareObj) {
            // A guild's resource star is not shared, so its layout may have no share button.
            m_Type5BtnShareObj = engine::FindOptional(root, "Basic/Btn_Share");
        }
        FindOnce(m_Type5BtnInfoObj, root, "Basic/Btn_Info");
        FindOnce(m_Type5TitleLabelObj, root, "Basic/Label_Title");
        FindOnce(m_Type5LocationLabelObj, root, "Basic/Label_Location");
    }
}

// Gives the matching buttons of the old panel and the new layouts one handler each, so marking,
// sharing and info work the same whichever layout is shown. The handlers take no argument and so
// have to learn the target from the menu's own state.
void GalaxyUISpacePopUp::BindClicks() {
    // Skips null, because layouts may lack a button. The handler is assigned, not added, so
    // binding again replaces it instead of firing twice.
    const auto bind = [this](const Ref<Node>& button, void (GalaxyUISpacePopUp::*handler)()) {
        if (button) ui::Listen(button).click = {this, handler};
    };
    for (const Ref<Node>& button :
         {btnBookmark, m_Type1BtnMarkObj, m_Type2BtnMarkObj, m_Type3BtnMarkObj, m_Type5BtnMarkObj})
        bind(button, &GalaxyUISpacePopUp::OnClickBookmark);
    for (const Ref<Node>& button :
         {btnSharePos, m_Type1BtnShareObj, m_Type2BtnShareObj, m_Type3BtnShareObj, m_Type5BtnShareObj})
        bind(button, &GalaxyUISpacePopUp::OnClickSharePos);
    for (const Ref<Node>& button : {m_Type1BtnInfoObj, m_Type2BtnInfoObj, m_Type3BtnInfoObj, m_Type5BtnInfoObj})
        bind(button, &GalaxyUISpacePopUp::OnClickInfo);
    // The listener sits on the portrait's holder, so it works even if the portrait itself could
    // not be made.
    bind(headParent, &GalaxyUISpacePopUp::OnClick_LordInfo);
    // Bound by hand because the handler is not a method of this menu, which is the only kind that
    // bind accepts.
    if (m_Type1BtnRemoveObj) {
        ui::Listen(m_Type1BtnRemoveObj).click = &GuildBuildingUIManager::ClickRemoveGuildBuildingBtn;
    }
}

// Enabling and disabling

void GalaxyUISpacePopUp::OnEnabled() {
    // Held only while the menu is enabled; OnDisabled passes nullptr to give it back, so an invite
    // answer does not reach a closed menu.
    GuildManager::RegisterOnRecvGuildInviteInfo({this, &GalaxyUISpacePopUp::OnRecvGuildInviteInfo_});
    PressDownObj = nullptr;
    UIManager::Instance().AddLightPopUp(GetNode(), {this, &GalaxyUISpacePopUp::OnBackKey});
}

// Undoes what one opening has set up, so that the next target starts clean. A new flag that drives
// OnFrame has to be cleared here too, or it would go on working at the next opening.
void GalaxyUISpacePopUp::OnDisabled() {
    CancelCall(&GalaxyUISpacePopUp::RepeatToGetUniverseInfo);
    CancelCall(&GalaxyUISpacePopUp::UpdateNextStateStartTime);
    // The background image is switched back on in case it was hidden during this opening.
    ShowIfPresent(m_BGImgObj, true);
    GuildManager::RegisterOnRecvGuildInviteInfo(nullptr);
    // Lets go of the illustration, so the last target's picture is not held while the menu is
    // closed and does not flash up at the next opening.
    if (IllusBG) IllusBG->SetTexture(nullptr);
    isOpen = false;
    // OnFrame may have moved the node along with a followed object; the next opening expects it at
    // the origin.
    GetNode()->SetPosition({});
    CancelAllCalls();
    m_RefreshTime = false;
    m_bTypeChanged = false;
    m_IsShowUSEMonster = false;
    m_FollowsMarch = false;
    DragObjModeManager::Instance().DestroyStaticGuildArea();
    // Comes last, so that what it triggers finds isOpen false and the flags already cleared.
    OnDisableEvent();
}

// There are two ways of following. With m_FollowTMInfo the menu's node itself moves to the
// object's position; with m_FollowsMarch the node stays where it is and only the coordinates are
// brought up to date.
void GalaxyUISpacePopUp::OnFrame() {
    if (m_FollowTMInfo) {
        GetNode()->SetPosition(m_FollowTMInfo->GetNode()->Position());
        UpdateInfo();
    }
    if (m_RefreshTime) UpdateTime();
    if (m_FollowsMarch) FollowMarchLocation();
}

// Turns the march's world position into a map cell and rewrites the texts when that cell changes.
// Does nothing without a march controller or a galaxy.
void GalaxyUISpacePopUp::FollowMarchLocation() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!m_GalaxyMarchCtrl || !galaxy) return;
    const MarchObjectData& march = m_GalaxyMarchCtrl->GetMarchObjectData();
    const Vec3 position = m_GalaxyMarchCtrl->GetMarchPosition();
    // The map lies in the x and z plane, so z is passed as the second coordinate and the height is
    // dropped.
    const Vec2 cell = galaxy->PosToCoord(march.map_id, {position.x, position.z});
    const auto x = static_cast<int16_t>(engine::ToInt(cell.x)), y = static_cast<int16_t>(engine::ToInt(cell.y));
    // Runs on each frame of following, so it stops here while the march is still in the same cell
    // and spares the text work. The map id is compared too: cell 10, 20 on another map counts as a
    // change.
    if (SelCoord.map_id == march.map_id && SelCoord.map_x == x && SelCoord.map_y == y) return;
    // Has to be set before the lines below, since the shown position is computed from it.
    SelCoord = UserMapInfo(march.map_id, x, y);
    // Players see big-map coordinates, not the cell within one map, so the cell is converted for
    // display while SelCoord keeps the cell.
    const Point shown = Format::GetMapBigPoint(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    if (m_Type2LocationLabelObj) m_Type2LocationLabelObj->SetText(Format::Text(kMapLocation, shown.x, shown.y));
    SetPositionLine();
}

// Puts the menu in its common starting state before a target is filled in. Calls FindParts itself,
// since it can run before OnCreated, and drops delayed calls left from the previous target. Smoke,
// fire, enemy icon and power start hidden; the title's text and icon start visible.
void GalaxyUISpacePopUp::setUP() {
    FindParts();
    CancelAllCalls();
    ShowIfPresent(objSmoke, false);
    ShowIfPresent(objONFire, false);
    ShowIfPresent(spriteEnemy, false);
    ShowIfPresent(objPower, false);
    ShowIfPresent(textType, true);
    ShowIfPresent(spriteType, true);
}

void GalaxyUISpacePopUp::Show() {
    ShowIfPresent(battleInfoObj_, false);
    // Each tweener is set going forward and then put back to its start, so the opening animation
    // plays in full even if the last one had already reached its end. Only tweeners on the menu's
    // own node are touched.
    for (const Ref<ui::Tweener>& tweener : GetNode()->GetComponents<ui::Tweener>()) {
        tweener->PlayForward();
        tweener->Rewind();
    }
}

// Following and counting down

void GalaxyUISpacePopUp::UpdateInfo() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // Without a march or a galaxy SelCoord keeps its last value, but the countdown below still
    // runs.
    if (m_GalaxyMarchCtrl && galaxy) {
        const int mapID = m_GalaxyMarchCtrl->GetMarchObjectData().map_id;
        const Vec3 position = m_GalaxyMarchCtrl->GetMarchPosition();
        const Vec2 coord = galaxy->PosToCoord(mapID, {position.x, position.z});
        // The casts cut off the fraction: 12.9 becomes 12. Unlike FollowMarchLocation, this writes
        // the position line on each call without comparing cells first.
        SelCoord = UserMapInfo(mapID, static_cast<int16_t>(coord.x), static_cast<int16_t>(coord.y));
        SetPositionLine();
    }
    UpdateTime();
}

void GalaxyUISpacePopUp::UpdateTime() {
    // While m_IsShowUSEMonster is set the label is left alone, so text put there for that case is
    // not overwritten by the countdown.
    if (m_IsShowUSEMonster || !m_Type2Frame01StatusLabelObj) return;
    // m_LeftTime is a point in time, not a duration. It is measured against the server's clock, so
    // a wrong clock on the device does not shift the countdown: with m_LeftTime 90 seconds ahead,
    // Countdown gets 90.
    const engine::TimeSpan left = m_LeftTime - SysPlugin::CurServerDateTime();
    m_Type2Frame01StatusLabelObj->SetText(Format::Countdown(left.TotalSeconds()));
}

// The guild answer that the base and universe pages wait for

void GalaxyUISpacePopUp::OnRecvQueryGuildInfo(int guildID) {
    const Maybe<::GuildInfo> guild = SysPluginGuild::GetSearchGuildData(guildID);
    // Without stored guild data the error is logged and both labels keep their old text.
    if (!guild) {
        Debuger::LogError("RecvQueryGuildInfo_ : GuildInfo = null");
        return;
    }
    // The answer comes some time after the question, and the menu may be gone by then. The work
    // goes through Instance and stops when there is none.
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    if (!menu) return;
    const std::string shortName = guild->short_name;
    // Guild id 0 leaves the full name alone. For a guild with the short name ABC and the name Star
    // the label reads "[ABC]Star", with no space between the two.
    if (guildID != 0 && menu->m_Type1Frame2Info1AmoLabel3) {
        menu->m_Type1Frame2Info1AmoLabel3->SetText(engine::Concat("[", shortName, "]", std::string(guild->name)));
    }
    // Shows the short name alone, as in "[ABC]", and is written whatever the guild id.
    if (menu->m_Type1Frame1SubInfoLabel) menu->m_Type1Frame1SubInfoLabel->SetText(engine::Concat("[", shortName, "]"));
}

// Switches off the layouts and their optional parts, so that a page then turns on only what its
// target needs. An open hint is closed first, as it may belong to a part that is about to vanish.
void GalaxyUISpacePopUp::CloseNewUIAll() {
    if (const Ref<PopWindowManager> popups = PopWindowManager::instance; popups && popups->hintWindow) {
        popups->hintWindow->Close();
    }
    // Children are listed beside their parents on purpose: a child keeps its own active state, so
    // hiding only the root would bring back the last target's parts when the root is shown again.
    // Parts left out, such as m_Type1BtnInfoObj, vanish only with their root. A new part that only
    // some pages show belongs in this list.
    const std::vector<Ref<Node>> parts{m_Type1Obj,
                                       m_Type2Obj,
                                       m_Type3Obj,
                                       m_Type4Obj,
                                       m_Type5Obj,
                                       m_Type1Frame01Obj,
                                       m_Type1Frame01Info01Obj,
                                       m_Type1Frame01Info02Obj,
                                       m_Type1Frame01Info03Obj,
                                       m_Type1Frame01ObjObj,
                                       m_Type1Frame02Obj,
                                       m_Type1Frame02Info01Obj,
                                       m_Type1Frame02Info02Obj,
                                       m_Type1Frame02Info03Obj,
                                       m_Type1Frame02Info04Obj,
                                       m_Type1Frame02Info05Obj,
                                       m_Type1Frame02ObjObj,
                                       m_Type1Frame02ObjProgress,
                                       m_Type1Frame02ObjItem,
                                       m_Type1Frame02ObjState,
                                       m_Type1Btn1Obj,
                                       m_Type1Btn2Obj,
                                       m_Type1Btn3Obj,
                                       m_Type1BtnMarkObj,
                                       m_Type1BtnShareObj,
                                       m_Type1BtnRemoveObj,
                                       m_Type1MutiLineBtn,
                                       m_Type1MutiLineBtn2,
                                       m_Type1MutiLineBtn3,
                                       headParent,
                                       m_Type2Frame01Obj,
                                       m_Type2Frame01Info01Obj,
                                       m_Type2Frame01Info02Obj,
                                       m_Type2Frame01ObjObj,
                                       m_Type2Frame02Obj,
                                       m_Type2Frame02Info01Obj,
                                       m_Type2Frame02Info02Obj,
                                       m_Type2Frame02Info03Obj,
                                       m_Type2Btn1Obj,
                                       m_Type2Btn2Obj,
                                       m_Type2Btn3Obj,
                                       m_Type2BtnMarkObj,
                                       m_Type2BtnShareObj,
                                       m_Type2BuffObj,
                                       m_Type3Info01Obj,
                                       m_Type3Info02Obj,
                                       m_Type3Info03Obj,
                                       m_Type3ObjObj,
                                       m_Type3BtnMarkObj,
                                       m_Type3BtnShareObj,
                                       m_Type4BtnObj};
    // Entries may be null when a layout lacks the part; ShowIfPresent passes over them.
    for (const Ref<Node>& part : parts) ShowIfPresent(part, false);
    // Handled apart from the list because the field holds a component and the list holds nodes.
    if (m_Type1PlayerPicObj) ShowIfPresent(m_Type1PlayerPicObj->GetNode(), false);
}

// Shows exactly one of the two icons on a mark button, if both exist, so the button tells whether
// the player may set guild marks.
void GalaxyUISpacePopUp::SetMarkIcon(const Ref<Node>& go) {
    if (!go) return;
    const Maybe<GuildAuthorityData> authority = GuildManager::GetSelfGuildAuthority();
    // A player without guild authority data counts as having no such right and gets the plain
    // icon. Only the value 1 grants it.
    const bool guildMark = authority && authority->m_AuthoritySP == 1;
    ShowIfPresent(go->Find("Icon02"), guildMark);
    ShowIfPresent(go->Find("Icon"), !guildMark);
}
