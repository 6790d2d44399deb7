#include "client/galaxy/map_events/popup/MapObjectPopupCommands.h"

#include "client/core_bridge/Msg.h"
#include "client/ui/foundation/text/Format.h"

namespace MapObjectPopupUI {

namespace {

constexpr TextId kComingSoon{199000099};

}  // namespace

MapObjectPopupCommandBase::MapObjectPopupCommandBase() : m_Name(Format::GetTextData(kComingSoon)) {}

void MapObjectPopupCommandBase::Execute() {
    Msg::Show(kComingSoon, 0);
}

void MapObjectPopupCommandCaption::Execute() {
    Msg::Show(m_Name, 0);
}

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
    const auto found = m_CommandMap.find(type);
    return found == m_CommandMap.end() ? nullptr : found->second;
}

}  // namespace MapObjectPopupUI
