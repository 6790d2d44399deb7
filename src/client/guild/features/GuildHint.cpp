/*
 * Turns text lines into label nodes of one width and opens them in the shared hint window at the
 * given node's position. Without a node, a window manager or its hint window, nothing is shown.
 */
#include "client/guild/features/GuildHint.h"

#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"

namespace {
constexpr float kHintWidth = 600;
}  // namespace

void GuildHint::Show(const Ref<Node>& at, const std::vector<std::string>& lines) {
    if (!at || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> items;
    for (const std::string& line : lines) items.push_back(HintLabelItem::Create(line, kHintWidth)->GetNode());
    PopWindowManager::instance->hintWindow->PopUp(at->Position(), items, ui::Pivot::Left, true);
}
