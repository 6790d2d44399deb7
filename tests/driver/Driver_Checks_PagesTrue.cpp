/*
 * Holds what shown pages read against what the queue and the core answer. A helper for each kind
 * of page returns a sentence when the two disagree, and an empty string when they agree or there
 * is nothing to compare. ExpectPagesTrue walks the active nodes and keeps in m_PagesUntrue how
 * many calls in a row each has been wrong, so a page that is only late to catch up passes, and the
 * check works only when called repeatedly.
 */
#include <sstream>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/stellar/GalaxyUIStellarPlayerInfo.h"
#include "client/research/window/UIProcess.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Entry.h"

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"

namespace {

/// A countdown that the core's answer has moved is read again within a frame or two; the clocks of the two sides may
/// stand a second or two apart.
constexpr int kSecondsApart = 3;

/// What a research window's progress row tells otherwise than the queue runs, or nothing.
std::string ResearchRowUntrue(const Ref<UIProcess>& row) {
    const Ref<ui::Label> time = engine::FindOptional<ui::Label>(row->GetNode(), "Label_Time");
    const Ref<ui::Label> title = engine::FindOptional<ui::Label>(row->GetNode(), "Label");
    const std::string says = title ? std::string(title->Text()) : "a research";
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(row->QueueType(), row->JobId());
    if (!job) return fmt::format("the research window reads \"{}\", and the queue runs no such job", says);
    if (!time) return {};
    const int left = static_cast<int>(job->time) - SysPlugin::CurrentTime();
    for (int off = -kSecondsApart; off <= kSecondsApart; ++off) {
        if (time->Text() == Format::SecondsFormat_WithString(left + off)) return {};
    }
    return fmt::format("the research window reads \"{}\" with {} left, and the queue ends it in {}", says, time->Text(),
                       Format::SecondsFormat_WithString(left));
}

/// What a star's Battlefield page tells of its defence otherwise than the core holds it, or nothing.
std::string StarPageUntrue(const Ref<GalaxyUIStellarPlayerInfo>& page) {
    const Ref<ui::Label> none = engine::FindOptional<ui::Label>(page->GetNode(), "Panel/DefBox/None");
    const Ref<GalaxyUISpacePopUp> menu = GalaxyUISpacePopUp::Instance();
    if (!none || !IsShown(none->GetNode()) || !menu || !CoreLibrary::HasEntry("OfflineGalaxy_StarDefence")) return {};
    const UserMapInfo at = menu->SelCoord;
    core_api::Entry<const char*(int, int, int)> read("OfflineGalaxy_StarDefence");
    std::istringstream answer(read(at.map_id, at.map_x, at.map_y));
    // An answer without numbers leaves both at 0, which reads below as a star with no defence.
    int guard = 0, stationed = 0;
    answer >> guard >> stationed;
    if (guard + stationed == 0) return {};
    return fmt::format(
        "the Battlefield page of the star at {}:{},{} reads \"{}\", and {} ships of its guard and {} "
        "stationed there defend it",
        at.map_id, at.map_x, at.map_y, none->Text(), guard, stationed);
}

}  // namespace

void Driver::ExpectPagesTrue() {
    constexpr int kLooksToCome = 2;
    std::map<const void*, int> untrue;
    for (const Ref<Node>& node : ActiveNodes()) {
        std::string wrong;
        if (const Ref<UIProcess> row = node->GetComponent<UIProcess>(); row && IsShown(node) && row->JobId() != 0)
            wrong = ResearchRowUntrue(row);
        if (const Ref<GalaxyUIStellarPlayerInfo> page = node->GetComponent<GalaxyUIStellarPlayerInfo>())
            wrong = StarPageUntrue(page);
        if (wrong.empty()) continue;
        // A node not yet counted starts from 0, so its first two wrong looks pass and the third
        // fails.
        const int looks = m_PagesUntrue[node.Get()] + 1;
        if (looks > kLooksToCome) {
            // Emptied first, since a throw from Fail would skip the assignment at the end and
            // leave old counts for the next call.
            m_PagesUntrue.clear();
            Fail(wrong);
        }
        untrue[node.Get()] = looks;
    }
    // Replaces the counts whole: a node that was right this time, or is no longer active, drops
    // out and starts again at 1.
    m_PagesUntrue = std::move(untrue);
}
