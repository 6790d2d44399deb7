/*
 * Shrinks a window to fit its rows. Take stores the full shapes, and Fit works from these rather
 * than from the present ones, so repeated fits do not add up and more rows can bring the height
 * back.
 */
#include "client/ui/widgets/lists/RowsFit.h"

#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

void RowsFit::Take(Ref<ui::Element> window, Ref<ui::ScrollView> view, std::vector<Ref<Node>> topParts,
                   std::vector<Ref<ui::Element>> frames) {
    m_Window = std::move(window);
    m_View = std::move(view);
    m_TopParts = std::move(topParts);
    m_Frames = std::move(frames);
    m_TopPlaces.clear();
    // Kept in the order of m_TopParts, as Fit pairs them by index.
    for (const Ref<Node>& part : m_TopParts) m_TopPlaces.push_back(part->LocalPosition());
    m_FullHeight = m_Window->Height();
    m_FullViewHeight = m_View->GetComponent<ui::Element>()->Height();
}

float RowsFit::Fit(const Ref<Node>& rows, float leastView) {
    if (!m_Window || !m_View) return 0;
    // The view fades its content out at its ends, so the rows get that much room at each.
    const float needed = ui::BoundsOf(rows, m_View->GetNode()).height + 2 * m_View->GetPanel()->Softness().y;
    // With a full view of 600, 270 needed and a leastView of 300, the spare 330 is cut to 300. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const float lost = std::clamp(m_FullViewHeight - needed, 0.0f, std::max(0.0f, m_FullViewHeight - leastView));
    m_Window->SetHeight(m_FullHeight - lost);
    for (const Ref<ui::Element>& frame : m_Frames) frame->SetHeight(m_FullHeight - lost);
    m_View->GetComponent<ui::Element>()->SetHeight(m_FullViewHeight - lost);
    for (size_t i = 0; i < m_TopParts.size(); ++i)
        m_TopParts[i]->SetLocalPosition(m_TopPlaces.at(i) - Vec3{0, lost / 2, 0});
    m_View->ResetPosition();
    return lost;
}
