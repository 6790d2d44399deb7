#include "core_api/Session.h"
#include "offline_core/frame/Table.h"

namespace {

struct Config {
    std::string loginServer;
    std::string avatarDownloadUrl;
    std::string avatarUploadUrl;
} config;

/// Null when `read` went well, else what it threw.
const char* ProblemOf(auto read) noexcept {
    static std::string problem;
    try {
        read();
        return nullptr;
    } catch (const std::exception& error) {
        problem = error.what();
        return problem.c_str();
    }
}

}  // namespace

const char* core_api::GameData_LoadTable(const char* name, const char* xml) {
    return ProblemOf([&] { offline::FeedTable(name ? name : "", xml ? xml : ""); });
}

int core_api::GameData_GetTableDataSize(int tableId) {
    switch (tableId) {
        case kDrawingTable: return offline::TableSize("DrawingData");
        case kShipTable: return offline::TableSize("ShipData");
        case kModuleTable: return offline::TableSize("NewModuleData");
        case kGuildAuthorityTable: return offline::TableSize("GuildAuthority");
        default: return 0;
    }
}

const char* core_api::GameConfig_Load(const char* xml) {
    return ProblemOf([&] {
        const engine::XmlElement root = engine::ParseXml(xml ? xml : "", "config.xml");
        config = {root.Attribute("LoginSrvIP"), root.Attribute("AvatarDownloadUrl"), root.Attribute("AvatarUploadUrl")};
    });
}

const char* core_api::GameConfig_GetLoginSrvIP() {
    return config.loginServer.c_str();
}

const char* core_api::GameConfig_GetAvatarDownloadUrl() {
    return config.avatarDownloadUrl.c_str();
}

const char* core_api::GameConfig_GetAvatarUploadUrl() {
    return config.avatarUploadUrl.c_str();
}
