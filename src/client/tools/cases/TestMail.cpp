/*
 * Builds a list of chat commands that make the server write mails, and sends them in small
 * batches. Init raises the veil and asks for the shop's goods; the answer sets a static flag, on
 * which the next Excute builds the list for the chosen mail type. Later calls each send a batch
 * until Finish holds, then the veil ends and the case either starts over in LOOP mode or is
 * released. If no answer comes in time, the case removes itself without sending.
 */
#include "client/tools/cases/TestMail.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace {

// SystemCommands walks the sell types in this order, so the product mails are sent in it too.
constexpr ShopInfoEnums::SellType kSellTypes[] = {
    ShopInfoEnums::NULL_,
    ShopInfoEnums::DAILY_OFFER,
    ShopInfoEnums::SPECIAL_OFFER,
    ShopInfoEnums::MONTH_CARD,
    ShopInfoEnums::GEM_STORE,
    ShopInfoEnums::FIRST_TOP_UP,
    ShopInfoEnums::SUPER_VALUE_BUNDLE,
    ShopInfoEnums::GROWTH_FUND,
    ShopInfoEnums::KEYPOINT,
};

/// The player's map, place and name as the mail commands take them: "M,X,Y" and the name.
struct Whereabouts {
    std::string place;
    std::string name;
};

// Without map info a default record is used, so the place still has its three values and the
// arguments after it keep their positions.
Whereabouts Own() {
    const Maybe<UserMapInfo> found = SysPluginGalaxy::GetUserMapInfo();
    const UserMapInfo info = found ? *found : UserMapInfo{};
    return {engine::Concat(info.map_id, ",", info.map_x, ",", info.map_y), PlayerData::name()};
}

// An ID of 0 marks a row that the tables lack, so null means that either the object or the level
// named by its Variable1 is missing.
const Designer_LevelData* LevelOfObject(int objectId) {
    const Designer_ObjectData& object = DataTableManager::GetObjectData(static_cast<uint32_t>(objectId));
    if (object.ID == 0) return nullptr;
    const Designer_LevelData& level = DataTableManager::GetLevelData(static_cast<uint32_t>(object.Variable1));
    return level.ID != 0 ? &level : nullptr;
}

// A missing level and a DropSuccess of zero or less both give 0, which the commands carry as the
// drop argument.
int DropSuccessOf(int objectId) {
    const Designer_LevelData* level = LevelOfObject(objectId);
    return level && level->DropSuccess > 0 ? level->DropSuccess : 0;
}

}  // namespace

void TestMail::Init() {
    m_Veil.Start(kVeilSeconds, true);
    m_addSysMailCheatList.clear();
    m_currentIndex = 0;
    m_ListBuilt = false;
    m_WaitedSeconds = 0;
    // Cleared before the request goes out; clearing it afterwards could wipe an answer that came
    // during the call, and the case would wait until it gave up.
    m_bGetMall = false;
    Unawaited(SysPluginMall::GetMall(CoreCallback<&TestMail::OnGetMallCallback>));
}

void TestMail::SetParam(std::span<const int> params) {
    TestUnit::SetParam(params);
    const int type = GetParam(0);
    m_testMailType = type == 0 ? SYSTEM : type == 1 ? GUILD : PERSONAL;
}

// Static, so it reaches the case only through the shared flag. The result is merely logged: a
// failed answer also releases the list, with whatever goods the mall then holds.
void TestMail::OnGetMallCallback(int result) {
    m_bGetMall = true;
    engine::Log::Info("[TestMail] Shop answered {}", result);
}

void TestMail::Excute() {
    if (m_bGetMall) {
        // PERSONAL has no commands; its empty list makes Finish true on the next call, which ends
        // the round with nothing sent.
        m_addSysMailCheatList = m_testMailType == SYSTEM  ? SystemCommands()
                                : m_testMailType == GUILD ? GuildCommands()
                                                          : std::vector<std::string>{};
        // Lowered so that the list is built once per answer and the following calls go on to
        // sending.
        m_bGetMall = false;
        m_ListBuilt = true;
        return;
    }
    if (!m_ListBuilt) {
        // Without the shop's answer the case sends nothing, and gives up once the veil has gone.
        m_WaitedSeconds += Period();
        // Time is counted in periods: with a period of 2 seconds the fifth waiting call reaches
        // the limit of 10. Removing the case directly skips the completion message in Release, and
        // this happens in LOOP mode as well.
        if (m_WaitedSeconds < kVeilSeconds) return;
        engine::Log::Warning("[TestMail] The shop did not answer; no mail was sent");
        m_Veil.End();
        TestManager::Instance().RemoveCase(CaseNo());
        return;
    }
    // The last batch may be smaller: 12 commands go out as 5, 5 and 2, and Finish already holds in
    // the call that sends the last 2.
    const int end = std::min(m_currentIndex + MAX_SEND_COUNT, static_cast<int>(m_addSysMailCheatList.size()));
    for (; m_currentIndex < end; ++m_currentIndex)
        SyspluginChat::Chat_Send(0, m_addSysMailCheatList.at(static_cast<std::size_t>(m_currentIndex)));
    if (!Finish()) return;
    // Must come before Init, which starts the veil again for the next round.
    m_Veil.End();
    if (Mode() == TestManager::LOOP) {
        Init();
    } else {
        Release();
    }
}

// Excute has already ended the veil when it calls this. PERSONAL shows no message.
void TestMail::Release() {
    TestManager::Instance().RemoveCase(CaseNo());
    if (m_testMailType == GUILD) Msg::Show(std::string("聯盟信件發送完成!"));
    if (m_testMailType == SYSTEM) Msg::Show(std::string("系統信件發送完成!"));
}

std::vector<ShopInfoItemInfo> TestMail::GetProductsBySellType(int sellType) {
    int count = 0;
    std::vector<int> ids, expiries;
    SysPluginMall::GetGoodsData(sellType, count, ids, expiries);
    const int64_t now = SysPlugin::GetServerTime();
    std::vector<ShopInfoItemInfo> products;
    // Bounded by the shortest of the count and the two lists, so a count larger than the lists
    // reads nothing past their end.
    for (int i = 0; i < count && i < static_cast<int>(ids.size()) && i < static_cast<int>(expiries.size()); ++i) {
        const int expiry = expiries.at(static_cast<std::size_t>(i));
        // An expiry below 1 means that the product does not expire. At a server time of 1000,
        // expiries of 1000 and 0 are kept and 999 is dropped.
        if (expiry >= now || expiry < 1) products.push_back({ids.at(static_cast<std::size_t>(i)), expiry});
    }
    const auto sequence = [](const ShopInfoItemInfo& product) {
        const Maybe<MallCashPackData> row = SysPluginMall::GetMallCashPackData(product.m_MallCashPackDataID);
        return row ? row->m_Sequence : 0;
    };
    // Stable, so products with equal sequence keep the mall's order; one without a pack row sorts
    // as sequence 0.
    std::ranges::stable_sort(products, {}, sequence);
    return products;
}

std::vector<std::string> TestMail::SystemCommands() {
    const Whereabouts own = Own();
    const std::string& at = own.place;
    const std::string& name = own.name;
    // Map, x, y and name in one string, such as "3,10,20,Name"; commands that take no name use the
    // place alone.
    const std::string placed = at + "," + name;
    std::vector<std::string> list = {
        "!addsysmail,5,1029,2",
        "!addsysmail,6,1031,18",
        "!addsysmail,36,507025003,16501,135",
        "!addsysmail,37,507025003,16501,88,16502,99",
    };
    for (const ShopInfoEnums::SellType type : kSellTypes) {
        const std::vector<ShopInfoItemInfo> products = GetProductsBySellType(type);
        engine::Log::Info("ShopType{}. Count = {}", ShopInfoEnums::Name(type), products.size());
        for (const ShopInfoItemInfo& product : products) {
            engine::Log::Info("Test Mail : !addsysmail, 38, {}", product.m_MallCashPackDataID);
            list.push_back(engine::Concat("!addsysmail,38,", product.m_MallCashPackDataID));
        }
    }
    list.push_back("!addsysmail,102,987654");
    list.push_back("!addsysmail,103,60");
    for (int n = 1; n <= 15; ++n) list.push_back(engine::Concat("!addsysmail,104,", n));
    list.push_back("!addsysmail,233," + placed);
    list.push_back("!addsysmail,234," + placed);
    for (const int kind : {511, 512, 521, 522, 531, 532})
        list.push_back(engine::Concat("!addsysmail,", kind, ",", placed));
    list.push_back("!addsysmail,513," + name);
    list.push_back("!addsysmail,514," + name);
    for (const int target : {20201, 20202, 20203, 20301, 101, 201, 301, 501})
        list.push_back(engine::Concat("!addsysmail,523,", placed, ",", target));
    // Odd ids only, 13 mails in all.
    for (int id = 19001; id <= 19025; id += 2)
        list.push_back(engine::Concat("!addsysmail,231,", at, ",", id, ",", DropSuccessOf(id)));
    for (int id = 20401; id <= 20409; ++id) {
        const int drop = DropSuccessOf(id);
        const Designer_LevelData* level = LevelOfObject(id);
        // The last-kill drop counts only when DropSuccess is positive. A level with DropSuccess 0
        // and DropLastKill 7 therefore sends 0 in both mails.
        const int lastKill = drop > 0 && level ? level->DropLastKill : 0;
        list.push_back(engine::Concat("!addsysmail,235,", at, ",", id, ",", drop));
        list.push_back(engine::Concat("!addsysmail,236,", at, ",", id, ",", lastKill));
    }
    list.push_back("!addsysmail,4");
    return list;
}

// Uses no shop data, though Excute still waits for the shop's answer before calling it.
std::vector<std::string> TestMail::GuildCommands() {
    const std::string name = PlayerData::name();
    std::vector<std::string> list = {
        "!addguildmail,27,[sName]LongName",
        "!addguildmail,401,[1212]",
        "!addguildmail,402",
        "!addguildmail,403,4",
        "!addguildmail,404," + name + ", 技術長",
        "!addguildmail,405," + name,
        "!addguildmail,406," + name + ", 新新的",
        "!addguildmail,407," + name + ", 新新的",
        "!addguildmail,411,501",
        "!addguildmail,412,20301",
        "!addguildmail,413,153",
        "!addguildmail,414,101,[可惡的人]",
    };
    // The values begin with their own comma because they are appended straight to the name.
    for (const char* values : {",5,18,3992,1214583", ",0,0,0,1214583", ",14,18,368988,8877", ",66,1555,477,1214583",
                               ",76,18,3992,0", ",5546,18,0,1214583", ",435342,0,3992,1214583"})
        list.push_back("!addguildmail,421," + name + values);
    list.push_back("!addguildmail,422," + name + ",5,18,3992,1214583");
    return list;
}
