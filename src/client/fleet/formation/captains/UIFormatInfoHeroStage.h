#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class SingleLineButton;
class UIIconSkill;

/// The captains of the march as the formation window shows them: a picture of each in its place, their names, their
/// six skills with a description on a tap, the buttons that open the captain list for either place, and the one that
/// removes the second captain. One captain stands alone; a first captain of three stars or more leads a second.
class UIFormatInfoHeroStage : public engine::Component {
public:
    using HeroOrderType = FormatInfoEnums::HeroOrderType;
    using ShowStatus = FormatInfoEnums::FormatPageShowStatus;
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr std::string_view HERO_ICON_SKILL_PREFAB_PATH = "UI/IconSkill/IconSkill";
    static constexpr int MARCH_HERO_LIMIT_STAR_COUNT = 3;
    static constexpr std::string_view TEXTURE_HERO_PREFAB_PATH = "UI/TextureHero/{0}";
    static constexpr std::string_view TEXTURE_HERO_EMPTY_PREFAB_NAME = "TextureHero_0000_3";
    static constexpr std::string_view HEEO_NAME_FORMAT_0 = "{0}";
    static constexpr std::string_view HERO_NAME_FORMAT_1 = "{0} &\n            {1}";
    static constexpr std::string_view HERO_NAME_FORMAT_2 = "{0}\n            {1}";
    static constexpr Vec3 SKILL_LIST_1_ONE_HERO_POS{76.5f, -260.5f, 0};
    static constexpr Vec3 SKILL_LIST_1_TWO_HERO_POS{-36, -260.5f, 0};
    static constexpr int kSkillIcons = 6;
    /// A lone captain's skills stand in one row; two captains share the stage, so each list folds into two even rows.
    static int SkillColumns(int shown, bool alone);

    void InitHintLabelItem();
    void InitStatic();
    void InitHeroStage();
    void SetUp();
    void SetSelectHeroID(int firstHeroID, int secondHeroID);
    void SetSelectHero(HeroOrderType heroOrderType, FormatInfoHeroItemInfo heroItemInfo);
    void SetHeroName(HeroOrderType heroOrderType, int heroNameID);
    /// -1 clears the place; 0 shows its empty picture. The name is not used.
    void DetectTextureHero(HeroOrderType heroOrderType, std::string heroTextureName, int heroID);
    void RefreshIsCurrShowHint();
    static void CheckIsCurrShowHint();

    void OnClickBgBtn() { CheckIsCurrShowHint(); }
    void OnClickHero1SwitchBtn();
    void OnClickHero2SwitchBtn();
    /// Takes the captain list away as the switch button that brought it would.
    void CloseSwitch();
    void OnClickHero2RemoveBtn();
    void OnClickHeroQandABtn();
    void OnClickMoreBtn();
    void OnClickHero2SkillListBtn();
    void OnClickHeroSkillDescription(Ref<Node> icon);

    void RegisterOnSetFormatPageCallBack(Action<ShowStatus, HeroOrderType, bool, bool> callback) {
        m_OnSetFormatPageCallBack = std::move(callback);
    }
    void RegisterOnSetHeroIDCallBack(Action<HeroOrderType, int> callback) {
        m_OnSetHeroIDCallBack = std::move(callback);
    }
    void RegisterOnReflashHeroIDCallBack(Action<int, int> callback) { OnReflashHeroIDCallBack = std::move(callback); }
    void RegisterOnRefreshAllShipListInfoCallback(Action<bool> callback) {
        OnRefreshAllShipListInfoCallback = std::move(callback);
    }
    void RegisterOnSelectHeroIDCallBack(Action<int, int> callback) { m_OnSelectHeroIDCallBack = std::move(callback); }
    void RegisterOnUnSelectHeroCallback(Action<> callback) { m_OnUnSelectHeroCallback = std::move(callback); }
    void RegisterOnRefreshIsCurrShowHintCallback(Action<> callback) {
        OnRefreshIsCurrShowHintCallback = std::move(callback);
    }

    int FirstHeroID() const { return m_FirstHeroID; }
    int SecondHeroID() const { return m_SecondHeroID; }
    const std::string& NameText() const;

private:
    void OnDisabled() override { CheckIsCurrShowHint(); }
    void InitHeroIconSkills(int listNumber);
    void InitHero(HeroOrderType heroOrderType, int heroID);
    void DetectHero2RemoveAndSwitchBtn();
    void DetectShowSkillList();
    void DetectHeroSkill(HeroOrderType heroOrderType, int heroID);
    /// The table cell that holds a skill icon; a captain's missing skills leave no gap in the row.
    Ref<Node> SkillCell(int listNumber, int index);
    void SetHeroIconSkill(std::vector<Ref<UIIconSkill>>& list, int index, int skillID, int level, bool showLevel);
    void DeleteOldTextureHeroExistInScene(HeroOrderType heroOrderType, int heroID);
    Ref<Node> GetTextureHeroPrefab(HeroOrderType heroOrderType, int heroID);
    void GenerateTextureHero(HeroOrderType heroOrderType, int heroID, Ref<Node> prefab);
    void Toggle(bool& toggle, HeroOrderType place);
    void PopHint(Vec3 position, std::vector<Ref<Node>> lines);

    Ref<Node> m_HintLabelItemPrefabObj, m_HeroIconSkillPrefabObj;
    Ref<Node> m_BgBtnObj;
    Ref<ui::Label> m_HeroNameLabel;
    Ref<Node> m_HeroRootObj;
    Ref<Node> m_Hero1SwitchBtn, m_Hero2SwitchBtn, m_Hero2RemoveBtn, m_HeroQandABtn;
    Ref<ui::Sprite> m_Hero2SwitchBtnFrame, m_Hero2SwitchBtnIcon;
    Ref<Node> m_MoreBtnObj;
    Ref<SingleLineButton> m_MoreBtnSLB;
    Ref<Node> m_Hero2SkillListBtnObj;
    Ref<ui::Label> m_Hero2SkillListTitle;
    /// The parts of skill list 1 or 2.
    Ref<Node>& SkillListObj(int n) { return n == 1 ? m_SkillList1Obj : m_SkillList2Obj; }
    Ref<ui::Table>& SkillListTable(int n) { return n == 1 ? m_SkillList1Table : m_SkillList2Table; }
    Ref<ui::Label>& SkillListTitle(int n) { return n == 1 ? m_SkillList1Title : m_SkillList2Title; }
    std::vector<Ref<UIIconSkill>>& IconSkillList(int n) { return n == 1 ? m_IconSkillList1 : m_IconSkillList2; }
    std::array<Ref<Node>, kSkillIcons>& SkillObjArr(int n) { return n == 1 ? m_SkillObjArr1 : m_SkillObjArr2; }

    Ref<Node> m_SkillList1Obj, m_SkillList2Obj;
    Ref<ui::Table> m_SkillList1Table, m_SkillList2Table;
    Ref<ui::Label> m_SkillList1Title, m_SkillList2Title;
    std::vector<Ref<UIIconSkill>> m_IconSkillList1, m_IconSkillList2;
    std::array<Ref<Node>, kSkillIcons> m_SkillObjArr1{}, m_SkillObjArr2{};
    /// The lines of the hint last opened.
    std::vector<Ref<Node>> m_HintObjArr;
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    std::string m_Hero1Name, m_Hero2Name;
    bool m_Hero1Toggle = false;
    bool m_Hero2Toggle = false;

    Action<ShowStatus, HeroOrderType, bool, bool> m_OnSetFormatPageCallBack;
    Action<HeroOrderType, int> m_OnSetHeroIDCallBack;
    Action<int, int> m_OnSelectHeroIDCallBack;
    Action<bool> OnRefreshAllShipListInfoCallback;
    Action<> m_OnUnSelectHeroCallback;
    Action<> OnRefreshIsCurrShowHintCallback;
    Action<int, int> OnReflashHeroIDCallBack;
};
