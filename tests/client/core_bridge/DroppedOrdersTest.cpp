#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "core_api/Entry.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/base/Files.h"

namespace {

/// What the player is told when an order did not go through: the lost connection's words, or a window's own.
constexpr std::initializer_list<std::string_view> kNotDone{
    "The connection was lost before that was done. Please try again.",
    "Purchases are not possible at the moment.",
    "*did not go through*",
};

constexpr const char* kResourcesAsTheyWere = "core RequireAmount 1 20000 20000\ncore RequireAmount 2 24000 24000";

/// An order that the client sends, from where a player gives it: `setup` leads there, `order` gives it, and
/// `untouched` passes only when the order was not carried out (nothing charged, nothing gained, the job as it was).
/// `entry` is the core's entry that the order sends, whose answer the drop takes.
struct Order {
    const char* name;
    const char* entry;
    const char* setup;
    const char* order;
    const char* untouched;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

const Order kOrders[] = {
    {"Upgrade", "GamePlayer_Home_Upgrade", "tap Admin_Touch1\ntap \"BuildingMenu > MenuBtn(Clone)#2\"",
     "tap UpgradeBtn", kResourcesAsTheyWere},
    {"SpeedUpOnARunningJob", "GamePlayer_UseSpeedItem",
     "tap Admin_Touch1\ntap \"BuildingMenu > MenuBtn(Clone)#2\"\ntap UpgradeBtn\nwait 1\ntap Admin_Touch1\n"
     "tap \"BuildingMenu > MenuBtn(Clone)#2\"\nexpect \"Speed-up (1 min) ~ Confirm\"",
     "tap \"Speed-up (1 min) ~ Confirm\"", "core RequireAmount 3101 15 15"},
    {"CaptainSummon", "GamePlayer_CaptainUnlock",
     "core SetAmount 7304 30\ntap Grid/Captain/Btn\nuntil MainDetails/Intro/Name/NameLabel", "tap @932,588",
     "core RequireAmount 7304 30 30"},
    {"WelcomeGiftDay", "GamePlayer_RewardActivity", "tap Gifts\nexpect \"NoviceRewards > Label_Title\" \"Day 1\"",
     "tap \"ItemDayReward01 > Content\"", "core RequireAmount 10 500 500"},
    {"ItemFromTheBag", "GamePlayer_UseItem",
     "core SetAmount 1101 5\nwait 1\ntap Grid/Inventory/Btn\nexpect \"Panel_Right > Name\" \"1,000 Helium-3\"",
     "tap \"ItemPackage > Use\"", "core RequireAmount 1101 5 5"},
    // The store's payment is carried out before the list of packs is asked again: the drop takes that list, and no
    // change is left on its way (the payment's entry is `PurchaseOrder`'s).
    {"PurchaseInTheStore", "", "tap Shop\ntap \"$0.99\"\nexpect \"DoubleCheckWindow > Buy\"",
     "tap \"DoubleCheckWindow > Buy\"\nwait 1", "core RequireAmount 10 500 500"},
    {"PurchaseOrder", "GamePlayer_BuySDK", "tap Shop", "tap \"$0.99\"", "core RequireAmount 10 500 500"},
    {"Research", "GamePlayer_TechResearch",
     "tap Admin_Touch4\ntap \"BuildingMenu > Btn03\"\nuntil Tech_Tree_Page\nwait 1\ntap \"Modular Construction\"\n"
     "until ResearchWindow/Content",
     "tap \"ResearchWindow > NormalButton/UniversalButton\"", kResourcesAsTheyWere},
    {"FrigateBuild", "GamePlayer_BuildShip",
     "drag @500,400 -300 0 0.4\nwait 1\ntap Military_Touch1\nwait 1\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until Panel_Page_Ship_Main/Unit_Info\nwait 3",
     "tap Btn_Done/UniversalButton", kResourcesAsTheyWere},
    {"March", "GamePlayer_MakeTroopFreeGo",
     "tap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 2\ntap \"Cell 263,301\"\ntap Collect\ntap IconEmpty(Clone)\n"
     "tap \"Fleet Formation\"\nwait 1",
     "tap March", "absent \"1 / 2\""},
    {"MoveBaseToAnotherGalaxy", "GamePlayer_ReqCrossMapMove",
     "core Give 215 1\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ntap \"Star Map\"\ntap Btn_Universe\nwait 2\n"
     "tap \"Perseus Drift\"\nwait 1\ntap \"AreaRow(Clone) > MoveButton > UniversalButton\"\nwait 1\n"
     "tap \"BtnCheck > UniversalButton\"",
     "tap YESButton", "core RequireAmount 215 1 1"},
    {"VipPointsOfTheDay", "GamePlayer_VIPDailyExp", "tap Vip/Btn\nexpect \"Top04 > Label_Title\" \"VIP\"\nwait 1",
     "tap \"FreePoints > RewardOff > Icon\"",
     "until HeliumPlant\nwait 3\ntap Vip/Btn\nwait 1\nexpect \"Info > Exp\" \"0 / 200\""},
    {"ChatLine", "GamePlayer_Chat",
     "tap OpenChatBtn\nuntil \"Mako Drake\"\ntap Bottom/MoveObj/Input\ntype \"Hold the northern gate\"",
     "tap Btn_Enter",
     "until HeliumPlant\nwait 3\ntap OpenChatBtn\nuntil \"Mako Drake\"\nwait 2\nabsent \"Hold the northern gate\""},
    {"VipDailyGift", "GamePlayer_VIPReward",
     "core AddVipPoints 1000\nwait 3\ntap \"Tap anywhere to close\"\nwait 1\ntap Vip/Btn\nwait 1\n"
     "expect \"Free > BtnReceive\" \"Collect\"",
     "tap \"Free > BtnReceive\"",
     "until HeliumPlant\nwait 3\ntap Vip/Btn\nwait 1\nexpect \"Free > BtnReceive\" \"Collect\""},
    {"MailDelete", "GamePlayer_RemoveMail",
     "core NeighbourLetter 1 \"First letter\" \"One\"\nwait 2\ntap Grid/Mail/Btn\ntap Personal\nexpect \"First "
     "letter\"",
     "tap Delete", "until HeliumPlant\nwait 3\ntap Grid/Mail/Btn\ntap Personal\nexpect \"First letter\""},
    {"QuestClaim", "GamePlayer_QuestReward",
     "core SetBuilding 101 2\nwait 2\nexpect \"Quest_Done > Btn_ReceivingGifts\"",
     "tap \"Quest_Done > Btn_ReceivingGifts\"",
     "until HeliumPlant\nwait 3\nexpect \"Quest_Done > Btn_ReceivingGifts\""},
    {"GuildExchange", "GamePlayer_Exchange",
     "core SetAmount 1 3000 2 10000\nwait 2\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap Settings\ntap \"Guild Hall\"\ntap ShopButton\nuntil ChangeHouse/Container\nwait 1\ntap \"Exchange#1\"\nwait "
     "1",
     "tap \"Pop > CenterLabel#2\"", "core RequireAmount 1 3000 3000\ncore RequireAmount 2 10000 10000"},
    {"Build", "GamePlayer_Home_Build", "drag @300,480 520 0 0.4\ntap Workstation_Touch2\ntap \"Side > Helium-3 Plant\"",
     "tap BuildBtn", "drag @300,480 520 0 0.4\ntap Workstation_Touch2\nexpect \"Side > Helium-3 Plant\""},
    {"HelpEveryone", "GamePlayer_HelpAll",
     "core GuildFeatures\ncore HelpRequest 0 3\ncore HelpRequest 2 2\nwait 1\nexpect Right/Help/Btn",
     "tap Right/Help/Btn",
     "until HeliumPlant\nwait 3\ntap-if \"Tap anywhere to close\"\nwait 1\nexpect Right/Help/Btn"},
    {"ReportKept", "GamePlayer_AddFavoriteMail",
     "core NeighbourLife 0\ncore WarReport 2\nuntil \"You have new mail.\"\nwait 2\ntap Mail\nuntil Main/TabTop\ntap "
     "Tab1\n"
     "tap \"Cell > Title\"\nexpect \"BattleStatistics_0 > Enemy > Lord > Name\" \"Borin Thorne\"",
     "tap Keep", "until HeliumPlant\nwait 3\ntap Mail\nuntil Main/TabTop\ntap Tab1\nexpect \"Cell > Title\""},
    {"ForceFieldCaptain", "GamePlayer_Forcefield_SetHero",
     "tap Admin_Touch16\ntap \"BuildingMenu > 4/Btn03\"\nwait 1\ntap "
     "\"HeroStage/IconHero/Empty/Hero1/IconEmpty\"\nwait 1",
     "tap unit_5",
     "until HeliumPlant\nwait 3\ntap Admin_Touch16\ntap \"BuildingMenu > 4/Btn03\"\nwait 1\n"
     "expect \"HeroStage/Name/Hero1/Label_Name\" \"-\""},
    {"GuildGiftBox", "GamePlayer_UseCore",
     "tap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap \"GiftBtn > Btn\"\n"
     "until GiftContent/Info/BoxCountLabel",
     "tap \"Box1 > Collect\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap \"GiftBtn > Btn\"\nuntil GiftContent/Info/BoxCountLabel\nexpect GiftContent/Info/BoxCountLabel \"Boxes: 3 / "
     "50\""},
    {"RecruitFreeDraw", "GamePlayer_UseMeritLottery", "core SetBuilding 112 1\nwait 2\nplace recruitment\nwait 1",
     "tap \"ObjectB > Free/Btn/UniversalButton\"",
     "until HeliumPlant\nwait 3\nplace recruitment\nwait 1\nexpect \"ObjectB > *Free draws: 1 / 1\""},
    // A troop stationed with a guild mate, called home from its row of the Reinforce window.
    {"RecallFromAMatesBase", "GamePlayer_FreeGo_Static",
     "core NeighbourLife 0\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ndrag @700,420 300 -200\nwait 2\n"
     "tap \"Cell 254,295 > GalaxyCollider\"\ntap Reinforce\nuntil \"Tap to join\"\ntap \"Tap to join\"\n"
     "until \"Choose the troop that carries the order.\"\ntap IconEmpty(Clone)\ntap \"Fleet Formation\"\nuntil March\n"
     "tap March\nuntil \"TroopInfoQueueList > IconTroop(Clone)\"\nwait 1m\ntap \"Cell 254,295 > GalaxyCollider\"\n"
     "tap Reinforce\nuntil \"TroopDetailsExpandItem(Clone) > BackBtn(Clone)\"",
     "tap \"TroopDetailsExpandItem(Clone) > BackBtn(Clone)\"",
     "wait 2m\nexpect \"TroopInfoQueueList > IconTroop(Clone)\""},
    // The home's orders: buildings, ships, research, defences.
    {"FreeFinish", "GamePlayer_SequenceFreeDone",
     "core AddVipPoints 200\nuntil \"Tap anywhere to close\"\ntap \"Tap anywhere to close\"\nwait 1\ntap Admin_Touch1\n"
     "tap \"BuildingMenu > Btn02\"\ntap \"InfoPage > Upgrade\"\nwait 2\ntap Admin_Touch1\nwait 1\ntap @568,410\n"
     "until \"Building Speed-up\"\nexpect \"Btn_UseGem > Free\"",
     "tap \"Btn_UseGem > Free\"", "until HeliumPlant\ntap Admin_Touch1\nexpect \"BuildingMenu > *Lv.1*\""},
    {"InstantFinish", "GamePlayer_SequenceSpeedDone",
     "core BuildAll 8\ncore Give 3 100000\nwait 1\ntap Admin_Touch1\ntap \"BuildingMenu > 3/Btn02\"\ntap UpgradeBtn\n"
     "wait 1\ntap Admin_Touch1\ntap \"BuildingMenu > 3/Btn02\"\nexpect \"itemCollection000 > Text_Results\" Instant\n"
     "tap \"itemCollection000 > UniversalButton\"\nexpect \"CreditConfirmWindow > DescriptionLabel\"",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 500 500"},
    {"ForceFieldExtinguish", "GamePlayer_Forcefield_Outfire",
     "core BurnBase\ntap Admin_Touch16\ntap \"BuildingMenu > 4/Btn03\"\nwait 1\ntap Ruby/UniversalButton\n"
     "expect CreditConfirmWindow",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 500 500"},
    {"ForceFieldRepair", "GamePlayer_Forcefield_Fix",
     "core DamageBase 1000\ntap Admin_Touch16\ntap \"BuildingMenu > 4/Btn03\"\nwait 1\nexpect Label_HP \"2,000/3,000\"",
     "tap Fix/UniversalButton",
     "until HeliumPlant\nwait 3\ntap Admin_Touch16\ntap \"BuildingMenu > 4/Btn03\"\nwait 1\nexpect Label_HP "
     "\"2,000/3,000\""},
    {"DefenceCentreRepair", "GamePlayer_FixDefenseCenter",
     "core DamageBase 2000\ntap Admin_Touch2\ntap \"BuildingMenu > Btn03\"\ntap Repairs\n"
     "expect \"InfoMain > HP > Label_Value\" 3,0*/5,000\nexpect Fix_ByTime/Label_Time1 00:00",
     "tap Fix_ByTime",
     "until HeliumPlant\nwait 3\ntap Admin_Touch2\ntap \"BuildingMenu > Btn03\"\ntap Repairs\n"
     "expect Fix_ByTime/Label_Time1 00:00"},
    {"DefenceCentreExtinguish", "GamePlayer_PutOutDefenseCenterFire",
     "core DamageBase 100 600\ntap Admin_Touch2\ntap \"BuildingMenu > Btn03\"\ntap Repairs\nexpect \"State > "
     "Sprite_3\"\ntap Fire_Btn\nexpect \"CreditConfirmWindow > DescriptionLabel\" \"Spend 50 Credits?\"\nwait 1",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 500 500"},
    {"ShipBuildCancel", "GamePlayer_CancelBuildShip",
     "drag @500,400 -300 0 0.4\nwait 1\ntap Military_Touch1\nwait 1\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until Panel_Page_Ship_Main/Unit_Info\nwait 3\ntap \"Scrollview > Btn#4\"\nwait 2\ntap \"Unit_00001 > Btn\"\nwait "
     "1\n"
     "tap \"Proc/Content/Btn_Done/UniversalButton\"\nwait 2\ntap \"Developing_Tip_New/Developing/Close\"\nwait 1",
     "tap \"DoubleCheckWindow > YESButton\"",
     "until HeliumPlant\nwait 5\ntap Military_Touch1\nwait 1\nexpect \"BuildingMenu > 4/Btn04\""},
    {"ShipRepair", "GamePlayer_FixShip",
     "core GiveShips 1001 4 6\nwait 1\ntap Military_Touch3\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until List_To_Repair/Ton/Label_Ton\nwait 1\ntap Max/UniversalButton",
     "tap Btn_Res/UniversalButton", kResourcesAsTheyWere},
    {"ShipScrap", "GamePlayer_DelBrokenShip",
     "core GiveShips 1001 4 6\nwait 1\ntap Military_Touch3\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until List_To_Repair/Ton/Label_Ton\nwait 1\nexpect \"Ships to repair: 6 / *\"\ntap \"itemCollection000 > "
     "Btn_Scrap\"\n"
     "tap Btn_Plus\ntap Btn_Plus\nexpect Pop/Ship_Ton/Label_ShipCnt 2/6",
     "tap Delete_Confirm/SingleLineButton",
     "until HeliumPlant\nwait 3\ntap Military_Touch3\ntap \"BuildingMenu > 3/Btn03\"\nuntil "
     "List_To_Repair/Ton/Label_Ton\n"
     "expect \"Ships to repair: 6 / *\""},
    {"ShipRepairCancel", "GamePlayer_CancelFixShip",
     "core GiveShips 1001 4 6\nwait 1\ntap Military_Touch3\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until List_To_Repair/Ton/Label_Ton\nwait 1\ntap Max/UniversalButton\ntap Btn_Res/UniversalButton\n"
     "until HeliumPlant\ntap Military_Touch3\ntap \"BuildingMenu > 4/Btn03\"\nuntil Mode_2/Label_Select \"6/*\"\n"
     "wait 1\ntap BtnCancel/UniversalButton\nexpect \"Cancel the repair?\"",
     "tap YESButton",
     "until HeliumPlant\nwait 3\ntap Military_Touch3\ntap \"BuildingMenu > 4/Btn03\"\nuntil Mode_2/Label_Select "
     "\"6/*\""},
    {"BuildCancel", "GamePlayer_Home_Cancel",
     "drag @300,480 520 0 0.4\ntap Workstation_Touch2\ntap \"Side > Helium-3 Plant\"\ntap BuildBtn\nwait 1\n"
     "tap Workstation_Touch2\nuntil \"Panel > ProcessTitleLabel\" \"Work in progress\"\ntap Cancel_btn\n"
     "until \"Stop this work?*\"",
     "tap \"DoubleCheckWindow > YESButton/UniversalButton\"",
     "until HeliumPlant\nwait 3\ndrag @300,480 520 0 0.4\ntap Workstation_Touch2\n"
     "until \"Panel > ProcessTitleLabel\" \"Work in progress\""},
    // The research's cost stays spent while the research goes on, or once it is done with the mates' help.
    {"ResearchCancel", "GamePlayer_CanelTechResearch",
     "tap Admin_Touch4\ntap \"BuildingMenu > Btn03\"\nuntil Tech_Tree_Page\nwait 1\ntap \"Modular Construction\"\n"
     "until ResearchWindow/Content\ntap \"ResearchWindow > NormalButton/UniversalButton\"\nwait 1\n"
     "tap Admin_Touch4\ntap \"BuildingMenu > Btn03\"\nuntil Tech_Tree_Page\nwait 1\ntap \"Modular Construction\"\n"
     "until ConditionRootObj/UIProcess\n"
     "tap \"ResearchWindow > CancelButton/UniversalButton\"\nuntil \"DoubleCheckWindow > Cancel the work?\"",
     "tap \"DoubleCheckWindow > YESButton/UniversalButton\"", "core RequireAmount 1 0 19999"},
    // The orders of the captains, the lord, the settings and the stores.
    {"SupplyCrateFromTheBag", "GamePlayer_UseGiftBox",
     "core SetAmount 2021 2\nwait 1\ntap Grid/Inventory/Btn\ntap \"Type_4 > TabButton_02\"\ntap \"*_02021_*\"\n"
     "expect \"ItemPackage > Use\"",
     "tap \"ItemPackage > Use\"", "core RequireAmount 2021 2 2"},
    {"VipPointsItem", "GamePlayer_VIPAddExp",
     "core SetAmount 1701 2\nwait 1\ntap Vip/Btn\nexpect \"Top04 > Label_Title\" \"VIP\"\nwait 1\n"
     "tap Info/Btn_AddPoint\nwait 1\nexpect \"10 VIP Points\"",
     "tap Confirm", "core RequireAmount 1701 2 2"},
    {"CaptainMedalExchange", "GamePlayer_CaptainItemTrade",
     "core GiveCaptain 9 20\ncore Give 7703 10 7405 30\ntap Grid/Captain\nuntil MainDetails/Intro/Name/NameLabel\n"
     "tap ComboBoxList\ntap \"Menu > Level\"\nwait 1.2\ntap \"OpenTable > FormatInfoHeroItem#2\"\n"
     "until MainDetails/Intro/Name/NameLabel \"Admiral Thorne\"\ntap \"Btns/SkillUpgradeBtn > UniversalButton\"\n"
     "until SkillUpgradeDetails/Medal/MedalLabel\ntap Exchange/ExchangeBtn\n"
     "until HeroMedalExchangeWindow/Content/ExchangeInfo/ExchangeCountLabel 0\ntap AddCountBtn",
     "tap \"ConfirmBtn > UniversalButton\"", "core RequireAmount 7405 30 30"},
    {"CaptainExperienceItem", "GamePlayer_CaptainAddExp",
     "core SetAmount 7202 2\nwait 1\ntap Grid/Captain\nuntil MainDetails/Intro/Name/NameLabel\n"
     "tap SummonBtn/UniversalButton\nuntil IntroDetails/Intro/NameLabel\nback\nuntil MainDetails/Intro/Name/NameLabel\n"
     "tap UseExpBtn\nuntil \"1,000 Captain XP ~ UniversalButton\"\nwait 1",
     "tap \"1,000 Captain XP ~ UniversalButton\"", "core RequireAmount 7202 2 2"},
    {"CaptainPromotion", "GamePlayer_CaptainRankUp",
     "core GiveCaptain 9 20\ncore Give 7703 10 7405 30\ntap Grid/Captain\nuntil MainDetails/Intro/Name/NameLabel\n"
     "tap ComboBoxList\ntap \"Menu > Level\"\nwait 1.2\ntap \"OpenTable > FormatInfoHeroItem#2\"\n"
     "until MainDetails/Intro/Name/NameLabel \"Admiral Thorne\"\ntap StarUpgradeBtn\n"
     "until StarUpgradeDetails/Banner/StarList\ntap \"AutoAddBtn > UniversalButton\"\n"
     "expect StarHint3/StarHintLabel3 \"0+600/1,500\"",
     "tap \"DevelopBtn > UniversalButton\"", "core RequireAmount 7703 10 10\ncore RequireAmount 7405 30 30"},
    {"CaptainSkillTraining", "GamePlayer_CaptainSkillLvUp",
     "core Give 7304 30\ntap Grid/Captain/Btn\nuntil MainDetails/Intro/Name/NameLabel\ntap @932,588\n"
     "until IntroDetails/Intro/NameLabel \"Jun Okada\"\nback\nuntil MainDetails/Intro/Name/NameLabel \"Jun Okada\"\n"
     "tap \"Btns/SkillUpgradeBtn > UniversalButton\"\nuntil SkillUpgradeDetails/Medal/MedalLabel\n"
     "expect SkillUpgradeDetails/Medal/MedalLabel \"* 30 / 10\"",
     "tap \"SkillUpgradeDetails > SkillUpgradeBtn > UniversalButton\"", "core RequireAmount 7304 30 30"},
    {"ShopDailyGift", "GamePlayer_Buy", "tap Shop\ntap MallBtn\nexpect \"Buy ~ Free\"", "tap \"Buy ~ Free\"",
     "until HeliumPlant\nwait 3\ntap Shop\ntap MallBtn\nexpect \"Buy ~ Free\"\nabsent \"Bought 1 of 1 until the "
     "reset.\""},
    {"MerchantBuy", "GamePlayer_MerchantBuy",
     "core BuildAll 5\nwait 3\nleave\ncore SetAmount 1 1000000\nwait 1\n"
     "tap Admin_Touch10\nwait 1\ntap \"MenuBtn(Clone)\"\nuntil \"Travelling Merchant\"",
     "tap \"Btn_Buy/UniversalButton#2\"\ntap-if Confirm", "core RequireAmount 1 1000000 1004000"},
    {"MerchantRefresh", "GamePlayer_MerchantRefresh",
     "core BuildAll 5\nwait 3\nleave\nwait 1\ntap Admin_Touch10\nwait 1\ntap \"MenuBtn(Clone)\"\n"
     "until \"Travelling Merchant\"\nexpect \"5 / 5\"",
     "tap \"Free refresh*\"",
     "until HeliumPlant\nwait 3\ntap Admin_Touch10\nwait 1\ntap \"MenuBtn(Clone)\"\nuntil \"Travelling Merchant\"\n"
     "expect \"5 / 5\""},
    // The guild's orders of members, ranks and settings.
    {"GuildFounding", "GamePlayer_CreateAlliance",
     "core Guildless\ncore SetAmount 10 1000\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\n"
     "until IntroInfo/JoinBtn\ntap CreateBtn\nuntil CreateInfo\ntap ShortName/Btn\ntype \"ABC\"\ntap ConfirmBtn\n"
     "tap Name/Btn\ntype \"Hello\"\ntap ConfirmBtn\ntap CreateBtn\nuntil \"Confirm Payment\"",
     "tap YesButton", "core RequireAmount 10 1000 1000"},
    {"InvitationAccepted", "GamePlayer_AceptInvitation",
     "core Guildless\ncore Invitation 2\nwait 2\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\n"
     "until \"IntroInfo/Invitation/Label\" \"Invitations (1)\"\nwait 1",
     "tap \"Grid > AcceptBtn\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\n"
     "until \"IntroInfo/Invitation/Label\" \"Invitations (1)\""},
    {"GuildJoin", "GamePlayer_GuildJoin",
     "core Guildless\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil IntroInfo/JoinBtn\ntap JoinBtn\n"
     "until \"GuildListPage/Info/Content/Btn/UniversalButton\"\nwait 1",
     "tap \"GuildListPage/Info/Content/Btn/UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil IntroInfo/JoinBtn"},
    {"ApplicantAccepted", "GamePlayer_GuildAcceptJoin",
     "core GuildJob -1 1\ncore Applicant \"Hello\"\ntap Grid/Guild/Btn\nuntil MainPage/GuildInfo\ntap Settings\n"
     "tap \"Guild Hall\"\ntap \"TabRight > Btn#1\"\ntap Applications\nuntil \"Hello ~ AcceptBtn\"\ntap \"Hello ~ "
     "AcceptBtn\"\n"
     "until Confirm",
     "tap Confirm",
     "until HeliumPlant\nwait 3\ntap Grid/Guild/Btn\nuntil MainPage/GuildInfo\ntap Settings\ntap \"Guild Hall\"\n"
     "tap \"TabRight > Btn#1\"\ntap Applications\nuntil \"Hello ~ AcceptBtn\""},
    {"GuildQuit", "GamePlayer_GuildQuit",
     "tap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap \"Tab/TabLeft > Settings\"\ntap "
     "Grid_Btns/Btn5\nexpect \"DoubleCheckWindow > OK\"",
     "tap \"DoubleCheckWindow > OK\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"},
    {"GuildDisband", "GamePlayer_DismissGuild",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap \"Disband Guild\"\n"
     "expect \"DoubleCheckWindow > OK\"",
     "tap \"DoubleCheckWindow > OK\"",
     "until HeliumPlant\nwait 15\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"},
    {"GuildInvite", "GamePlayer_GuildInvite",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap Invite\n"
     "until \"Orrin Reyes ~ UniversalButton\" Invite",
     "tap \"Orrin Reyes ~ UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap Invite\n"
     "until \"Orrin Reyes ~ UniversalButton\" Invite"},
    {"GuildKick", "GamePlayer_GuildKickMember",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap GuildHallBtn\ntap \"TabRight > Fleet#2\"\n"
     "until TotalMember/Label\nreveal \"Lyra Reyes\"\ntap \"Lyra Reyes ~ SingleLineButton\"\n"
     "until KickButton/SingleLineButton\nwait 0.5\ntap KickButton/SingleLineButton\nexpect \"DoubleCheckWindow > OK\"",
     "tap \"DoubleCheckWindow > OK\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap GuildHallBtn\ntap \"TabRight > Fleet#2\"\n"
     "until TotalMember/Label\nreveal \"Lyra Reyes\""},
    {"GuildRename", "GamePlayer_GuildChangeName",
     "core GuildJob -1 1\ncore SetAmount 10 1000\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#3\ntap GuildNameBtn\n"
     "tap \"Enter the new guild name\"\ntype \"Quiet Harbour\"\ntap \"EnterBtn > OK\"\n"
     "expect \"CreditConfirmWindow > YesButton\"",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 1000 1000"},
    {"GuildNewTag", "GamePlayer_GuildChangeShortName",
     "core GuildJob -1 1\ncore SetAmount 10 1000\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#3\ntap GuildCodeNameBtn\n"
     "tap \"Enter the new guild tag\"\ntype \"ZQX\"\ntap \"EnterBtn > OK\"\n"
     "expect \"CreditConfirmWindow > YesButton\"",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 1000 1000"},
    {"MemberToAnotherGroup", "GamePlayer_GuildChangeArmyGroup",
     "core GuildJob -1 1\ncore SetAmount 10 1000\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "\"TabRight > Fleet#2\"\nuntil TotalMember/Label\nreveal \"Lyra Reyes\"\ntap \"Lyra Reyes ~ "
     "SingleLineButton\"\nuntil ChangeArmyButton/SingleLineButton\nwait 0.5\ntap "
     "ChangeArmyButton/SingleLineButton\nuntil GuildChangeArmyWindow/Panel/Content/WindowFrame\nwait 0.5\ntap "
     "\"GuildChangeArmyWindow > Rank 3\"",
     "tap \"GuildChangeArmyWindow > Button/SingleLineButton\"",
     "until HeliumPlant\nwait 3\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap \"TabRight > "
     "Fleet#2\"\nuntil TotalMember/Label\nreveal \"Lyra Reyes\"\ntap \"Lyra Reyes ~ SingleLineButton\"\nuntil "
     "ChangeArmyButton/SingleLineButton\nwait 0.5\ntap ChangeArmyButton/SingleLineButton\nuntil "
     "GuildChangeArmyWindow/Panel/Content/WindowFrame\nwait 0.5\ntap \"GuildChangeArmyWindow > Rank 2\"\n"
     "tap \"GuildChangeArmyWindow > Button/SingleLineButton\"\nuntil \"The member is in that group already.\""},
    {"GuildInviteWithdrawn", "GamePlayer_DelGuildInvite",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap Invite\ntap \"Orrin Reyes ~ UniversalButton\"\n"
     "until \"Orrin Reyes ~ UniversalButton\" Withdraw\nwait 1",
     "tap \"Orrin Reyes ~ UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap Invite\nuntil \"Orrin Reyes ~ UniversalButton\" Withdraw"},
    {"GuildDisbandStopped", "GamePlayer_DismissGuildCancel",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\ntap \"Disband Guild\"\n"
     "tap \"DoubleCheckWindow > OK\"\nuntil \"TimerWindow > MsgLabel\"\nwait 1",
     "back", "until HeliumPlant\nwait 15\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil IntroInfo/JoinBtn"},
    {"ChiefAssigned", "GamePlayer_GuildAssignChief",
     "core GuildJob -1 1\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#2\ntap \"No chief yet: tap to assign one\"\ntap \"Nyx Vale ~ CheckBox\"\nexpect "
     "Confirm",
     "tap Confirm",
     "until HeliumPlant\nwait 3\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#2\ntap \"No chief yet: tap to assign one\"\nexpect \"Nyx Vale ~ CheckBox\""},
    {"ApplicationWithdrawn", "GamePlayer_DelApplication",
     "core Guildless\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil IntroInfo/JoinBtn\ntap "
     "JoinBtn\nwait 1\ntap \"[CRC] Crimson Comet\"\ntap Apply\nuntil \"*Applied*\"\nwait 1\nexpect Withdraw",
     "tap Withdraw",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil IntroInfo/JoinBtn\ntap "
     "JoinBtn\nwait 1\ntap \"[CRC] Crimson Comet\"\nexpect Withdraw"},
    {"MemberRankChanged", "GamePlayer_SetGuildMemberType",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap \"Tab/TabLeft > Members\"\nuntil GuildMember/Owner/LabelName\nreveal \"Lyra Reyes\"\ntap \"Lyra Reyes\"\n"
     "until HintGuildCommandObject#3\ntap \"Change Rank\"\nuntil \"GuildOwner > LabelTitle\" \"Change Rank\"\nwait "
     "0.5\n"
     "tap \"Class_icon_guildrank_r3 > BgSprite\"",
     "tap \"GuildOwner > BtnCheck/UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap \"TabRight > "
     "Fleet#2\"\nuntil TotalMember/Label\nreveal \"Lyra Reyes\"\ntap \"Lyra Reyes ~ SingleLineButton\"\nuntil "
     "ChangeArmyButton/SingleLineButton\nwait 0.5\ntap ChangeArmyButton/SingleLineButton\nuntil "
     "GuildChangeArmyWindow/Panel/Content/WindowFrame\nwait 0.5\ntap \"GuildChangeArmyWindow > Rank 2\"\n"
     "tap \"GuildChangeArmyWindow > Button/SingleLineButton\"\nuntil \"The member is in that group already.\""},
    {"GuildNewFlag", "GamePlayer_GuildChangeIcon",
     "core GuildJob -1 1\ncore SetAmount 10 1000\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\n"
     "tap @TabRight/Content/Grid/Fleet#3\ntap GuildFlagBtn\nuntil BtnColor\ntap BtnColor\nwait 0.5\n"
     "tap HintColor/Table/Cell6\ntap @60,200\nabsent HintColor/Table/Cell6\ntap \"GuildIconWindow > ConfirmButton\"\n"
     "expect \"CreditConfirmWindow > YesButton\"",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 10 1000 1000"},
    {"GuildLanguage", "GamePlayer_GuildChangeLanguage",
     "core GuildJob -1 1\nwait 1\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#3\ntap GuildLanguageBtn\nwait 1\ntap Japanese",
     "tap OK",
     "until HeliumPlant\nwait 3\ntap Grid/Guild/Btn\ntap Settings\ntap \"Guild Hall\"\ntap "
     "@TabRight/Content/Grid/Fleet#3\ntap GuildLanguageBtn\nwait 1\ntap English\ntap OK\nexpect \"Nothing has "
     "changed.\""},
    {"LeadershipHandedOver", "GamePlayer_GuildChangeHead",
     "core GuildJob -1 1\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Members\"\nuntil GuildMember/Owner/LabelName\n"
     "reveal \"Lyra Reyes\"\ntap \"Lyra Reyes\"\nuntil HintGuildCommandObject#3\ntap \"Change Rank\"\n"
     "until \"GuildOwner > LabelTitle\" \"Change Rank\"\nwait 0.5\ntap Leader\n"
     "tap \"GuildOwner > BtnCheck/UniversalButton\"\nexpect \"DoubleCheckWindow > OK\"",
     "tap \"DoubleCheckWindow > OK\"",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap "
     "\"Tab/TabLeft > Settings\"\nexpect \"Disband Guild\""},
    // The guild's orders of help, buildings, store and bookmarks.
    {"AskHelpFromTheQueues", "GamePlayer_AddHelp",
     "core BuildAll 5\nwait 3\nback\nwait 1\ntap Admin_Touch1\ntap \"BuildingMenu > MenuBtn(Clone)#2\"\ntap "
     "UpgradeBtn\n"
     "until \"BuildingProgressManager > *:*\"\ntap BtnQueue\nwait 1\nexpect \"Hint/Frame/Table/Build1/Btn/Icon\" "
     "Icon_Help03",
     "tap \"Hint/Frame/Table/Build1/Btn\"",
     "until HeliumPlant\nwait 3\ntap-if \"Tap anywhere to close\"\nwait 1\ntap-unless BtnQueue Hint/BlockBoard\n"
     "wait 1\nexpect \"Hint/Frame/Table/Build1/Btn/Icon\" Icon_Help03"},
    {"GuildStoreBuy", "GamePlayer_GuildStoreBuy",
     "core SetAmount 9 1000\nwait 1\ntap Grid/Guild/Btn\ntap ShopBtn\nuntil \"101001/Labels/Label_Count\" \"20 left\"\n"
     "wait 0.5\ntap \"Buy > UniversalButton\"\nexpect CreditConfirmWindow",
     "tap \"CreditConfirmWindow > YesButton\"", "core RequireAmount 9 1000 1000"},
    {"GuildBigGift", "GamePlayer_GetGuildTreasure",
     "tap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap Settings\ntap \"Guild Hall\"\n"
     "tap ReactorButton\nuntil ReactorInfo/Level/ValueLabel\ntap \"Use all\"\nwait 3\ntap \"Charge x4\"\n"
     "until \"The reactor is full. Your reward is ready to claim.\"\nleave\n"
     "tap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap \"GiftBtn > Btn\"\n"
     "until GiftReceiveBtn",
     "tap GiftReceiveBtn",
     "until HeliumPlant\nwait 3\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap \"GiftBtn > Btn\"\nwait 1\nexpect GiftReceiveBtn"},
    {"GuildReactorCharge", "GamePlayer_FillEnergy",
     "core SetAmount 9 1000\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap Settings\ntap \"Guild Hall\"\ntap ReactorButton\nuntil ReactorInfo/Level/ValueLabel\ntap \"Use all\"\nwait 3",
     "tap \"Charge x4\"", "core RequireAmount 9 1000 1000"},
    {"GuildMail", "GamePlayer_SendGuildMail",
     "tap Grid/Guild/Btn\nuntil MainPage/GuildInfo\ntap MailBtn\nuntil \"Write a mail\"\ntap \"send > Title\"\n"
     "type Meeting\ntap \"send > Message\"\ntype \"Rally at dawn\"",
     "tap Send", "until HeliumPlant\nwait 3\ntap Grid/Mail/Btn\ntap Guild\nwait 1\nabsent \"Cell > Title\""},
    {"GuildTechDonation", "GamePlayer_Donate",
     "core GuildFeatures\ncore Give 1 100000\nwait 1\ntap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\n"
     "until MainPage/GuildInfo\ntap Btns/TechnologyBtn/Btn\nuntil Process/ProgressLabel\ntap \"Shared Cranes\"\n"
     "until \"UnLock > DonateCountLabel\" \"Donations left 20/20\"",
     "tap \"ResourceDonateButton/UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap-if \"Tap anywhere to close\"\nwait 1\ntap "
     "\"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\n"
     "tap Btns/TechnologyBtn/Btn\nuntil Process/ProgressLabel\ntap \"Shared Cranes\"\n"
     "until \"UnLock > DonateCountLabel\" \"Donations left *\"\nexpect \"UnLock > DonateCountLabel\" \"Donations left "
     "20/20\""},
    // The map's orders: marches, troops, rallies, bookmarks and the campaign.
    {"CampaignStageStart", "GamePlayer_StartPveQuest",
     "tap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ntap \"QuickTools > PVE > Btn\"\n"
     "until \"Cell > Label_Title\" \"Sector 1-1\"\ntap \"Sector 1-1 ~ Go\"\nwait 3\ntap \"Cell 262,312 > "
     "GalaxyCollider\"\n"
     "until \"Sector 1-1 Outpost\"\ntap Adventure\nuntil \"Story/LabelTitle\" \"Sector 1-1\"\nwait 1\ntap Troop\nwait "
     "2\n"
     "tap Auto\nwait 1\ntap Done\nwait 2\nback\nuntil \"Story/LabelTitle\" \"Sector 1-1\"\n"
     "expect Info/LabelPowerValue 60",
     "tap BtnStart",
     "wait 3\ntap \"Cell 262,312 > GalaxyCollider\"\nuntil \"Sector 1-1 Outpost\"\ntap Adventure\n"
     "until \"Story/LabelTitle\" \"Sector 1-1\"\nexpect Info/LabelPowerValue 60"},
    {"TransportToAMate", "GamePlayer_TransportRes",
     "core NeighbourLife 0\ncore SetBuilding 111 5\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\n"
     "drag @600,300 420 -260\nwait 3\ntap \"Cell 254,295 > GalaxyCollider\"\ntap \"Btns > Transport\"\n"
     "expect TitleBg01/TitleLabel Transport\ntap Row1/Number02\ntype 10000\nkey enter",
     "tap \"TransportButton > UniversalButton\"", "core RequireAmount 1 20000 20000"},
    {"TerritoryClaim", "GamePlayer_TakeTerritoryEarning",
     "wait 1h\ntap-if \"Tap anywhere to close\"\ncore GuildFeatures\ncore GuildBuilding 1 20301 -20 -15\nwait 1\n"
     "tap \"Main/Bottom/Menu/TableHome/Grid/Guild\"\nuntil MainPage/GuildInfo\ntap Btns/TerritoryBtn/Btn\n"
     "until Panel_Main/Top/Label_Resource\nwait 1.5\nexpect \"Resource_1001/Resource1001/Btn/Label\" \"7*\"",
     "tap \"Btn_Claim/UniversalButton\"",
     "until HeliumPlant\nwait 3\ntap-if \"Tap anywhere to close\"\nwait 1\ntap "
     "\"Main/Bottom/Menu/TableHome/Grid/Guild\"\n"
     "until MainPage/GuildInfo\ntap Btns/TerritoryBtn/Btn\nuntil Panel_Main/Top/Label_Resource\nwait 1.5\n"
     "expect \"Resource_1001/Resource1001/Btn/Label\" \"7*\""},
    {"BookmarkAdd", "GamePlayer_AddBookMark",
     "core NeighbourLife 0\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ntap \"Cell 263,301 > GalaxyCollider\"\n"
     "tap \"Type1 > Btn_Mark\"\nexpect \"Personal Bookmark\"",
     "tap \"Pop_Editbookmark > OK\"", "tap IconMark\nexpect \"Bookmarks: 0 / 100\""},
    {"BookmarkDelete", "GamePlayer_DelBookMark",
     "core NeighbourLife 0\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ntap \"Cell 263,301 > GalaxyCollider\"\n"
     "tap \"Type1 > Btn_Mark\"\ntap \"Pop_Editbookmark > OK\"\nuntil \"Bookmark added.\"\nwait 2\ntap IconMark\n"
     "expect \"Bookmarks: 1 / 100\"",
     "tap \"Helium-3 Cloud ~ Btn_Delete\"", "tap IconMark\nexpect \"Bookmarks: 1 / 100\"\nexpect \"Helium-3 Cloud\""},
    // The orders of the mail, the quests and the events.
    {"LetterReply", "GamePlayer_SendPersonalMail",
     "core NeighbourLetter 0 \"Welcome, neighbour\" \"Call if pirates come.\"\nwait 2\ntap Mail\ntap Personal\n"
     "tap Reply\ntap \"send > Message\"\ntype \"Thank you.\"",
     "tap \"btn_send > UniversalButton\"",
     "until HeliumPlant\nwait 3m\ntap Mail\ntap Personal\nwait 1\nabsent \"Re: Welcome*\""},
    {"MailClearRead", "GamePlayer_RemoveAllReadMail",
     "core NeighbourLetter 1 \"First letter\" \"One\"\nwait 2\ntap Grid/Mail/Btn\ntap Personal\nexpect \"First "
     "letter\"\nwait 1\ntap \"Clear read\"\nexpect \"DoubleCheckWindow > YESButton\"",
     "tap \"DoubleCheckWindow > YESButton\"",
     "until HeliumPlant\nwait 3\ntap Grid/Mail/Btn\ntap Personal\nexpect \"First letter\""},
    {"MailReadAll", "GamePlayer_ReadAllMail",
     "core NeighbourLetter 1 \"First letter\" \"One\"\ncore NeighbourLetter 1 \"Second letter\" \"Two\"\nwait 2\n"
     "tap Grid/Mail/Btn\ntap Personal\nexpect \"Tab0 > Redpoint\"\nwait 1",
     "tap \"Read all\"",
     "until HeliumPlant\nwait 3\ntap Grid/Mail/Btn\ntap Personal\nwait 1\nexpect \"Tab0 > Redpoint\""},
    {"MailDeleteGroup", "GamePlayer_DeleteBattleMailType",
     "core NeighbourLife 0\ncore SetBuilding 111 5\ncore GiveShips 2001 200\ncore GiveShips 1001 1000\n"
     "tap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ndrag @568,320 250 200\nwait 1\n"
     "tap \"Cell 252,305 > GalaxyCollider\"\ntap Mine\ntap IconEmpty(Clone)\ntap \"Fleet Formation\"\ntap March\nwait "
     "3\n"
     "tap \"Cell 252,305 > GalaxyCollider\"\ntap Mine\ntap IconEmpty(Clone)\ntap \"Fleet Formation\"\ntap March\n"
     "wait 5m\ntap Mail\nuntil Main/TabTop\ntap Tab1\nwait 1\ntap \"Cell > Title\"\nwait 2\n"
     "tap \"Function > Delete\"\nexpect \"DoubleCheckWindow > YESButton\"",
     "tap \"DoubleCheckWindow > YESButton\"",
     "until Galaxy_Camera\nwait 3\ntap Mail\nuntil Main/TabTop\ntap Tab1\nwait 1\nexpect \"Cell > Title\""},
    {"DailySupplies", "GamePlayer_RewardDaily",
     "tap Admin_Touch15\ntap \"BuildingMenu > Btn01\"\nuntil \"Panel_Resource > Item_Left\"\nwait 1",
     "tap \"Item_Left > SingleLineButton\"",
     "until HeliumPlant\nwait 3\ntap Admin_Touch15\ntap \"BuildingMenu > Btn01\"\nuntil \"Panel_Resource > "
     "Item_Left\"\nexpect \"Item_Left > CenterLabel\" Collect"},
    {"DailyQuestsCollectAll", "GamePlayer_QuestAllRewards",
     "core Deed 2 0 3\ncore Deed 4 0 100\nwait 1\ntap \"Quest_Done > Sprite_Base\"\nuntil \"Activity:*\"\nwait 1",
     "tap \"Wid_Bottom > Btn_GainAllReward\"",
     "until HeliumPlant\nwait 3\ntap \"Quest_Done > Sprite_Base\"\nuntil \"Activity:*\"\nwait 1\n"
     "expect \"Wid_Upper > Lbl_DQ_Activity\" \"Activity: 0\""},
    {"DailyChest", "GamePlayer_DailyTargetReward",
     "core Deed 2 0 3\ncore Deed 4 0 100\nwait 1\ntap \"Quest_Done > Sprite_Base\"\nuntil \"Activity:*\"\n"
     "tap \"Wid_Bottom > Btn_GainAllReward\"\nwait 1.5\ntap \"GetReward > Bg\"\nwait 0.5",
     "tap \"Chest1 > Texture_DQR\"",
     "until HeliumPlant\nwait 3\ntap \"Quest_Done > Sprite_Base\"\nuntil \"Activity:*\"\nwait 1\n"
     "expect \"TabLeft > Daily ~ LabelRedPoint\" \"2\""},
};

/// The core's orders that no row plays yet. Each leaves this list as it gets its row; an order of the core in neither
/// fails `DroppedOrdersTable.HoldsEveryOrderOfTheCore`, so that a new one is played through a drop from the start.
constexpr std::string_view kNotYetPlayed[] = {
    // The home's orders: buildings, ships, research, defences.
    "GamePlayer_BuildSpaceBase",
    "GamePlayer_CanelDrawingTechResearch",
    "GamePlayer_CanelDrawingTechUpQuality",
    "GamePlayer_DrawingTechResearch",
    "GamePlayer_DrawingTechUpQuality",
    "GamePlayer_EvolveShip",
    "GamePlayer_FixAllDefCenter",
    "GamePlayer_Home_Remove",
    "GamePlayer_MountBase",
    "GamePlayer_MountShip",
    "GamePlayer_SetAutoReload",
    "GamePlayer_SetDefTroopPolicy",
    "GamePlayer_SettingDefTroop",
    "GamePlayer_SupportDefense",
    "GamePlayer_TechEnterPoint",
    "GamePlayer_TestFixAllShips",
    // The orders of the captains, the lord, the settings and the stores.
    "GamePlayer_CaptainSkillWakeUp",
    "GamePlayer_FinishTutorial",
    "GamePlayer_GetFirstBuyReward",
    "GamePlayer_LordUnlock",
    "GamePlayer_MonthReward",
    "GamePlayer_ReqHaveSawNewCommanderHead",
    "GamePlayer_ReqUpdatePushList",
    "GamePlayer_SaveReadContractVersion",
    "GamePlayer_SaveStarRating",
    "GamePlayer_SetLanguage",
    "GamePlayer_SetLord",
    "GamePlayer_SetLordName",
    "GamePlayer_StoreTrade",
    "GamePlayer_TakeBubble",
    // The guild's orders of members, ranks and settings.
    "GamePlayer_GuildChangeChief",
    // No window sends it: a chief is handed over by the chief, and assigned in the guild hall.
    "GamePlayer_GuildHeadChangeChief",
    "GamePlayer_SetGuildDeclaration",
    "GamePlayer_SetNeedApplication",
    // The guild's orders of help, buildings, store and bookmarks.
    "GamePlayer_AddGuildBookmark",
    "GamePlayer_ChangeGuildTeamLeader",
    "GamePlayer_ClearGuildBookmark",
    "GamePlayer_CreateGuildBuilding",
    "GamePlayer_DeleteGuildBookmark",
    "GamePlayer_DestroyGuildBuilding",
    "GamePlayer_DiplomaticChat",
    "GamePlayer_GuildKickTeamMember",
    // No window sends it: the help list's rows of guild mates bear no Help of their own.
    "GamePlayer_HelpOne",
    "GamePlayer_RequestRepairGuildBuilding",
    // The map's orders: marches, troops, rallies, bookmarks and the campaign.
    "GamePlayer_AbortPveRaceQuest",
    "GamePlayer_CancelHunter",
    "GamePlayer_CreateRally",
    "GamePlayer_CreateTroop",
    "GamePlayer_DismissRally",
    "GamePlayer_DoPveRaceQuest",
    "GamePlayer_EditBookMark",
    "GamePlayer_EditTroop",
    "GamePlayer_FreeGo_CheckTerrory",
    "GamePlayer_FreeGo_Moving",
    "GamePlayer_FreeGo_Tranform",
    "GamePlayer_GatherStation",
    "GamePlayer_GetKillTheMonsterReward",
    "GamePlayer_JoinRally",
    "GamePlayer_JoinRallyCreateTroop",
    "GamePlayer_KickRallyMember",
    "GamePlayer_MakeTroop",
    "GamePlayer_MultiEnterPoint",
    "GamePlayer_Qrn_ReqSpaceBaseEnterPoint",
    "GamePlayer_RemoveTroop",
    "GamePlayer_ReqMoveMapPlayer2",
    "GamePlayer_RequestRewardRazeruRera",
    "GamePlayer_SearchObj",
    "GamePlayer_SetTroopName",
    "GamePlayer_StartPveRaceQuest",
    "GamePlayer_StellarEnterPoint",
    "GamePlayer_TroopRemoveShip",
    // The orders of the mail, the quests and the events.
    // No window sends it: a quest's Abort shows on no tab of the quests' window.
    "GamePlayer_DeleteQuest",
    "GamePlayer_MarkMail",
    // No window sends it: nothing of the client calls it.
    "GamePlayer_NextQuest",
    // No window sends it: nothing calls the mail window's delete of a whole box.
    "GamePlayer_RemoveAllMail",
    "GamePlayer_RewardRankingScore",
};

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The name of the function whose parameters open before `at`, or nothing when `at` stands in no parameter list.
std::string FunctionAround(const std::string& text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        const char c = text[i];
        if (c == ')') ++depth;
        if (c == '(' && depth-- == 0) {
            std::size_t begin = i;
            while (begin > 0 && IsNamePart(text[begin - 1])) --begin;
            return text.substr(begin, i - begin);
        }
        if (depth == 0 && (c == ';' || c == '{' || c == '}')) break;
    }
    return "";
}

bool CallsAny(std::string_view body, const std::set<std::string>& helpers) {
    for (const std::string& helper : helpers) {
        for (std::size_t at = body.find(helper); at != std::string_view::npos; at = body.find(helper, at + 1)) {
            const char before = at == 0 ? ' ' : body[at - 1];
            const char after = at + helper.size() < body.size() ? body[at + helper.size()] : ' ';
            // A member of the same name, as a chat room's Send, sends nothing.
            if (!IsNamePart(before) && before != '.' && before != '>' && (after == '(' || after == '<')) return true;
        }
    }
    return false;
}

std::set<std::string> DeclaredEntries() {
    const engine::Path folder = engine::Path(FARHOLD_SOURCE_DIR) / "src/core_api";
    std::set<std::string> names;
    for (const std::string& file : engine::ListFiles(folder)) {
        std::istringstream lines(engine::ReadFile(folder / file));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("CORE_ENTRY(")) continue;
            std::size_t begin = line.find(',') + 1;
            while (begin < line.size() && line[begin] == ' ') ++begin;
            std::size_t end = begin;
            while (end < line.size() && IsNamePart(line[end])) ++end;
            names.insert(line.substr(begin, end - begin));
        }
    }
    return names;
}

/// The entries that change the world, as the offline core defines them: those that send a request (`offline::Request`
/// or a helper that passes on the entry that called it, by its `std::source_location`), not those that only read.
std::set<std::string> ChangeEntries() {
    const engine::Path folder = engine::Path(FARHOLD_SOURCE_DIR) / "src/offline_core";
    std::vector<std::string> texts;
    for (const std::string& file : engine::ListFiles(folder))
        if (file.ends_with(".cpp") || file.ends_with(".h")) texts.push_back(engine::ReadFile(folder / file));
    std::set<std::string> helpers{"Request", "RequestWith"};
    constexpr std::string_view kPassedOn = "std::source_location by";
    for (const std::string& text : texts) {
        for (std::size_t at = text.find(kPassedOn); at != std::string::npos; at = text.find(kPassedOn, at + 1))
            if (const std::string helper = FunctionAround(text, at); !helper.empty()) helpers.insert(helper);
    }
    // These answer from the world as it stands and change nothing.
    helpers.erase("Read");
    helpers.erase("Inquire");
    const std::set<std::string> declared = DeclaredEntries();
    std::set<std::string> changes;
    for (const std::string& text : texts) {
        // A definition begins a line: "core_api::Bool core_api::GamePlayer_Home_Upgrade(int id, ...) {".
        std::string entry;
        std::size_t bodyBegin = 0;
        const auto close = [&](std::size_t end) {
            if (!entry.empty() && CallsAny(std::string_view(text).substr(bodyBegin, end - bodyBegin), helpers))
                changes.insert(entry);
        };
        for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
            const std::size_t end = std::min(text.find('\n', line), text.size());
            const std::string_view row = std::string_view(text).substr(line, end - line);
            if (row.empty() || !IsNamePart(row[0]) || row.ends_with(";")) continue;
            std::string named;
            for (std::size_t at = row.find("core_api::"); at != std::string_view::npos;
                 at = row.find("core_api::", at + 1)) {
                std::size_t nameEnd = at + 10;
                while (nameEnd < row.size() && IsNamePart(row[nameEnd])) ++nameEnd;
                const std::string name(row.substr(at + 10, nameEnd - at - 10));
                if (nameEnd < row.size() && row[nameEnd] == '(' && declared.contains(name)) named = name;
            }
            if (named.empty()) continue;
            close(line);
            entry = named;
            bodyBegin = line + row.find(named) + named.size();
            if (text.find('\n', line) == std::string::npos) break;
        }
        close(text.size());
    }
    return changes;
}

/// The core's entries that sent the changes whose answers are on their way.
std::vector<std::string> ChangesSentBy() {
    std::vector<std::string> entries;
    std::istringstream awaited(core_api::Entry<const char*()>("OfflineCore_ChangesAwaited")());
    for (std::int64_t number = 0; awaited >> number;)
        entries.emplace_back(core_api::Entry<const char*(std::int64_t)>("OfflineCore_ChangeSentBy")(number));
    return entries;
}

class DroppedOrders : public testing::TestWithParam<Order> {
protected:
    bool Untouched() {
        try {
            driver.Play(GetParam().untouched);
            return true;
        } catch (const JourneyFailure&) {
            return false;
        }
    }

    Driver driver;
};

// A slow answer cut by a dropped connection: the order is either carried out and told as done, or not carried out and
// the player is told that it was not. Neither may be silent or told the other way.
TEST_P(DroppedOrders, IsDoneOrSaysItWasNot) {
    driver.Play("until HeliumPlant\nwait 2");
    driver.Play(GetParam().setup);
    driver.Core("DelayNext", {"3"});
    driver.Play(GetParam().order);
    if (*GetParam().entry)
        EXPECT_THAT(ChangesSentBy(), testing::Contains(GetParam().entry))
            << "the order sent other changes than its row says";
    driver.Core("DropConnection");
    bool toldNotDone = false;
    for (int frame = 0; frame < 300; ++frame) {
        driver.Frames();
        for (std::string_view words : kNotDone) toldNotDone = toldNotDone || driver.Sees(words);
    }
    driver.Wait(3);
    const bool untouched = Untouched();
    if (untouched) {
        EXPECT_TRUE(toldNotDone) << "the order was not carried out and nothing said so";
    } else {
        EXPECT_FALSE(toldNotDone) << "the order was carried out and the player was told it was not";
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DroppedOrders, testing::ValuesIn(kOrders),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

// Every order that the client can send to the core is played through a slow answer and a drop, or waits in the list
// of those still to be played; that list names only orders of the core that have no row.
TEST(DroppedOrdersTable, HoldsEveryOrderOfTheCore) {
    const std::set<std::string> changes = ChangeEntries();
    // The reading of the core's sources finds orders, and leaves out what only reads.
    ASSERT_TRUE(changes.contains("GamePlayer_Home_Upgrade"));
    ASSERT_TRUE(changes.contains("GamePlayer_FreeGo_Static"));
    ASSERT_FALSE(changes.contains("GamePlayer_GetUniverseMapInfo"));
    std::set<std::string> played;
    for (const Order& order : kOrders)
        if (*order.entry) played.insert(order.entry);
    for (const std::string& entry : changes) {
        EXPECT_TRUE(played.contains(entry) || std::ranges::count(kNotYetPlayed, entry) == 1)
            << entry << " is an order of the core that no row of kOrders plays through a drop";
    }
    for (const std::string_view entry : kNotYetPlayed) {
        EXPECT_TRUE(changes.contains(std::string(entry))) << entry << " is no order of the core";
        EXPECT_FALSE(played.contains(std::string(entry))) << entry << " has its row, and leaves kNotYetPlayed";
    }
}

}  // namespace
