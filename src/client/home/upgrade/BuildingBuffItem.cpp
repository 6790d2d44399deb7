/*
 * Fills one row of the upgrade window with either a figure and its change or an old and a new age.
 * The two blocks of the row exclude each other, so each setter turns one on and the other off, and
 * a row can be refilled with the other kind. SetUp has to run first, because it finds the nodes
 * that the setters write to.
 */
#include "client/home/upgrade/BuildingBuffItem.h"

#include <cmath>
#include <string>

#include "client/ui/foundation/text/Format.h"
#include "core_api/records/BuffRecords.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(BuildingBuffItem);

namespace {

constexpr TextId kCombatPower{101000025};
constexpr TextId kAge{203010002};

std::string Grouped(double value) {
    return Format::LongValueFormat(engine::ToInt<int64_t>(std::round(value)));
}

}  // namespace

void BuildingBuffItem::SetUp() {
    m_NormalBuffObj = Child("NormalBuff");
    m_NormalBuffTitle = Child<ui::Label>("NormalBuff/TitleLabel");
    m_NormalBuffInfo = Child<ui::Label>("NormalBuff/InfoLabel");
    m_AgeBuffObj = Child("AgeBuff");
}

// The change takes the unit that the bonus's text puts after its figure, as the player's language writes it: a
// percentage's "%", a time's "s", " s", " с" or "秒".
void BuildingBuffItem::SetNormalBuffData(const BuffData& data, float current, float next, std::string_view format,
                                         bool isEmpty, bool isMaxLv) {
    const size_t figure = format.find("{0}");
    // Adding 3 steps over "{0}": the text "{0} s" leaves " s", while a text without the mark
    // leaves an empty unit.
    const std::string_view unit = figure == format.npos ? "" : format.substr(figure + 3);
    // A share is written as the player's language writes one, whichever side of the figure its text sets the sign.
    const std::string_view shown = Format::WritesPercent(format) ? "%" : unit;
    ShowChange(data.m_NameID, current, next, shown, isEmpty, isMaxLv);
}

void BuildingBuffItem::SetPowerBuffData(int current, int next, bool isEmpty, bool isMaxLv) {
    ShowChange(kCombatPower, current, next, "", isEmpty, isMaxLv);
}

void BuildingBuffItem::ShowChange(TextId title, double current, double next, std::string_view unit, bool isEmpty,
                                  bool isMaxLv) {
    m_NormalBuffObj->SetActive(true);
    m_AgeBuffObj->SetActive(false);
    m_NormalBuffTitle->SetText(Format::GetTextData(title));

    // With nothing built the current figure is left out and the whole next value counts as the
    // gain. At the top level the current figure stands alone.
    const std::string now = isEmpty ? "" : Grouped(current);
    if (isMaxLv) return m_NormalBuffInfo->SetText(now);
    const double difference = isEmpty ? next : next - current;
    const std::string change =
        unit == "%" ? Format::Percent(std::round(difference)) : Grouped(difference) + std::string(unit);
    // For 100 and 150 without a unit the label reads 100 and then a highlighted +50. An unchanged
    // value still gets the plus, a falling one does not.
    m_NormalBuffInfo->SetText(engine::Concat(now, "[ffba00][b]", next >= current ? "+" : "", change, "[/b][-]"));
}

void BuildingBuffItem::SetAgeBuffData(TextId currentAge, TextId nextAge) {
    m_NormalBuffObj->SetActive(false);
    m_AgeBuffObj->SetActive(true);
    Child<ui::Label>("AgeBuff/TitleLabel")->SetText(Format::GetTextData(kAge));
    Child<ui::Label>("AgeBuff/Table/CurrentAgeLabel")->SetText(Format::GetTextData(currentAge));
    Child<ui::Label>("AgeBuff/Table/NewAgeLabel")->SetText(Format::GetTextData(nextAge));
    // The layout depends on the width of the labels, so it follows the texts.
    Child<ui::Table>("AgeBuff/Table")->Reposition();
}
