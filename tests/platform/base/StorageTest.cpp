/*
 * Checks what the program stores and reads back: records as JSON, XML, the map that keeps
 * insertion order, and files with their locks. Cargo and Hold are sample records whose FIELDS
 * lists drive both reading and writing. The file tests work in DataFolder and compare its whole
 * listing, so they need it empty at the start; some also fork or mount to bring about states that
 * plain calls cannot.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/PrivateMount.h"
#include "platform/base/Files.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordJson.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

struct Cargo {
    uint8_t kind = 0;
    float weight = 0;
    FIELDS(kind, weight);
};

// The members cover the harder cases: a default that is not empty, a 64-bit number, nested
// records, a map with number keys and a value that may be absent.
struct Hold {
    std::string name = "unnamed";
    uint64_t serial = 0;
    std::vector<Cargo> cargo;
    OrderedMap<int, bool> doors;
    Maybe<Vec2> place;
    FIELDS(name, serial, cargo, doors, place);
};

TEST(Json, ARecordSurvivesTheRoundTripInOrder) {
    const std::string text = R"({"name":"a\"\n星","serial":18446744073709551615,"cargo":[{"kind":7,"weight":0.1}],)"
                             R"("doors":{"9":true,"2":false},"place":null})";
    // Equal text proves several things at once. The serial, 2^64 - 1, would be rounded if it
    // passed through a double; door 9 stays before door 2, as inserted; and the float 0.1 is
    // written short, without the digits that widening it would add.
    EXPECT_EQ(WriteJson(ToJson(ParseJsonAs<Hold>(text))), text);
    // A null leaves the member's default in place, and an unknown member is passed over unless the
    // caller asks for refusal.
    EXPECT_EQ(ParseJsonAs<Hold>(R"({"other":1,"place":{"y":2},"name":null})").name, "unnamed");
    EXPECT_EQ(ParseJson(WriteJson(0.1 + 0.2)).AsDouble(), 0.1 + 0.2);
    // A negative zero keeps its sign, and so reads back as the real number that it was.
    for (const double real : {-0.0, 0.0, -2.0, 1e300, -1.5e-300}) {
        const Json back = ParseJson(WriteJson(real));
        EXPECT_EQ(std::signbit(back.AsDouble()), std::signbit(real)) << real;
        EXPECT_EQ(WriteJson(back), WriteJson(real)) << real;
    }
}

TEST(Json, AReadThatMovesTheTextsOutGivesWhatACopyingReadGives) {
    const Json tree = ParseJson(R"({"name":"a name longer than a short string holds","serial":3,)"
                                R"("cargo":[{"kind":7}],"other":"not read"})");
    Hold copied;
    Hold moved;
    FromJson(tree, copied);
    Json spent = tree;
    // Moving takes the texts that the record reads out of the tree and leaves them empty, while
    // members that the record lacks keep theirs.
    FromJson(std::move(spent), moved);
    EXPECT_EQ(WriteJson(ToJson(moved)), WriteJson(ToJson(copied)));
    EXPECT_EQ(moved.name, "a name longer than a short string holds");
    EXPECT_EQ(tree["name"].AsString(), moved.name);
    EXPECT_EQ(spent["name"].AsString(), "");
    EXPECT_EQ(spent["other"].AsString(), "not read");
    EXPECT_THAT([] { Json(5).TakeString(); }, ThrowsMessage<ParseError>(HasSubstr("expected a string")));
}

TEST(Json, ErrorsSayWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n \"name\": oops}", "f.json:2:10"},
        {"", "f.json:1:1"},
        {"{} x", "after the value"},
        {std::string(100000, '['), "invalid JSON"},
        {R"({"cargo":[{},{"kind":256}]})", "cargo: [1]: kind: 256"},
        // Beyond what a float holds, which would read as endless and write back as null.
        {R"({"cargo":[{"weight":-3.5e38}]})", "cargo: [0]: weight: the number is out of range"},
        {R"({"name":5})", "name: expected a string"},
        {R"({"extra":5})", "unknown member \"extra\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ParseJsonAs<Hold>(text, "f.json", UnknownMembers::Refuse); },
                    ThrowsMessage<ParseError>(HasSubstr(message)));
    }
}

TEST(Xml, KeepsLinesAndEscapes) {
    const XmlElement root = ParseXml("<a>\n<b x='&lt;&quot;'>t</b></a>");
    EXPECT_EQ(root.children.at(0).line, 2);
    EXPECT_EQ(ParseXml(WriteXml(root)).children.at(0).Attribute("x"), "<\"");
    // The mistakes all show on the second line: a wrong closing tag, an attribute given twice and
    // a second root.
    for (const char* text : {"\n<a><b></a>", "\n<a x='1' x='2'/>", "<a/>\n<b/>"}) {
        EXPECT_THAT([&] { ParseXml(text, "f.xml"); }, ThrowsMessage<ParseError>(HasSubstr("f.xml:2"))) << text;
    }
}

TEST(OrderedMap, ACopyKeepsTheOrderAndIsItsOwn) {
    OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
    OrderedMap<int, int> copy = map;
    // Erasing 3 and setting it again puts it last in the copy, while the original keeps its value
    // of 0.
    copy.erase(3);
    copy[3] = 5;
    EXPECT_THAT(copy.Keys(), ElementsAre(1, 2, 3));
    EXPECT_THAT(map.Values(), ElementsAre(0, 0, 0));
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    // Writing the inner file makes taken a folder, so the write to taken itself must fail. The
    // listing then shows that no temporary was left.
    WriteFile(DataFolder() / "taken/inner", "kept");
    EXPECT_THROW(WriteFile(DataFolder() / "taken", "lost"), FileError);
    EXPECT_THAT(ListFiles(DataFolder()), ElementsAre("taken/inner"));
    EXPECT_THROW(ReadFile(DataFolder() / "taken"), FileError);
    // A folder that cannot be synced is a failure too, never a rename made durable.
    EXPECT_THROW(SyncFolderOf(DataFolder() / "nowhere/file"), FileError);
    EXPECT_NO_THROW(SyncFolderOf(DataFolder() / "taken/inner"));
}

TEST(Files, AWriteRemovesTheTemporaryThatAKilledWriterLeftBesideItsFile) {
    const pid_t gone = fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (gone == 0) _exit(0);
    // Until it is waited for, a dead child still holds its process number and could pass for
    // running.
    waitpid(gone, nullptr, 0);
    const std::string killed = fmt::format("save.{}-3.tmp", gone);
    // The parent is sure to be another process that is still alive, so its temporary must stay.
    const std::string running = fmt::format("save.{}-1.tmp", getppid());
    // The writer is gone, but the temporary belongs to save.next and not to save, so a write to
    // save must leave it.
    const std::string otherFile = fmt::format("save.next.{}-2.tmp", gone);
    for (const std::string& name : {killed, running, otherFile, std::string("save.notes.tmp")}) {
        WriteFile(DataFolder() / name, "part", Durability::Unsynced);
    }
    WriteFile(DataFolder() / "save", "whole");
    EXPECT_THAT(ListFiles(DataFolder()), UnorderedElementsAre(running, otherFile, "save.notes.tmp", "save"));
}

TEST(Files, AFolderIsWritableOnlyWhenAWriteThereWorks) {
    const Path fresh = DataFolder() / "new/farhold";
    EXPECT_EQ(WhyNotWritable(fresh), std::nullopt);
    EXPECT_THAT(ListFiles(fresh), ElementsAre()) << "the trial leaves nothing";

    WriteFile(DataFolder() / "plain", "x");
    EXPECT_EQ(WhyNotWritable(DataFolder() / "plain/farhold"), "Not a directory");

    const Path readOnly = DataFolder() / "read-only";
    WriteFile(readOnly / "kept", "x");
    const PrivateMount mountedReadOnly = PrivateMount::ReadOnly(readOnly);
    // Mounting needs rights that the process may not have. The checks above have run by then and
    // still count.
    if (!mountedReadOnly) GTEST_SKIP() << "this process may not mount";
    EXPECT_EQ(WhyNotWritable(readOnly), "Read-only file system");
    EXPECT_EQ(WhyNotWritable(readOnly / "farhold"), "Read-only file system");
    EXPECT_THAT(ListFiles(readOnly), ElementsAre("kept"));

    const Path full = DataFolder() / "full";
    const PrivateMount mountedFull = PrivateMount::Full(full);
    // A mount has just worked, so a failure here is a real one and no reason to skip.
    ASSERT_TRUE(mountedFull);
    const std::vector<std::string> before = ListFiles(full);
    EXPECT_EQ(WhyNotWritable(full), "No space left on device");
    // A trial that runs out of space must also clear away what it began.
    EXPECT_EQ(ListFiles(full), before);
}

TEST(Files, ALockHasOneHolder) {
    // Held in an optional so that reset can let the lock go in the middle of the test.
    std::optional<FileLock> lock = FileLock::TryAcquire(DataFolder() / "lock");
    // The refusal holds even within the process that has the lock.
    EXPECT_FALSE(FileLock::TryAcquire(DataFolder() / "lock"));
    lock.reset();
    EXPECT_TRUE(FileLock::TryAcquire(DataFolder() / "lock"));
}

TEST(Files, NamesThatLeaveAFolderAreUnsafe) {
    // Backslashes and drive letters are refused too, though they are plain characters in a name on
    // this platform.
    for (const char* name : {"", "/etc", "..", "a/../../b", "a\\..\\b", "C:x"})
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    // Two dots inside a longer name do not climb, so a search for ".." alone would refuse too
    // much.
    EXPECT_TRUE(IsSafeRelativePath("a..b/c.json"));
}

}  // namespace
}  // namespace engine
