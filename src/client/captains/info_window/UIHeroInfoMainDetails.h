/*
 * Shows one captain at a time, picked by id, and leaves page switches, the summon effect and the
 * list refresh to other parts through three callbacks. The main page calls SetUp first and then
 * DetectSelectHeroByID, and it hands that second method to the stage as a callback for later
 * changes. The chosen id and its record are kept as fields that the Detect methods share, so these
 * methods take only positions and the list type as arguments. Hints have state of their own, which
 * is checked on a background tap and when the panel is disabled.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Math.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class ProgressBar;
class Sprite;
class Table;
}  // namespace ui
class UIHeroInfoHeroExcelItem;
class UIHeroInfoStarList;
class UIIconSkill;
class UniversalButton;

/// The details of the captain chosen on the main page: name plate, specialities, stars, power, level and experience,
/// troop capacity, six skills, and for a captain not owned its medals and the summon. It changes the game in one
/// place, the summon; levelling goes to the experience page of the speed-up pop-up.
class UIHeroInfoMainDetails : public engine::Component {
public:
    using HeroInfoPage = HeroInfoEnums::HeroInfoPage;
    using HeroListType = HeroInfoEnums::HeroListType;
    // These paths are views of string literals, which live as long as the program, so the views
    // never dangle.
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr std::string_view HERO_EXCEL_ITEM_PREFAB_PATH = "UI/HeroInfo/HeroInfoHeroExcelItem";
    static constexpr int HERO_EXCEL_MAX_COUNT = 3;
    static constexpr std::string_view HERO_ICON_SKILL_PREFAB_PATH = "UI/IconSkill/IconSkill";
    static constexpr std::string_view UNIVERSAL_BUTTON_PREFAB_PATH = "prefabs/Common/ButtonController/UniversalButton";
    /// The medals that an unlock request names, whatever the price.
    static constexpr int kUnlockAmount = 10;
    static constexpr Color m_BlueTopColor = Color::Bytes(22, 76, 149), m_BlueBottomColor = Color::Bytes(16, 105, 208);
    static constexpr Color m_PurpleTopColor = Color::Bytes(79, 47, 119),
                           m_PurpleBottomColor = Color::Bytes(122, 42, 196);
    static constexpr Color m_OrangeTopColor = Color::Bytes(243, 131, 22),
                           m_OrangeBottomColor = Color::Bytes(245, 157, 18);

    // Being static inline, this is one variable for the whole program, however many sources
    // include the header.
    static inline Ref<UIHeroInfoMainDetails> Instance;

    // The main page calls this each time it sets itself up, not just once, so the work here has to
    // bear repetition.
    void SetUp();
    // The main page calls this directly and also binds it to the stage's callback, so its form,
    // one int and no result, has to fit both uses.
    void DetectSelectHeroByID(int heroID);
    void ShowBlackAreaObj(bool isShow);
    // The stage's two black area callbacks carry no argument, so this method and the next each fix
    // the flag that ShowBlackAreaObj needs.
    void ShowBlackArea() { ShowBlackAreaObj(true); }
    void HideBlackAreaObj() { ShowBlackAreaObj(false); }
    // Runs whether or not a hint is open, since neither a background tap nor OnDisabled tests that
    // beforehand.
    void CheckIsCurrShowHint();
    // One callback is held at a time, so registering again replaces the earlier one.
    void RegisterOnSwitchHeroInfoPageCallback(Action<HeroInfoPage, bool> cb) {
        OnSwitchHeroInfoPageCallback = std::move(cb);
    }
    void RegisterOnShowSummonFxObjCallback(Action<bool> cb) { OnShowSummonFxObjCallback = std::move(cb); }
    void RegisterOnRefreshHeroListScrollViewCallback(Action<bool> cb) {
        OnRefreshHeroListScrollViewCallback = std::move(cb);
    }
    // A static method has no panel of its own, so it can reach one only through a reference such
    // as Instance.
    static void OnHeroUnlock(int result, int heroID, int itemID);

    void OnClickBgBtn() { CheckIsCurrShowHint(); }
    void OnClickIntroBtn();
    void OnClickStarUpgradeBtn();
    void OnClickStarUpgradeGrayBtn();
    void OnClickSkillUpgradeBtn();
    void OnClickUseExpBtn();
    void OnClickSummonBtn();
    void OnClickSummonBtnUnEnoughMedal();
    void OnClickMedalSourceBtn();
    void OnClickPowerQandABtn();
    void OnClickTroopQandABtn();
    void OnClickHeroSkillDescription(Ref<Node> icon);
    void OnClickBlackAreaObj() {}

    void SetIntroHeroName(const std::string& name);
    void DetectIntroBg();
    void DetectExcel();
    void InitHeroExcelItems();
    void SetHeroExcelItem(int index, int type);
    // Works from the type alone and answers through the three references, so the caller supplies
    // the variables.
    static void GetHeroExcelItemData(int type, int& nameID, int& descriptionID, std::string& testName);
    void DetecttStarCount();
    void DetectPower();
    void DetectTroopCount();
    void DetectSummonBtn(HeroListType listType);
    // The place is an argument here and in DetectSkill because the panel holds two positions for
    // each block.
    void DetectExp(Vec3 expObjPos);
    void SetExpProgressBar(int currNum, int maxNum);
    void DetectSkill(Vec3 skillObjPos, HeroListType listType);
    void InitHeroIconSkills();
    void SetHeroIconSkill(int index, int skillID, int skillLv, bool isShowLv);
    void DetectMedal();
    void SetMedalIcon(const std::string& iconPath);
    void SetMedalLabel(const std::string& text);
    void SetMedalProgressBar(int currNum, int maxNum);
    /// The text of the power and troop hints, line by line, for the tests.
    std::vector<std::string> PowerHintTexts() const;
    std::vector<std::string> TroopHintTexts() const;

    // All four start at zero and are named again in FIELDS at the end of the class, so a renamed
    // field has to be changed there too.
    Vec3 m_SkillPos1{}, m_ExpPos1{}, m_SkillPos2{}, m_ExpPos2{};
    // The main page binds this one and the list refresh only after its first DetectSelectHeroByID
    // call, so both can still be empty while the panel is first filled.
    Action<HeroInfoPage, bool> OnSwitchHeroInfoPageCallback;
    // Bound only when the page has a stage, and then before the captain is first selected.
    Action<bool> OnShowSummonFxObjCallback;
    Action<bool> OnRefreshHeroListScrollViewCallback;

private:
    void OnDisabled() override { CheckIsCurrShowHint(); }
    // The node is passed by reference so that the field itself can be set. The tap must be a
    // method without parameters, so OnClickHeroSkillDescription, which takes a node, does not fit.
    void Bind(std::string_view path, Ref<Node>& node, void (UIHeroInfoMainDetails::*tap)());
    Ref<UniversalButton> MakeButton(const Ref<Node>& holder, int textId, void (UIHeroInfoMainDetails::*tap)());
    // Takes its lines in the form that PowerHintTexts and TroopHintTexts return.
    void PopHint(const Ref<Node>& at, float lift, const std::vector<std::string>& texts);
    void SwitchPage(HeroInfoPage page);

    Ref<Node> m_UniversalButtonPrefabObj, m_HintLabelItemPrefabObj, m_HeroExcelItemPrefabObj, m_HeroIconSkillPrefabObj;
    Ref<Node> m_BgBtnObj, m_IntroObj, m_ExcelRootObj, m_IntroBtnObj;
    Ref<ui::Sprite> m_IntroBg;
    Ref<ui::Label> m_IntroHeroName;
    Ref<ui::Table> m_ExcelTable;
    Ref<Node> m_StarObj, m_StarUpgradeBtnObj;
    Ref<UIHeroInfoStarList> m_StarList;
    Ref<ui::Sprite> m_StarUpgradeBtnIcon, m_StarUpgradeBtnBg;
    Ref<Node> m_PowerObj, m_PowerQandABtnObj;
    Ref<ui::Label> m_PowerTitleLabel, m_PowerLabel;
    Ref<Node> m_TroopObj, m_TroopQandABtnObj;
    Ref<ui::Label> m_TroopTitleLabel, m_TroopCountLabel;
    Ref<Node> m_ExpObj, m_UseExpBtnObj;
    Ref<ui::Label> m_ExpLvLabel, m_ExpLabel;
    Ref<ui::ProgressBar> m_ExpProgressBar;
    Ref<Node> m_SkillObj;
    Ref<ui::Label> m_SkillTitleLabel;
    Ref<ui::Table> m_SkillTable;
    Ref<Node> m_MedalObj, m_MedalSourceBtnObj;
    Ref<ui::Picture> m_MedalIcon;
    Ref<ui::Label> m_MedalLabel;
    Ref<ui::ProgressBar> m_MedalProgressBar;
    Ref<Node> m_SkillUpgradeBtnObj, m_SkillUpgradeBtnSLBObj, m_SummonBtnObj, m_SummonBtnSLBObj, m_BlackAreaObj;
    Ref<UniversalButton> m_SkillUpgradeBtnSLB, m_SummonSLB;

    // Starts false with an empty node list, so a check made before the first hint finds nothing
    // open.
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
    // Zero until a captain is selected; the main page also passes zero when it has no list.
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    std::vector<Ref<UIHeroInfoHeroExcelItem>> m_HeroExcelItemList;
    std::vector<Ref<UIIconSkill>> m_IconSkillList;
    FIELDS(m_SkillPos1, m_ExpPos1, m_SkillPos2, m_ExpPos2);
};
