/*
 * Buttons of a map object's pop-up get their captions and actions here. A container builds one
 * command per kind and hands it out by type; Setup must run before the button is shown, and a
 * visiting command also needs SetTarget before Execute. The actions that need a fleet ask the
 * hunter manager for it at the moment of the tap, so nothing about the fleet is stored in a
 * command.
 */
#include "client/galaxy/map_events/popup/MapObjectPopupCommands.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "client/ui/foundation/text/Format.h"

namespace MapObjectPopupUI {

namespace {

constexpr TextId kComingSoon{199000099}, kNoFleetInMatch{955000055}, kLeaving{955000023}, kNothingToHeal{955000056};

}  // namespace

MapObjectPopupCommandBase::MapObjectPopupCommandBase() : m_Name(Format::GetTextData(kComingSoon)) {}

void MapObjectPopupCommandBase::Execute() {
    Msg::Show(kComingSoon, 0);
}

// The only Setup here that changes the colour; the other commands keep the base's green.
void MapObjectPopupCommandHunterNPCAttack::Setup() {
    m_Name = Format::GetTextData(955000040);
    m_Color = kRed;
}

void MapObjectPopupCommandHunterGive::Setup() {
    m_Name = Format::GetTextData(955000041);
}

void MapObjectPopupCommandHunterExplore::Setup() {
    m_Name = Format::GetTextData(955000042);
}

void MapObjectPopupCommandHunterRecycle::Setup() {
    m_Name = Format::GetTextData(955000043);
}

void MapObjectPopupCommandHunterTeleport::Setup() {
    m_Name = Format::GetTextData(955000044);
}

void MapObjectPopupCommandHunterCure::Setup() {
    m_Name = Format::GetTextData(955000045);
}

void MapObjectPopupCommandHunterLeave::Setup() {
    m_Name = Format::GetTextData(955000046);
}

void MapObjectPopupCommandHunterVisit::Execute() {
    const Maybe<MarchObjectData> fleet = HunterManager::GetPlayerFleet();
    if (!fleet) return Msg::Show(kNoFleetInMatch, 0);
    SentOrTold(
        SysPluginGalaxy::FreeGoStatic(fleet->troop_id, FreeGoState::IN_CAMP, fleet->map_id, m_Target.x, m_Target.y));
    // Closes once the order has been handed over, whatever became of it; without a fleet the early
    // return leaves the pop-up open.
    MapObjectPopupUIManager::ClosePopupUI();
}

void MapObjectPopupCommandHunterCure::Execute() {
    Msg::Show(HunterManager::GetPlayerFleet() ? kNothingToHeal : kNoFleetInMatch, 0);
}

void MapObjectPopupCommandHunterLeave::Execute() {
    // Checked before anything is touched, so without a fleet the pop-up stays open and the hunter
    // state is left as it was.
    if (!HunterManager::GetPlayerFleet()) return Msg::Show(kNoFleetInMatch, 0);
    MapObjectPopupUIManager::ClosePopupUI();
    HunterManager::Instance()->CancelHunter();
    Msg::Show(kLeaving, 0);
    HunterManager::LeaveHuntingGround();
}

// Needed before GetCommand, which finds nothing in an empty map. Each container makes its own
// objects, so a caption or target set for one template's button does not reach another's.
void MapObjectPopupUICommandContainer::Init() {
    m_CommandMap = {
        {Type::NoFunction, MakeShared<MapObjectPopupCommandBase>()},
        {Type::HunterNpcAttack, MakeShared<MapObjectPopupCommandHunterNPCAttack>()},
        {Type::HunterGive, MakeShared<MapObjectPopupCommandHunterGive>()},
        {Type::HunterExplore, MakeShared<MapObjectPopupCommandHunterExplore>()},
        {Type::HunterRecycle, MakeShared<MapObjectPopupCommandHunterRecycle>()},
        {Type::HunterTeleport, MakeShared<MapObjectPopupCommandHunterTeleport>()},
        {Type::HunterCure, MakeShared<MapObjectPopupCommandHunterCure>()},
        {Type::HunterLeave, MakeShared<MapObjectPopupCommandHunterLeave>()},
    };
}

Shared<MapObjectPopupCommandBase> MapObjectPopupUICommandContainer::GetCommand(Type type) const {
    // A lookup with find adds no empty entry for an unknown kind, and callers must test the result
    // for null.
    const auto found = m_CommandMap.find(type);
    return found == m_CommandMap.end() ? nullptr : found->second;
}

}  // namespace MapObjectPopupUI
