/*
 * Two small blocks of a scouting report: a heading with a left and a right text, and a row of four
 * resource amounts. Each SetUp sets visibility along with text, so a block can be filled again
 * after Release.
 */
#include "client/mail/report_views/BlockDetectTitle.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BlockDetectTitle);
REGISTER_COMPONENT(BlockDetectResource);

void BlockDetectTitle::SetUp(std::string_view left, std::string_view right) {
    for (const auto& [label, text] : {std::pair{m_LeftTitle, left}, std::pair{m_RightTitle, right}}) {
        if (!label) continue;
        label->SetText(text);
        // Set both ways, so a label hidden by an earlier empty text comes back.
        label->SetActive(!text.empty());
    }
}

void BlockDetectTitle::Release() {
    SetTextIfPresent(m_LeftTitle, "");
    SetTextIfPresent(m_RightTitle, "");
}

void BlockDetectResource::SetUp(uint32_t he3, uint32_t iron, uint32_t gold, uint32_t darkMatter) {
    const std::pair<Ref<Node>, Ref<ui::Label>> slots[] = {{m_Resources1, m_Resources1_Label},
                                                          {m_Resources2, m_Resources2_Label},
                                                          {m_Resources3, m_Resources3_Label},
                                                          {m_Resources4, m_Resources4_Label}};
    const uint32_t amounts[] = {he3, iron, gold, darkMatter};
    for (int i = 0; i < 4; ++i) {
        // A zero amount hides its slot: with 500, 0, 20 and 0 the first and third are shown.
        ShowIfPresent(slots[i].first, amounts[i] != 0);
        SetTextIfPresent(slots[i].second, Format::LongValueFormat(int64_t{amounts[i]}));
    }
    // Laid out last, once it is settled which slots are visible.
    if (m_Grid) m_Grid->Reposition();
}

void BlockDetectResource::Release() {
    // The amounts may stay, as SetUp rewrites all four.
    for (const Ref<Node>& slot : {m_Resources1, m_Resources2, m_Resources3, m_Resources4}) ShowIfPresent(slot, false);
}
