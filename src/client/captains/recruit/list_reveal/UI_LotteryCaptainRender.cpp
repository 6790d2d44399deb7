/*
 * Puts the animated figure of a drawn captain on the stage: Show() clears the old figure, builds a
 * path from the captain type and the item, and clones what it loads.
 */
#include "client/captains/recruit/list_reveal/UI_LotteryCaptainRender.h"

#include "client/captains/recruit/list_reveal/UI_LotterySpine.h"
#include "client/ui/widgets/Parts.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_LotteryCaptainRender);

// Type 7 and item 1234 give "Spine/0007/Spine_1234_Lottery".
std::string UI_LotteryCaptainRender::FigurePath(int captainType, int itemID) {
    return engine::Compose("Spine/{0:0000}/Spine_{1:0000}_Lottery", captainType, itemID);
}

void UI_LotteryCaptainRender::SetUp() {
    spineRootObj_ = Find("SpineRoot");
}

void UI_LotteryCaptainRender::Show(const ItemData& row) {
    GetNode()->SetActive(true);
    if (!spineRootObj_) return;
    // Cleared before the lookups, so that an early return below leaves the stage empty and not
    // with the previous captain's figure.
    DiscardChildren(spineRootObj_);
    // Looked up in the content's index first: a captain without a figure of its own shows none, quietly.
    const std::string path = FigurePath(row.m_Value1, row.m_ID);
    if (!engine::HasBuiltIn(path)) return;
    const Ref<Node> source = LoadPart(path);
    if (!source) return;
    const Ref<Node> figure = source->Clone(spineRootObj_);
    PlaceUnder(figure, nullptr);
    figure->SetLocalRotation(Quat::Identity());
    figure->SetActive(true);
    figure->GetOrAddComponent<UI_LotterySpine>()->SetUp();
}

void UI_LotteryCaptainRender::Hide() {
    GetNode()->SetActive(false);
}
