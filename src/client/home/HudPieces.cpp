#include "client/home/HudPieces.h"

#include <map>
#include <string>
#include <utility>

#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/Time.h"
#include "platform/ui/ArtWidget.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace HudPieces {

namespace {

/// A widget this faint is not in the way.
constexpr float kFaint = 0.02f;

struct Measured {
    std::vector<Rect> pieces;
    int frame = -1;
};

}  // namespace

void AddShown(const Node& node, std::vector<Rect>& rects) {
    if (!node.IsActive()) return;
    if (const Ref<ui::Widget> widget = node.GetComponent<ui::Widget>()) {
        if (widget->FinalAlpha() < kFaint) return;
        // A bare widget only sizes its group, or takes the taps around a panel to close it, and draws nothing.
        const bool draws = node.GetComponent<ui::ArtWidget>() || node.GetComponent<ui::Label>();
        const Rect rect = widget->ScreenRect();
        if (draws && rect.width > 0 && rect.height > 0) rects.push_back(rect);
    }
    for (int i = 0; i < node.ChildCount(); ++i) AddShown(*node.ChildAt(i), rects);
}

const std::vector<Rect>& Of(std::string_view path) {
    static std::map<std::string, Measured, std::less<>> parts;
    auto found = parts.find(path);
    if (found == parts.end()) found = parts.emplace(std::string(path), Measured{}).first;
    Measured& part = found->second;
    if (std::exchange(part.frame, engine::Time::FrameCount()) == engine::Time::FrameCount()) return part.pieces;
    part.pieces.clear();
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (const Ref<Node> node = hud ? hud->Find(path) : nullptr; IsDrawn(node)) AddShown(*node, part.pieces);
    return part.pieces;
}

}  // namespace HudPieces
