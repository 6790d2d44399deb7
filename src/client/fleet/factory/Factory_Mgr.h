#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/base/Math.h"

/// What the ship factory remembers between two openings of its window: per ship class the design last chosen, the
/// count and the name of the last order, whether the class menu was open, and the locked designs of the class on
/// show. It also turns a finished production into a toast and checks that a class has its factory building.
class Factory_Mgr {
public:
    static Factory_Mgr& Instance();

    /// Forgets the per-class state and the locked designs; the class menu keeps its scale.
    void Release();

    /// The answer to the ship blueprint list: (drawing, state) pairs, of which the locked ship drawings of the class
    /// on show are kept.
    static void GetDrawingTechListCallback(std::span<const int> pairs);
    /// Tells the player that ships of a class, 1 to 4, are finished, and refreshes an open factory. With a ship of 0
    /// or a count of 0 the count and name of the class's last order are shown.
    static void ShowCompleteMsg(int listType, int shipInstance, int count);
    /// Whether the home base has the factory of a class; tells the player when it has not.
    static bool Check_Factory_Ship(int listType);
    /// Opens the factory again on another class.
    static void JumpToFactory(int listType);
    /// The design of a ship stack, or the number itself when it names no stack.
    static int SelToShipID(int sel);

    /// The design last chosen in a class; 0 for none.
    int& LastChoose(int listType);
    int& CurrentNum(int listType);
    std::string& CurrentName(int listType);

    /// Locked designs: drawing id to the state the core reported (always 0).
    std::map<int, int> _DrawingTechList;
    bool m_HasData = false;
    int m_CurrentBATTLESHIPNum = 0;
    std::string m_CurrentBATTLESHIPName;
    int m_CurrentCRUISERNum = 0;
    std::string m_CurrentCRUISERName;
    int m_CurrentFRIGATENum = 0;
    std::string m_CurrentFRIGATEName;
    int m_CurrentANNIHILATORNum = 0;
    std::string m_CurrentANNIHILATORName;
    int m_BATTLESHIPLastChoose = 0;
    int m_CRUISERLastChoose = 0;
    int m_FRIGATELastChoose = 0;
    int m_ANNIHILATORLastChoose = 0;
    /// The scale of the main page's class menu when the page last closed.
    Vec3 m_ListValue{1, 1, 1};

private:
    /// Stands in for a class outside 1 to 4.
    int m_NoNum = 0;
    std::string m_NoName;
    int m_NoChoose = 0;
};
