/*
 * Turns each row of the formation tables into a set of layout files, one for every fleet size from
 * 1 up to the row's limit. A shape function places the slots, with x across the march and z along
 * it, and LayoutJson writes them as text. Every size is laid out afresh, so a slot may shift when
 * the fleet grows by one.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content_builder/Steps.h"
#include "platform/base/Format.h"

namespace builder {
namespace {

struct Slot {
    double x = 0;
    double z = 0;
};

/// Ranks of growing width behind a point, each centred on the line of march.
std::vector<Slot> Wedge(int count, double spacing) {
    std::vector<Slot> slots;
    for (int rank = 0; static_cast<int>(slots.size()) < count; ++rank) {
        // The second test can stop inside a rank: four slots at spacing 1 give (0, 0), (-0.5, -1),
        // (0.5, -1) and (-1, -2).
        for (int i = 0; i <= rank && static_cast<int>(slots.size()) < count; ++i) {
            slots.push_back({(i - rank / 2.0) * spacing, -rank * spacing});
        }
    }
    return slots;
}

/// Ranks of up to six abreast, the first rank nearest the enemy.
std::vector<Slot> Line(int count, double spacing) {
    constexpr int kWidest = 6;
    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) {
        const int rank = i / kWidest;
        // Counting the ships in this rank centres a short one: with 8 slots the second rank holds
        // 2, at x = -0.5 and 0.5 times the spacing.
        const int inRank = std::min(kWidest, count - rank * kWidest);
        slots.push_back({(i % kWidest - (inRank - 1) / 2.0) * spacing, -rank * spacing});
    }
    return slots;
}

/// A flagship in the middle, then rings of six, twelve and more round it.
std::vector<Slot> Cluster(int count, double spacing) {
    // The flagship is there whatever the count, so the count must be at least 1, which
    // OrderFormations checks.
    std::vector<Slot> slots{{0, 0}};
    for (int ring = 1; static_cast<int>(slots.size()) < count; ++ring) {
        const int onRing = 6 * ring;
        for (int i = 0; i < onRing && static_cast<int>(slots.size()) < count; ++i) {
            // The extra 0.4 radians per ring turn the rings against each other, so their slots do
            // not line up in spokes.
            const double angle = 2 * std::numbers::pi * i / onRing + ring * 0.4;
            slots.push_back({std::sin(angle) * ring * spacing, std::cos(angle) * ring * spacing});
        }
    }
    return slots;
}

/// Bows of up to eight, open towards the enemy, each a little behind the last.
std::vector<Slot> Arc(int count, double spacing) {
    constexpr int kWidest = 8;
    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) {
        const int bow = i / kWidest;
        const int onBow = std::min(kWidest, count - bow * kWidest);
        const double radius = spacing * (2 + bow);
        // A full bow reaches 60 degrees to either side; a shorter one keeps the same step of 120 /
        // 7 degrees between neighbours. A lone slot sits at angle 0, which also avoids dividing by
        // zero below.
        const double spread = onBow == 1 ? 0 : std::numbers::pi / 3 * (onBow - 1) / (kWidest - 1);
        const double angle = onBow == 1 ? 0 : -spread + 2 * spread * (i % kWidest) / (onBow - 1);
        // Taking the radius off again puts the crown of each bow at z = -bow * spacing.
        slots.push_back({std::sin(angle) * radius, std::cos(angle) * radius - radius - bow * spacing});
    }
    return slots;
}

/// Two files side by side.
std::vector<Slot> Column(int count, double spacing) {
    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) {
        // An odd last slot goes in the middle: three give x = -0.5, 0.5 and 0 times the spacing.
        const bool alone = i == count - 1 && count % 2 == 1;
        slots.push_back({alone ? 0 : (i % 2 == 0 ? -0.5 : 0.5) * spacing, -(i / 2) * spacing});
    }
    return slots;
}

std::vector<Slot> Shape(const Row& row, const std::string& shape, int count, double spacing) {
    if (shape == "wedge") return Wedge(count, spacing);
    if (shape == "line") return Line(count, spacing);
    if (shape == "cluster") return Cluster(count, spacing);
    if (shape == "arc") return Arc(count, spacing);
    if (shape == "column") return Column(count, spacing);
    throw SourceError(row.place, "there is no formation shape " + shape);
}

std::string Number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // A tiny negative value rounds to -0, which equals 0 and is written as a plain 0.
    return engine::Compose("{0:0.###}", rounded == 0 ? 0.0 : rounded);
}

/// The layout as the client reads it: one group, at the formation's origin, holding every slot.
std::string LayoutJson(const std::string& name, const std::vector<Slot>& slots, int testShip) {
    double width = 0;
    double depth = 0;
    for (const Slot& slot : slots) {
        // Slots are measured from the origin, so the width is twice the farthest x even if one
        // side reaches further.
        width = std::max(width, 2 * std::abs(slot.x));
        depth = std::max(depth, std::abs(slot.z));
    }
    std::string json = "{\"m_FormationName\": \"" + name + "\", \"m_FormationColor\": [1, 1, 1, 1], " +
                       "\"m_FormationSize\": [" + Number(width) + ", 0, " + Number(depth) + "],\n" +
                       " \"m_SerializableGroupDataList\": [{\"m_GroupName\": \"Fleet\", \"m_Color\": [1, 1, 1, 1], " +
                       "\"m_GroupSize\": [" + Number(width) + ", 0, " + Number(depth) + "], " +
                       "\"m_GroupLocalPos\": [0, 0, 0], \"m_GroupLocalRot\": [0, 0, 0, 1],\n" +
                       "  \"m_SerializableSlotDataList\": [";
    for (size_t i = 0; i < slots.size(); ++i) {
        json += (i == 0 ? "\n   " : ",\n   ");
        json += "{\"m_Color\": [1, 1, 1, 1], \"m_SlotLocalPos\": [" + Number(slots[i].x) + ", 0, " +
                Number(slots[i].z) +
                "], \"m_SlotLocalRot\": [0, 0, 0, 1], \"m_TestShip\": " + std::to_string(testShip) + "}";
    }
    return json + "]}]}\n";
}

}  // namespace

void OrderFormations(const Sources& sources, Workshop& workshop) {
    for (const Source& source : sources.Find("formations", ".csv")) {
        for (const Row& row : source.ReadRows()) {
            row.AllowOnly("kind slots shape spacing ship");
            const std::string& kind = row.Require("kind");
            const int most = static_cast<int>(row.Number("slots", 0));
            const std::string& shape = row.Require("shape");
            const double spacing = row.Number("spacing", 1);
            const int ship = static_cast<int>(row.Number("ship", 0));
            if (most < 1) throw SourceError(row.place, "a formation needs at least one slot");
            // A row of kind K with 3 slots yields K_01, K_02 and K_03.
            for (int count = 1; count <= most; ++count) {
                const std::string name = engine::Compose("{0}_{1:00}", kind, count);
                workshop.Put("assets/FormationData/" + name + ".formation", row.place,
                             LayoutJson(name, Shape(row, shape, count, spacing), ship));
            }
        }
    }
}

}  // namespace builder
