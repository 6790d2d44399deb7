/*
 * Reads SVG path data into contours of straight pieces, and builds, places and mirrors such
 * outlines. PathReader goes through the text once: Read picks the command, Apply takes its
 * numbers, and every command ends in LineTo, which moves the pen. Z and Polygon repeat the first
 * point at the end, so a stroke along the outline closes as well.
 */
#include "content_builder/paint/Path.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace builder {
namespace {

constexpr int kCurvePieces = 14;
constexpr int kEllipseCorners = 72;

class PathReader {
public:
    explicit PathReader(std::string_view data) : m_Rest(data) {}

    // A command stays in force for the numbers after it until the next letter, so L1 2 3 4 draws
    // two lines.
    std::vector<Path::Contour> Read() {
        for (char command = 0; SkipSeparators();) {
            if (std::isalpha(m_Rest.front())) {
                command = m_Rest.front();
                m_Rest.remove_prefix(1);
            } else if (std::toupper(command) == 'Z') {
                // Z reads no numbers, so repeating it would never use up the text.
                throw std::invalid_argument("a number follows Z in a path");
            }
            Apply(command);
            // Further points after a move are lines.
            if (std::toupper(command) == 'M') command = command == 'M' ? 'L' : 'l';
        }
        return m_Contours;
    }

private:
    bool SkipSeparators() {
        m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(" ,\n"), m_Rest.size()));
        return !m_Rest.empty();
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        // Stops at the first character that cannot continue the number, so 20-60 reads as 20 and
        // then -60.
        const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value);
        if (error != std::errc{}) throw std::invalid_argument("bad path data at \"" + std::string(m_Rest) + "\"");
        m_Rest.remove_prefix(end - m_Rest.data());
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y; the lists passed to CurveTo rely
    // on the same.
    Vec2 Point(Vec2 origin) { return origin + Vec2{Number(), Number()}; }

    void Apply(char command) {
        // Taken once, so all points of a relative curve count from where the curve began.
        const Vec2 origin = std::islower(command) ? m_Pen : Vec2{};
        if (std::toupper(command) == 'M' || m_Contours.empty()) m_Contours.emplace_back();
        switch (std::toupper(command)) {
            case 'M':
            case 'L': return LineTo(Point(origin));
            case 'H': return LineTo({origin.x + Number(), m_Pen.y});
            case 'V': return LineTo({m_Pen.x, origin.y + Number()});
            case 'Z': return LineTo(m_Contours.back().empty() ? m_Pen : m_Contours.back().front());
            case 'C': return CurveTo({Point(origin), Point(origin), Point(origin)});
            // Mirrors the last control point in the pen; after a straight line the two are equal,
            // and the pen itself is the control.
            case 'S': return CurveTo({m_Pen * 2 - m_LastControl, Point(origin), Point(origin)});
            case 'Q': {
                const Vec2 control = Point(origin);
                const Vec2 end = Point(origin);
                // The same curve as a cubic: from 0 by way of 3 to 6, the controls become 2 and 4.
                return CurveTo({Vec2::Lerp(m_Pen, control, 2 / 3.0f), Vec2::Lerp(end, control, 2 / 3.0f), end});
            }
            default: throw std::invalid_argument(std::string("unknown path command ") + command);
        }
    }

    void LineTo(Vec2 point) {
        m_Contours.back().push_back(point);
        m_Pen = m_LastControl = point;
    }

    void CurveTo(const std::array<Vec2, 3>& points) {
        const Vec2 start = m_Pen;
        for (int i = 1; i <= kCurvePieces; ++i) {
            const float t = static_cast<float>(i) / kCurvePieces;
            const float s = 1 - t;
            LineTo(start * (s * s * s) + points[0] * (3 * s * s * t) + points[1] * (3 * s * t * t) +
                   points[2] * (t * t * t));
        }
        // Set after the pieces, because LineTo puts the pen there.
        m_LastControl = points[1];
    }

    std::string_view m_Rest;
    std::vector<Path::Contour> m_Contours;
    Vec2 m_Pen;
    Vec2 m_LastControl;
};

}  // namespace

Path::Path(std::string_view data) : m_Contours(PathReader(data).Read()) {}

Path Path::Ellipse(Vec2 centre, Vec2 radii) {
    return Polygon({}, 1, kEllipseCorners).Placed(radii, centre);
}

Path Path::Polygon(Vec2 centre, float radius, int corners) {
    Path path;
    Contour& contour = path.m_Contours.emplace_back();
    // One step more than there are corners, which closes the outline.
    for (int i = 0; i <= corners; ++i) {
        const float angle = 2 * engine::math::kPi * i / corners;
        contour.push_back(centre + Vec2{std::sin(angle), -std::cos(angle)} * radius);
    }
    return path;
}

Path Path::Placed(Vec2 scale, Vec2 offset) const {
    Path placed = *this;
    for (Contour& contour : placed.m_Contours) {
        for (Vec2& point : contour) point = point * scale + offset;
    }
    return placed;
}

// Mirroring reverses the direction, so halves that overlap would cancel out in Mask::Inside.
Path Path::Paired() const {
    Path pair = Placed({-1, 1});
    pair.m_Contours.insert(pair.m_Contours.end(), m_Contours.begin(), m_Contours.end());
    return pair;
}

Path Path::Symmetric() const {
    Path whole = *this;
    for (Contour& contour : whole.m_Contours) {
        // Goes backwards through the points given: (0, -5), (4, 0), (0, 5) gain (0, 5), (-4, 0),
        // (0, -5).
        for (size_t i = contour.size(); i-- > 0;) contour.push_back({-contour[i].x, contour[i].y});
    }
    return whole;
}

Rect Path::Bounds() const {
    Vec2 min = Vec2::One() * engine::math::kInfinity;
    Vec2 max = -min;
    for (const Contour& contour : m_Contours) {
        for (const Vec2 point : contour) {
            min = Vec2::Min(min, point);
            max = Vec2::Max(max, point);
        }
    }
    // Without points, min is still infinite and the result is an empty rectangle.
    return min.x <= max.x ? Rect::MinMax(min, max) : Rect{};
}

}  // namespace builder
