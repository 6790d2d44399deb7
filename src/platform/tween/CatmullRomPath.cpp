/*
 * Measures a curve once, when it is built, as a table of running lengths, and then answers each At
 * by finding the distance in that table and evaluating the cubic there. The table has one entry
 * per step plus the leading 0: three points at resolution 10 give 21.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : m_Points(std::move(points)), m_Resolution(std::max(1, resolution)) {
    if (m_Points.size() < 2) return;
    m_Lengths.push_back(0);
    Vec3 last = m_Points.front();
    for (size_t piece = 0; piece + 1 < m_Points.size(); ++piece) {
        for (int step = 1; step <= m_Resolution; ++step) {
            const Vec3 next = OnPiece(piece, static_cast<float>(step) / m_Resolution);
            m_Lengths.push_back(m_Lengths.back() + Vec3::Distance(last, next));
            last = next;
        }
    }
}

Vec3 CatmullRomPath::OnPiece(size_t piece, float t) const {
    const size_t last = m_Points.size() - 1;
    // The ends have no outer neighbour, so the end point stands in for it. The caller must keep
    // piece + 1 within the points.
    const Vec3 p0 = m_Points[piece == 0 ? 0 : piece - 1];
    const Vec3 p1 = m_Points[piece];
    const Vec3 p2 = m_Points[piece + 1];
    const Vec3 p3 = m_Points[std::min(piece + 2, last)];
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec3 CatmullRomPath::At(float progress) const {
    if (m_Points.empty()) return {};
    if (m_Points.size() == 1) return m_Points.front();
    progress = math::Clamp01(progress);
    if (progress == 1) return m_Points.back();
    const float total = Length();
    if (total <= 0) return m_Points.front();
    // The measured step that holds this distance, then the share of the way along it.
    const float distance = progress * total;
    const auto after = std::upper_bound(m_Lengths.begin(), m_Lengths.end(), distance);
    // The clamp keeps step + 1 in the table when rounding puts the distance at the very end. With
    // lengths 0, 4, 10 and resolution 2, progress 0.7 is distance 7: step 1, within 0.5, piece 0,
    // t 0.75.
    const size_t step = std::clamp<size_t>(after - m_Lengths.begin(), 1, m_Lengths.size() - 1) - 1;
    const float stepLength = m_Lengths[step + 1] - m_Lengths[step];
    const float within = stepLength > 0 ? (distance - m_Lengths[step]) / stepLength : 0;
    const size_t piece = step / m_Resolution;
    const float t = (static_cast<float>(step % m_Resolution) + within) / m_Resolution;
    return OnPiece(piece, t);
}

}  // namespace engine
