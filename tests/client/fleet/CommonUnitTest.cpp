/*
 * Puts unit cards through their states and checks what they show. The cards come from a layout
 * file, are filled from a ship stack or a captain, and are then changed by direct calls whose
 * effect the driver reads from the screen.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/units/CommonUnit.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

class UnitCard : public WindowTest {};

TEST_F(UnitCard, ShowsStacksAndCaptainsInEveryStatus) {
    driver.Show("tests/client/fleet/Cards.xml");
    const auto cards = driver.Expect("Cards")->FindAllInChildren<CommonUnit>();
    ShipInstancePlugin stack;
    stack.m_ID = 7;
    stack.m_DataID = static_cast<uint16_t>(SysPluginData::GetShipDataByIndex(0)->m_ID);
    stack.m_CurrNum = 12;
    // The first three cards take the stack and the next three the captain, in states 0, 1 and 2,
    // so the layout must hold at least six. The driver's names count from 1: cards[4], in state 1,
    // is Card5.
    for (int i = 0; i < 3; ++i) {
        cards.at(i)->Init();
        cards.at(i)->SetLayoutByByShipInstancePlugin(stack);
        cards.at(i)->SetIdle();
        cards.at(i + 3)->Init();
        cards.at(i + 3)->SetLayoutByCaptainInstance(*SysPluginCaptain::GetCaptainInstanceByIndex(0));
        cards.at(i + 3)->SetStatusByState(i);
    }
    cards[0]->SetNew();
    cards[0]->PlaySelectedAnim(0);
    // The tap below must hand back 7, the id of the stack and not the card's position.
    cards[0]->SetInfoClick({cards[0], [this](int id) { ran.push_back(std::to_string(id)); }});
    cards[1]->SetLevel(20);
    cards[1]->SetDraging();
    // An amount of 0 locks the card by itself, so lifting the block must not unlock it.
    cards[2]->SetAmount(0);
    cards[2]->SetBlock();
    cards[2]->SetUnBlock();
    EXPECT_TRUE(cards[2]->IsLocked()) << "no ships are left";
    driver.Play(
        "tap Card1/btn_info\n expect Card1/ShipPage/Amount x12\n expect Card2/Level LV.MAX\n expect "
        "Card5/Status/Used\n wait 1");
    EXPECT_THAT(ran, testing::ElementsAre("7"));
    EXPECT_THAT(driver.Shot("unit-cards"), testing::IsEmpty());

    // Ending a drag brings the status back. Once the card is in the current troop, the same call
    // leaves the status hidden, so the outcome depends on the state set before it.
    cards[5]->SetUnDraging();
    driver.Expect("Card6/Status/CenterIcon");
    cards[5]->SetInCurrentTroop();
    cards[5]->SetUnDraging();
    driver.Absent("Card6/Status");
    EXPECT_EQ(cards[5]->GetState(), CommonUnit::kInBattle);
}

TEST_F(UnitCard, WritesItsLevelInThePlayersLanguage) {
    driver.Show("tests/client/fleet/Cards.xml");
    const Ref<CommonUnit> card = driver.Expect("Cards")->FindAllInChildren<CommonUnit>().at(0);
    card->Init();
    // SetLevel picks the wording at the moment it is called, so the level is set again after each
    // change of language. Level 20 shows the word for the maximum in place of the number.
    SysPlugin::Sys_SetLanguage("RUS");
    card->SetLevel(7);
    driver.ExpectText("Card1/Level", "Ур.7");
    card->SetLevel(20);
    driver.ExpectText("Card1/Level", "Ур.МАКС");
    SysPlugin::Sys_SetLanguage("EN");
    card->SetLevel(7);
    driver.ExpectText("Card1/Level", "LV.7");
}

}  // namespace
