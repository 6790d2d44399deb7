/*
 * Shared helpers that fill numbered child nodes of a report with a captain's stars and skill
 * icons. The nodes are found by a prefix and a number from 1, and a number without a node is
 * skipped, so layouts may hold fewer. The remaining helpers read the skills of the player's
 * captain and answer questions about touches and panel depth for pop-ups.
 */
#include "client/mail/report_views/CaptainSlots.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kSlots = 6;
constexpr std::string_view kSkillTemplate = "UI/IconSkill/IconSkill";

}  // namespace

void CaptainSlots::SetStars(const Ref<Node>& under, std::string_view prefix, int stars) {
    for (int k = 1; k <= kSlots; ++k) {
        const Ref<Node> star = under->Find(std::string(prefix) + std::to_string(k));
        if (!star) continue;
        // With 3 stars, 1 to 3 get favorite01, 4 and 5 get favorite02, and 6 is hidden.
        const bool shown = stars != 0 && k < kSlots;
        star->SetActive(shown);
        if (const Ref<ui::Sprite> sprite = star->GetComponent<ui::Sprite>(); sprite && shown) {
            sprite->SetSprite(k > stars ? "favorite02" : "favorite01");
        }
    }
}

Ref<UIIconSkill> CaptainSlots::IconOf(const Ref<Node>& slot) {
    // An icon made by an earlier call is found here again, so filling a slot repeatedly does not
    // pile up icons.
    if (const Ref<UIIconSkill> icon = slot->FindInChildren<UIIconSkill>(true)) return icon;
    if (const Ref<Node> source = LoadPart(kSkillTemplate)) {
        const Ref<Node> made = source->Clone(slot);
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        return made->GetComponent<UIIconSkill>();
    }
    return {};
}

void CaptainSlots::SetSkills(const Ref<Node>& under, std::string_view prefix, const Icons& icons, const Levels& levels,
                             const Action<Ref<Node>, int>& onTap) {
    for (int i = 0; i < kSlots; ++i) {
        const Ref<Node> slot = under->Find(std::string(prefix) + std::to_string(i + 1));
        if (!slot) continue;
        if (icons.at(i).empty()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        const Ref<UIIconSkill> icon = IconOf(slot);
        if (!icon) {
            engine::Log::Error("Can't get UIIconSkill ");
            continue;
        }
        icon->SetUp();
        // Index 5 is the awakening skill; its level is still set, since a level below 1 greys the
        // icon there too.
        const bool awakening = i == kSlots - 1;
        icon->SetSkillLv(levels.at(i));
        if (awakening) icon->ShowSkillLv(false);
        icon->SetSkillIcon(icons.at(i));
        icon->ShowIconHeroGrayScale(levels.at(i) < 1);
        icon->ToggleBg(!awakening);
        const Ref<Node> node = icon->GetNode();
        // The index is captured by value, so the tap reports its own slot after the loop has
        // ended.
        ui::Listen(node).click = Action<Ref<Node>>::Ownerless([onTap, i](Ref<Node> tapped) { onTap(tapped, i); });
    }
}

void CaptainSlots::KnownSkills(int captainId, std::array<int, 6>& ids, std::array<int, 6>& levels) {
    ids.fill(0);
    levels.fill(0);
    HeroInfoMgr::Slots knownIds;
    HeroInfoMgr::Slots knownLevels;
    HeroInfoMgr::Instance().GetAllSkillDataBySelectHero(captainId, knownIds, knownLevels);
    // The lists may be shorter or longer than six: missing entries keep the 0 filled in above, and
    // further ones are ignored.
    for (int i = 0; i < kSlots; ++i) {
        if (i < engine::Count(knownIds)) ids.at(i) = knownIds.at(i);
        if (i < engine::Count(knownLevels)) levels.at(i) = knownLevels.at(i);
    }
}

bool CaptainSlots::PointerHeld() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // Wheel movement arrives as a touch too and does not count as a press, nor does a touch
        // that has ended.
        if (!touch.fromWheel && !touch.IsOver()) return true;
    }
    return false;
}

int CaptainSlots::TopPanelDepth(const Ref<Node>& root) {
    // Starting from 0 makes 0 the answer for a tree without panels.
    int depth = 0;
    for (const Ref<ui::Panel>& panel : root->FindAllInChildren<ui::Panel>(true))
        depth = std::max(depth, panel->Depth());
    return depth;
}
