/*
 * Places a text bubble at an anchor and runs its alpha and scale tweens forward to open it and in
 * reverse to close it. The entry points look up the parts first if that has not happened yet, and
 * the widths measured then stay the base for the narrow mode. Closing leaves the bubble's node
 * active and switches off only its back cover.
 */
#include "client/fleet/repair/HintWindowVer2.h"

#include <cmath>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextList.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(HintWindowVer2);

namespace {

/// Below the anchor's middle, as far as the bubble's top is from its own.
constexpr float kBelowAnchor = -30;
constexpr float kNarrow = 0.8f;

int Rounded(float width) {
    return static_cast<int>(std::nearbyint(width));
}

}  // namespace

void HintWindowVer2::OnStarted() {
    FindParts();
}

void HintWindowVer2::FindParts() {
    // The mark is set before the search, so the search runs once even if a part is missing.
    if (std::exchange(m_Found, true)) return;
    for (const Ref<engine::Component>& part : GetNode()->FindAllInChildren<engine::Component>(true)) {
        const std::string_view name = part->GetNode()->Name();
        if (name == "Sp_BG") {
            // One node can carry both the text list and the sprite, so each component is tried as
            // both.
            if (const Ref<ui::TextList> list = part.As<ui::TextList>()) m_TxtList = list;
            if (const Ref<ui::Sprite> sprite = part.As<ui::Sprite>()) Sp_BG = sprite;
        } else if (name == "Sp_BBG") {
            if (const Ref<ui::Sprite> sprite = part.As<ui::Sprite>()) m_Sp_BBG = sprite;
        }
    }
    m_Wid_Window = Find<ui::Widget>(".");
    m_TweenAlpha = Find<ui::TweenAlpha>(".");
    m_TweenScale = Find<ui::TweenScale>(".");
    if (m_Sp_BBG) ui::Listen(m_Sp_BBG->GetNode()).click = {this, &HintWindowVer2::OnBBGClick};
    if (Sp_BG) m_Sp_BG_Width = Rounded(Sp_BG->Width());
    if (m_TxtList) m_TxtLbl_Width = Rounded(m_TxtList->GetLabel()->Width());
}

void HintWindowVer2::AddTxtContent(const std::vector<std::string>& lines) {
    FindParts();
    m_TxtList->Clear();
    for (const std::string& line : lines) m_TxtList->Add(line);
}

void HintWindowVer2::PlayOpenClose(bool open, Ref<Node> anchor) {
    FindParts();
    if (open && anchor) {
        GetNode()->SetPosition(anchor->Position());
        // The offset is added after the move, in the local coordinates of the bubble's parent.
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vec3{0, kBelowAnchor, 0});
    }
    if (open) SetActive(true);
    // The back cover takes taps only while the bubble is open, so a faded bubble never stands in the way.
    if (m_Sp_BBG) m_Sp_BBG->SetActive(open);
    for (ui::Tweener* tween :
         {static_cast<ui::Tweener*>(m_TweenAlpha.Get()), static_cast<ui::Tweener*>(m_TweenScale.Get())}) {
        if (!tween) continue;
        tween->SetEnabled(true);
        open ? tween->PlayForward() : tween->PlayReverse();
    }
}

void HintWindowVer2::SwitchMode_FactoryRepair(int mode) {
    FindParts();
    const float share = mode == 2 ? kNarrow : 1;
    // Starts from the measured width, not the current one, so repeated switches do not shrink the
    // bubble further: 300 gives 240 in mode 2 each time, and 300 again in any other.
    if (Sp_BG) Sp_BG->SetWidth(static_cast<float>(Rounded(static_cast<float>(m_Sp_BG_Width) * share)));
    if (m_TxtList)
        m_TxtList->GetLabel()->SetWidth(static_cast<float>(Rounded(static_cast<float>(m_TxtLbl_Width) * share)));
}

void HintWindowVer2::OnBBGClick() {
    PlayOpenClose(false, nullptr);
}
