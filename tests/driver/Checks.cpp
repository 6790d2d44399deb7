/*
 * Reads facts from the screen and the game's state for the checks of random play: amounts in
 * texts, running scene changes, awaited answers, the player's holdings and where a text stands.
 * The functions keep no state between calls and change nothing in the game. PatternOf, AmountsIn
 * and ShownAs work together on shown texts: a pattern catches the filled part, the amounts are
 * read from it, and ShownAs allows for their rounding.
 */
#include "driver/Checks.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "core_api/Entry.h"
#include "driver/Target.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Root.h"

namespace checks {

// "1,200" gives 1200, "2.5K" gives 2500 and "3/5" gives 3 and 5. The suffix has to be a capital
// letter. The cast drops a fraction, so "1.5" gives 1.
std::vector<std::int64_t> AmountsIn(const std::string& text) {
    static const std::regex pattern(R"((\d[\d,]*)(?:\.(\d+))?\s*([KM])?)");
    std::vector<std::int64_t> amounts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        std::string whole = (*it)[1].str();
        std::erase(whole, ',');
        // The commas are gone by now, so this counts digits alone; a longer run is passed over and
        // the search goes on behind it.
        if (whole.size() > 15) continue;
        double value = std::stod(whole + ((*it)[2].matched ? "." + (*it)[2].str() : ""));
        if ((*it)[3].matched) value *= (*it)[3].str() == "K" ? 1e3 : 1e6;
        amounts.push_back(static_cast<std::int64_t>(value));
    }
    return amounts;
}

// Walks the whole id range, as the table is read by id; ids without an entry give null and are
// skipped. None and Complete are the two states at rest.
bool SceneChanging(FlowMgr& flow) {
    // The flow's table holds no scene of a higher id.
    constexpr int kSceneIdsBelow = 4000;
    if (flow.IsBigLoading()) return true;
    for (int id = 0; id < kSceneIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        if (entry && entry->status != FlowMgr::Status::None && entry->status != FlowMgr::Status::Complete) return true;
    }
    return false;
}

bool AnswerOnItsWay() {
    // Without this entry nothing can be counted, so the caller is told to expect an answer.
    if (!CoreLibrary::HasEntry("OfflineCore_Requests")) return true;
    std::int64_t sent = 0, awaited = 0;
    // The entry returns two numbers as text; the first is read only to reach the second.
    std::istringstream(core_api::Entry<const char*()>("OfflineCore_Requests")()) >> sent >> awaited;
    return awaited != 0;
}

bool ChoosingATroop() {
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    if (!panel) return false;
    const Ref<Node> list = engine::FindOptional(panel->GetNode(), "TroopPage/TroopInfoTroopList");
    return list && IsShown(list);
}

std::map<int, std::int64_t> Holdings() {
    std::map<int, std::int64_t> held;
    for (int index = 0; index < SysPluginResource::GetResorceTotalCount(); ++index) {
        int id = 0, count = 0;
        // Several indices may carry the same id, so counts are added up, not overwritten.
        if (SysPluginResource::GetResourceValueByIndex(index, id, count)) held[id] += count;
    }
    return held;
}

// "Lv.{0}" becomes "Lv\.(.+?)". Only one digit is taken between the braces; "{10}" is matched as
// plain text. The groups are lazy, so one at the end catches a single character unless the whole
// text has to match.
std::regex PatternOf(std::string_view text) {
    std::string pattern;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            text[i + 2] == '}') {
            pattern += "(.+?)";
            i += 2;
        } else {
            if (std::string_view(R"(.^$|()[]{}*+?\)").find(text[i]) != std::string_view::npos) pattern += '\\';
            pattern += text[i];
        }
    }
    return std::regex(pattern);
}

bool ShownAs(std::int64_t shown, std::int64_t amount) {
    // The least amount that a button shows in thousands, and the share of it that rounding may hide, a twentieth.
    constexpr std::int64_t kLeastRounded = 1000;
    constexpr std::int64_t kRoundedShare = 20;
    // For a shown 2500 the difference may be up to 125, so 2375 to 2625 pass; a shown 999 has to
    // be exact. Multiplying instead of dividing keeps the limit free of integer rounding.
    return shown == amount || (shown >= kLeastRounded && std::abs(shown - amount) * kRoundedShare <= shown);
}

bool ReadableInItsList(const Ref<Node>& text) {
    const Maybe<Rect> rect = ScreenRectOf(text);
    // A text without an area on the screen counts as readable, so callers must check separately
    // that it is shown.
    if (!rect || rect->width <= 0 || rect->height <= 0) return true;
    const Rect left = VisiblePart(*rect, text);
    return left.width >= rect->width / 2 && left.height >= rect->height / 2;
}

// Climbs until the parent carries the root. Without a root above, it ends at the topmost ancestor.
// The part must not be null.
Ref<Node> WindowOf(Ref<Node> part) {
    while (part->Parent() && !part->Parent()->GetComponent<ui::Root>()) part = part->Parent();
    return part;
}

}  // namespace checks
