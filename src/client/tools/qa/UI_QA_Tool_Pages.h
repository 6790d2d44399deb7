#pragma once

#include <string>
#include <vector>

#include "client/tools/UI_QA_Tool.h"
#include "client/tools/qa/UI_QA_Tool_Center.h"

struct BuildSlotInfo;

namespace QA_Texts {
inline constexpr std::string_view kInvalidItem = "無效的道具ID";
inline constexpr std::string_view kInvalidBuff = "無效的增益";
inline constexpr std::string_view kInvalidAmount = "Not an amount";
inline constexpr std::string_view kBelowCurrent = "設置的等級不能比當前等級低";
inline constexpr std::string_view kAboveMax = "設置的等級不能超過最大等級";
}  // namespace QA_Texts

/// A developer command: its word and the numbers after it, each after a comma.
std::string QA_Command(std::string_view word, std::initializer_list<int> arguments);
/// The whole text as a 32-bit number; none for anything else.
std::optional<int> QA_ParseInt(std::string_view text);

/// The pages' shared list: rows copied from the template "Function", named by their zero-padded key.
class QA_List {
public:
    QA_List() = default;
    QA_List(Ref<Node> grid, Ref<Node> rowTemplate, int digits)
        : m_Grid(grid), m_Template(rowTemplate), m_Digits(digits) {}

    std::string KeyName(int key) const;
    bool Has(int key) const;
    /// Adds a row unless one of the key is there.
    void Add(int key, const std::string& text, Action<Ref<Node>> click, bool always = false);
    void Clear();
    /// Lays the rows out again and scrolls back to the start.
    void Refresh();
    void Select(int key, bool selected);
    int Count() const;

private:
    Ref<Node> m_Grid;
    Ref<Node> m_Template;
    int m_Digits = 4;
};

/// Sets the player's amount of an item.
class UI_QA_Tool_ResSet : public UI_QA_Tool_Page {
public:
    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    void OnDataInputChange();
    void OnValueInputChange();
    void OnClickSetBtn();

private:
    Ref<ui::TextInput> m_DataInput;
    Ref<ui::TextInput> m_ValueInput;
    int m_CurrDataID = 0;
    int m_NewSetValue = 0;
    /// What the player holds of the item, which an empty amount keeps.
    int m_HeldValue = 0;
    bool m_IsCanSend = true;
    bool m_ValueParses = true;
    std::string m_ItemName;
};

/// Starts a buff.
class UI_QA_Tool_BuffAdd : public UI_QA_Tool_Page {
public:
    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    void OnInputChange();
    void OnClickBuffSetBtn();

private:
    Ref<ui::TextInput> m_DataInput;
    int m_CurrDataID = 0;
    bool m_IsCanSend = true;
    std::string m_ItemName;
};

/// Ends one of the player's buffs.
class UI_QA_Tool_BuffDel : public UI_QA_Tool_Page {
public:
    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    void OnChangePage() override;
    void OnClose() override;
    void OnClickListUnit(int buffId);
    void OnClickBuffDelBtn();
    const QA_List& List() const { return m_List; }

private:
    QA_List m_List;
    int m_CurrDataID = 0;
    std::string m_ItemName;
};

/// Builds or raises a building of the home base to a level.
class UI_QA_Tool_Build_Up : public UI_QA_Tool_Page {
public:
    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    void OnChangePage() override;
    void OnClose() override;
    void OnClickListUnit(int type, int area, int slot);
    void OnClickBuildUpBtn();
    void OnValueInputChange();
    const QA_List& List() const { return m_List; }
    const QA_BuildInfo& Chosen() const { return m_CurrBuildInfo; }

private:
    void CreateBuild();
    void UpgradeBuild(const BuildSlotInfo& slot);

    QA_List m_List;
    QA_BuildInfo m_CurrBuildInfo;
    Ref<ui::Label> m_LevelLabel;
    Ref<ui::TextInput> m_ValueInput;
    int m_NewSetValue = 0;
};

/// Raises a technology group to a level. Its pages are those of the research window, each tree's tabs apart.
class UI_QA_Tool_Tech : public UI_QA_Tool_Page {
public:
    struct QA_TechGather {
        std::string Name;
        int Gather = 0;
        int SubGather = 0;
        /// The row's key in the page list.
        int Key() const { return Gather * 10 + SubGather; }
    };

    using UI_QA_Tool_Page::UI_QA_Tool_Page;
    void OnInit() override;
    void OnChangePage() override;
    void OnClose() override;
    void OnClickGatherListUnit(int key);
    void OnClickTechListUnit(int group);
    void OnClickResearchBtn();
    void OnValueInputChange();
    /// Lets go of the technology picked, its level and the target typed.
    void ForgetTechnology();
    void Reset();
    static void OnGetGatherGroup(int count, const int* ids);
    /// What the core answered last to a question for a page's groups; it answers inside the call.
    static inline std::vector<int> m_GroupIDList;

private:
    QA_List m_GatherList;
    QA_List m_TechList;
    Ref<ui::Label> m_LevelLabel;
    Ref<ui::TextInput> m_ValueInput;
    int m_CurrLv = 0;
    int m_MaxLv = 0;
    int m_CurrSelGather = 0;
    int m_CurrSelGroupID = 0;
    int m_NewSetValue = 0;
    std::vector<QA_TechGather> m_Gathers;
};
