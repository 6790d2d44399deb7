/*
 * Turns lists of resource types and amounts into a fixed table of costs, then lays that table out
 * over a page's rows. Read builds the table, indexed by resource type, and Fill walks it in the
 * order the page asks for. Fill compares each cost with the stock of the moment and leaves the
 * shortages in the static lists of PopSpeedup, so those lists reflect the latest call.
 */
#include "client/fleet/factory/FactoryCosts.h"

#include <algorithm>

#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

FactoryCosts::Amounts FactoryCosts::Read(std::span<const int> types, std::span<const int> amounts, int count) {
    Amounts need{};
    // A negative count reads nothing, and one beyond the shorter list stops at its end: a count of
    // 6 with 3 types and 4 amounts reads 3 pairs.
    const int read = std::clamp(count, 0, static_cast<int>(std::min(types.size(), amounts.size())));
    for (int i = 0; i < read; ++i) {
        if (types[i] >= 1 && types[i] < kKinds) need.at(static_cast<size_t>(types[i])) = amounts[i];
    }
    return need;
}

bool FactoryCosts::Fill(std::span<const Ref<engine::Node>> rows, const Amounts& need, std::span<const int> order,
                        const Look& look, engine::Component* owner, Action<int, int> onAdd) {
    for (const Ref<engine::Node>& row : rows) {
        if (row) row->SetActive(false);
    }
    // The lists are shared by all callers, so leftovers of an earlier fill must go first.
    PopSpeedup::NeedTypeArray.clear();
    PopSpeedup::NeedValueArray.clear();
    bool enough = true;
    size_t next = 0;
    for (const int type : order) {
        const int cost = need.at(static_cast<size_t>(type));
        // A resource that costs nothing takes no row, so the rows stay without gaps.
        if (cost < 1 || next >= rows.size()) continue;
        const Ref<engine::Node> row = rows[next++];
        if (!row) continue;
        row->SetActive(true);
        row->Child<ui::Sprite>("info/Icon_Item")->SetSprite(ResourceType::GetSpriteName(type));
        const int stock = SysPluginResource::Instance()->GetResourceValue(type);
        const Ref<engine::Node> add = row->Child("Btn");
        const Ref<ui::Label> label = row->Child<ui::Label>("info/Label_Value");
        if (stock < cost) {
            enough = false;
            // A type that occurs twice in the order is listed once, which keeps the two lists in
            // step.
            if (std::ranges::count(PopSpeedup::NeedTypeArray, type) == 0) {
                PopSpeedup::NeedTypeArray.push_back(type);
                PopSpeedup::NeedValueArray.push_back(cost);
            }
            add->SetActive(true);
            ui::Listen(add).click = {owner, [onAdd, type, cost] { onAdd(type, cost); }};
            SoundMgr::ButtonSoundPlay(add, SoundMgr::ConfirmBtnClick);
            label->SetText(Format::Fill(look.shortPattern, look.shortFirst, Format::ValueFormat(stock),
                                        look.shortSecond, Format::ValueFormat(cost)));
        } else {
            add->SetActive(false);
            // An extra leading argument shifts the stock from place 0 to place 1, so the pattern
            // must match the choice.
            if (look.enoughFirst.empty()) {
                label->SetText(Format::Fill(look.enoughPattern, Format::ValueFormat(stock), Format::ValueFormat(cost)));
            } else {
                label->SetText(Format::Fill(look.enoughPattern, look.enoughFirst, Format::ValueFormat(stock),
                                            Format::ValueFormat(cost)));
            }
        }
    }
    return enough;
}
