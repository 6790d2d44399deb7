#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/research/window/UIProcess.h"
#include "client/ui/foundation/text/Format.h"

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

}  // namespace

void Driver::ExpectPagesTrue() {
    constexpr int kLooksToCome = 2;
    std::map<const void*, int> untrue;
    for (const Ref<Node>& node : ActiveNodes()) {
        const Ref<UIProcess> row = node->GetComponent<UIProcess>();
        if (!row || !IsShown(node) || row->JobId() == 0) continue;
        const std::string wrong = ResearchRowUntrue(row);
        if (wrong.empty()) continue;
        const int looks = m_PagesUntrue[node.Get()] + 1;
        if (looks > kLooksToCome) {
            m_PagesUntrue.clear();
            Fail(wrong);
        }
        untrue[node.Get()] = looks;
    }
    m_PagesUntrue = std::move(untrue);
}
