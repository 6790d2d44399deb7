/*
 * Builds the text lines of a hero hint and shows or closes them in the shared hint window.
 * SkillLines turns the hint data into nodes by way of the kSkillLines table and Line, and Pop
 * hands a list of such nodes to the window.
 */
#include "client/captains/info_window/HeroInfoHints.h"

#include <string_view>

#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"

namespace {

/// As wide as fits beside the panels of the captain window.
constexpr float kSkillLineWidth = 520;

struct SkillLine {
    std::string HeroInfoHeroSkillHintData::* field;
    std::string_view before, after;
};

// The order here is the order of the lines, and the first entry also gets the larger font in
// SkillLines. A skill name of Fire becomes [000000][b]Fire[/b][-].
constexpr SkillLine kSkillLines[] = {
    {&HeroInfoHeroSkillHintData::m_SkillName, "[000000][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_AddOrImproveHint, "[000000]", "[-]"},
    {&HeroInfoHeroSkillHintData::m_InitiativeOrPassiveHint, "[000000][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_RegeHint, "[FF8989][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_SkillDescription, "[000000]", "[-]"},
    {&HeroInfoHeroSkillHintData::m_UpgradePreview, "[000000][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_UpgradePreviewContent, "[000000]", "[-]"},
    {&HeroInfoHeroSkillHintData::m_AwakeningBefore, "[AEAEAE][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_AwakeningBeforeContent, "[000000]", "[-]\n"},
    {&HeroInfoHeroSkillHintData::m_AwakeningAfter, "[AEAEAE][b]", "[/b][-]"},
    {&HeroInfoHeroSkillHintData::m_AwakeningAfterContent, "[000000]", "[-]\n"},
    {&HeroInfoHeroSkillHintData::m_LastHint, "[FF8989]", "[-]"},
};

}  // namespace

// Gives null when the label item cannot be created, which SkillLines tests for.
Ref<Node> HeroInfoHints::Line(const std::string& text, float width, int fontSize, Color color) {
    const Ref<HintLabelItem> item = HintLabelItem::Create(text, width);
    if (!item) return nullptr;
    item->SetFontSize(fontSize);
    item->Label()->SetLineSpacing(10);
    item->Label()->SetColor(color);
    item->GetNode()->SetActive(true);
    return item->GetNode();
}

std::vector<Ref<Node>> HeroInfoHints::SkillLines(const HeroInfoHeroSkillHintData& hint) {
    std::vector<Ref<Node>> lines;
    for (int i = 0; i < std::ssize(kSkillLines); ++i) {
        const SkillLine& line = kSkillLines[i];
        const std::string& text = hint.*line.field;
        const Ref<Node> node = Line(std::string(line.before) + text + std::string(line.after), kSkillLineWidth,
                                    i == 0 ? 24 : 20, Color::White());
        // One line that cannot be made empties the whole result, so a caller gets the full set or
        // nothing.
        if (!node) return {};
        // Tests the bare text, since the markup alone makes the label's string non-empty. An empty
        // field keeps its place in the list as an inactive node.
        node->SetActive(!text.empty());
        lines.push_back(node);
    }
    return lines;
}

// Without a window manager or a hint window the call does nothing.
void HeroInfoHints::Pop(Vec3 position, const std::vector<Ref<Node>>& lines, ui::Pivot pivot) {
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    if (pop && pop->hintWindow) pop->hintWindow->PopUp(position, lines, pivot, false);
}

void HeroInfoHints::Close() {
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    if (pop && pop->hintWindow) pop->hintWindow->Close();
}
