/*
 * Builds the hint for a hero's skill as a column of labels cloned from one template. A table fixes
 * the order, markup and size of the lines; the hint data supplies their texts, and the finished
 * nodes go to the hint window together. The template is fetched on first use and kept.
 */
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"

namespace {

using Hint = HeroInfoHeroSkillHintData;

struct SkillLine {
    // A pointer to member, so that one loop can read a different text of the hint for each row.
    std::string Hint::* text;
    std::string_view before, after;
    bool inSimple;
    int fontSize = 20;
};

// Rows appear in this order. The simple form takes the six marked true out of twelve; rows without
// a size use 20.
constexpr SkillLine kSkillLines[] = {
    {&Hint::m_SkillName, "[000000][b]", "[/b][-]", true, 24},
    {&Hint::m_AddOrImproveHint, "[000000]", "[-]", true},
    {&Hint::m_InitiativeOrPassiveHint, "[000000][b]", "[/b][-]", true},
    {&Hint::m_RegeHint, "[FF8989][b]", "[/b][-]", false},
    {&Hint::m_SkillDescription, "[000000]", "[-]", true},
    {&Hint::m_UpgradePreview, "[000000][b]", "[/b][-]", false},
    {&Hint::m_UpgradePreviewContent, "[000000]", "[-]", false},
    {&Hint::m_AwakeningBefore, "[AEAEAE][b]", "[/b][-]", false},
    {&Hint::m_AwakeningBeforeContent, "[000000]", "[-]\n", false},
    {&Hint::m_AwakeningAfter, "[AEAEAE][b]", "[/b][-]", true},
    {&Hint::m_AwakeningAfterContent, "[000000]", "[-]\n", true},
    {&Hint::m_LastHint, "[FF8989]", "[-]", false},
};

constexpr float kSkillLineWidth = 1375;
constexpr Vec3 kSkillHintLift{0, 0.03f, 0};

Ref<Node> MakeLine(Ref<Node> source, const SkillLine& line, const std::string& text) {
    const Ref<HintLabelItem> item = source->Clone()->GetComponent<HintLabelItem>();
    item->SetUp();
    item->SetFontSize(line.fontSize);
    item->Label()->SetWidth(kSkillLineWidth);
    item->Label()->SetLineSpacing(10);
    item->Label()->SetColor(Color::White());
    // A skill name "Fire" becomes "[000000][b]Fire[/b][-]". Braces inside the text are harmless,
    // as fmt does not parse its arguments.
    item->Label()->SetText(fmt::format("{}{}{}", line.before, text, line.after));
    // Tests the raw text, because the marked-up one is never empty. An empty line still yields a
    // node, but an inactive one.
    item->SetActive(!text.empty());
    return item->GetNode();
}

}  // namespace

void PopWindowManager::InitHintLabelItem() {
    m_HintLabelItemPrefabObj = ResourcesLoader::Instance()->GetAssetObject<Node>(HintLabelItem::kTemplatePath);
}

void PopWindowManager::ShowHeroSkillHint(int heroId, int skillIndex, Ref<Node> go, bool simple) {
    if (!m_HintLabelItemPrefabObj) InitHintLabelItem();
    const Maybe<Hint> hint = Hooks().captainSkillHint(heroId, skillIndex);
    // Without hint data or a template nothing pops up.
    if (!hint || !m_HintLabelItemPrefabObj) return;

    std::vector<Ref<Node>> items;
    for (const SkillLine& line : kSkillLines) {
        if (line.inSimple || !simple) items.push_back(MakeLine(m_HintLabelItemPrefabObj, line, (*hint).*line.text));
    }
    hintWindow->PopUp(go->Position() + kSkillHintLift, items, ui::Pivot::Left, false);
}
