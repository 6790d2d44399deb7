/*
 * Holds a reference to each facade of the hub and lets the facades' own .cpp files enter
 * themselves in a list. REGISTER_FACADE fills that list during static initialisation; AddFacades
 * later sorts it by field and adds the components to the node. A new facade needs a forward
 * declaration, a field and a registration.
 */
#pragma once

#include "platform/scene/Node.h"

// Declarations are enough for the fields below and spare users of this header the facades' own
// headers. Code that calls a facade has to include its header.
class LoadData;
class SequenceTimer;
class SysPluginActivity;
class SysPluginBattleNew;
class SysPluginBattleSingle;
class SysPluginBuff;
class SysPluginCaptain;
class SysPluginDailyReward;
class SysPluginData;
class SysPluginDrawingTech;
class SysPluginEarlyWaring;
class SysPluginExchangeData;
class SysPluginFormat;
class SysPluginGalaxy;
class SysPluginGuild;
class SysPluginHome;
class SysPluginHunter;
class SysPluginLord;
class SysPluginMail;
class SysPluginMall;
class SysPluginMap;
class SysPluginNet;
class SysPluginPVE;
class SysPluginPlayer;
class SysPluginRedPoint;
class SysPluginResource;
class SysPluginSequence;
class SysPluginShip;
class SysPluginShop;
class SysPluginStation;
class SysPluginStore;
class SysPluginTech;
class SysPluginTeleport;
class SysPluginTutor;
class SysPluginTutorialFlow;
class SysPluginUSE;
class SysPluginVip;
class SyspluginChat;
class SyspluginQuest;
class SyspluginRazeruRera;

/// At namespace scope in a facade's .cpp file: has the hub add the facade and keep it in that field of `Facades`.
#define REGISTER_FACADE(Class, Field) \
    [[maybe_unused]] static const bool k##Class##Registered = Facades::Register<Class, &Facades::Field>()

/// The components of the hub's node, in the order they are added and set up.
class Facades {
public:
    // Facade must be a complete type here, since AddComponent creates it. A field of another class
    // does not compile, because the type of Field is tied to Facade.
    template <class Facade, Ref<Facade> Facades::* Field>
    static bool Register() {
        // As Field is a template argument, the lambdas capture nothing and convert to plain
        // function pointers.
        return Register({[](Facades& facades) -> const void* { return &(facades.*Field); },
                         [](Facades& facades, Node& node) { facades.*Field = node.AddComponent<Facade>(); }});
    }

    // Moving a field changes the order of setup: Net is declared before Home, has the lower
    // address and so is added first. A field without a registration is never filled here.
    Ref<LoadData> LoadXML;
    Ref<SysPluginNet> Net;
    Ref<SysPluginHome> Home;
    Ref<SysPluginGalaxy> Galaxy;
    Ref<SysPluginGuild> Guild;
    Ref<SysPluginPlayer> Player;
    Ref<SysPluginShip> Ship;
    Ref<SysPluginCaptain> Captain;
    Ref<SysPluginSequence> Sequence;
    Ref<SysPluginResource> Resource;
    Ref<SysPluginMail> Mail;
    Ref<SysPluginBuff> Buff;
    Ref<SysPluginTech> Tech;
    Ref<SysPluginData> Data;
    Ref<SysPluginShop> Shop;
    Ref<SysPluginStore> Store;
    Ref<SyspluginQuest> Quest;
    Ref<SyspluginChat> Chat;
    Ref<SysPluginPVE> PVE;
    Ref<SysPluginBattleSingle> BattleSingle;
    Ref<SysPluginBattleNew> BattleNew;
    Ref<SysPluginDrawingTech> DrawingTech;
    Ref<SysPluginVip> VIP;
    Ref<SysPluginStation> Station;
    Ref<SysPluginFormat> Format;
    Ref<SequenceTimer> Timer;
    Ref<SysPluginDailyReward> DailyReward;
    Ref<SysPluginMall> Mall;
    Ref<SysPluginExchangeData> ExchangeData;
    Ref<SysPluginTutor> Tutor;
    Ref<SysPluginRedPoint> RedPoint;
    Ref<SysPluginLord> Lord;
    Ref<SysPluginActivity> Activity;
    Ref<SysPluginTutorialFlow> TutorialFlow;
    Ref<SysPluginMap> Map;
    Ref<SyspluginRazeruRera> RazeruRera;
    Ref<SysPluginEarlyWaring> EarlyWaring;
    Ref<SysPluginUSE> USE;
    Ref<SysPluginTeleport> Teleport;
    Ref<SysPluginHunter> Hunter;

protected:
    void AddFacades(Node& node);

private:
    // The field's address comes back as const void* because the fields differ in type, yet their
    // addresses have to be compared.
    struct Registration {
        const void* (*field)(Facades&);
        void (*add)(Facades&, Node&);
    };

    // The result is true in every case; it exists so that the macro can initialise a constant with
    // it.
    static bool Register(Registration registration);
    // The list lives inside the function, so it is constructed by whichever file registers first.
    static std::vector<Registration>& Registrations();
};
