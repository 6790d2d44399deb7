/*
 * Checks the boundary between the client and the native core: the record layouts, the exported
 * entries, the callbacks and the copying of lists and text. The entry names are read out of the
 * header sources at run time and looked up one by one in the loaded library. The remaining tests
 * feed the wrappers bad counts, null lists and unterminated text.
 */
#include <gmock/gmock.h>

#include <regex>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/CoreLibrary.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "harness/ExpectedError.h"
#include "platform/base/Files.h"

namespace {

using testing::ElementsAre;

// Another core is built against these layouts.
static_assert(sizeof(TechData) == 448 && sizeof(TechTypeData) == 836 && sizeof(MeritLotteryData) == 132);
static_assert(sizeof(TableStoreTypeData) == 140 && sizeof(core_api::ShipInstancePluginStruct) == 32);
static_assert(sizeof(core_api::TroopInfoPlugin) == 88 && offsetof(core_api::TroopInfoPlugin, m_ShipArray) == 52);
static_assert(offsetof(GuildInfo, is_pending) == 1720 && offsetof(RallyInfo, target_troop_id) == 92);

std::vector<std::string> DeclaredEntries() {
    const engine::Path folder = engine::Path(FARHOLD_SOURCE_DIR) / "src/core_api";
    // The name is the macro's second argument, and the match needs a line break before it, so
    // indented uses and the macro's own #define are passed over.
    const std::regex declaration(R"(\nCORE_ENTRY\([^,]+,\s*(\w+))");
    std::vector<std::string> names;
    for (const std::string& file : engine::ListFiles(folder)) {
        const std::string text = engine::ReadFile(folder / file);
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
            names.push_back((*match)[1]);
        }
    }
    return names;
}

TEST(Entry, TheOfflineCoreExportsEveryDeclaredEntry) {
    const std::vector<std::string> names = DeclaredEntries();
    // Without this known name, a pattern that matched nothing would leave the loop below empty and
    // the test green.
    ASSERT_THAT(names, testing::Contains("GameCenter_Update"));
    for (const std::string& name : names) EXPECT_TRUE(CoreLibrary::HasEntry(name.c_str())) << name;
}

TEST(Entry, AMissingOneNamesItselfAtEveryCall) {
    core_api::Entry<int(int)> missing{"GamePlayer_Missing"};
    // The second round shows that a failed lookup is reported again and not remembered as done.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT([&] { missing(1); }, testing::ThrowsMessage<NotSupported>(testing::AllOf(
                                             testing::HasSubstr("libGameCenterPlugin.so is not a game core"),
                                             testing::EndsWith("it has no entry 'GamePlayer_Missing'"))));
    }
}

TEST(CoreCallback, LetsNoExceptionIntoTheCore) {
    const ExpectedError reported("window gone");
    const OnRespNotifyCallBack_Int callback = CoreCallback<[](int) { throw NullReference("window gone"); }>;
    callback(53);
}

TEST(CoreCallback, HandsATrailingListOverAsASpan) {
    static std::vector<int> seen;
    const OnRespNotifyCallBack_2IntArray callback = CoreCallback<[](int first, std::span<const int> list) {
        seen = {first};
        seen.insert(seen.end(), list.begin(), list.end());
    }>;
    const int values[] = {7, 8, 9};
    callback(53, 2, values);
    EXPECT_THAT(seen, ElementsAre(53, 7, 8));
    // A null list counts as empty whatever the count says, and so does a negative count below.
    callback(53, 2, nullptr);
    EXPECT_THAT(seen, ElementsAre(53));
    callback(53, -1, values);
    EXPECT_THAT(seen, ElementsAre(53));
}

TEST(CoreCalls, CopiesNeverPassTheirBuffer) {
    EXPECT_EQ(OutList(3).Take(1000).size(), 3u);
    EXPECT_EQ(OutList(3).Take(-1).size(), 0u);
    EXPECT_EQ(OutList(-5).Capacity(), 0);

    GuildInfo guild;
    // Fills the record without a single terminator, so reading the name has to stop at the field's
    // own end.
    std::memset(static_cast<void*>(&guild), 'x', sizeof(guild));
    EXPECT_EQ(guild.short_name.str(), "xxxxx");
    // Each of these characters takes three bytes in UTF-8. Here 2 + 3 = 5 bytes no longer fit, so
    // the cut falls before the character, while 1 + 3 = 4 bytes fit below.
    guild.short_name = "ab星系";
    EXPECT_EQ(guild.short_name.str(), "ab");
    guild.short_name = "a星系";
    EXPECT_EQ(guild.short_name.str(), "a星");
}

}  // namespace
