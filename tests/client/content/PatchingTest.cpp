/*
 * Runs the content download from end to end: the real builder makes releases, a loopback server
 * offers the latest one, and a FileDownloader brings the installed game up to it. Check starts the
 * front work and waits for a report; if the outcome is Asked, Download goes on with the same
 * downloader, and Patch joins the two. Tests change source files, build a release and may have the
 * server spoil its answers, then read an asset and a table to see which release is in use. The
 * server answers on threads of its own, so what its handler shares with the test is locked or
 * atomic.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "client/content/loading/AssetBundleManager.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/patching/AssetBundleClear.h"
#include "client/content/patching/AssetBundlePath.h"
#include "client/content/patching/DataFileCopies.h"
#include "client/content/patching/FileDownloader.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "harness/LoopbackServer.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Files.h"

namespace {

using engine::DataFolder;
using engine::TextAsset;
using testing::HasSubstr;

constexpr const char* kTable = "TestData/json/Ship.json";

/// Unusable: the front work ended with the content in use, as the server offered files that cannot be used.
enum class Outcome { Waiting, Asked, Finished, Unusable, TimeOut, DownloadError };

/// An installed game and a content server, both made by the real content builder.
class PatchingTest : public testing::Test {
protected:
    using Tamper = std::function<void(httplib::Response&, std::string body)>;

    void SetUp() override {
        // The game gets a folder below the root as its data folder, which keeps sources and
        // releases out of it. A test can then list the data folder and see what the game itself
        // has stored.
        engine::SetDataFolder(m_Root / "data");
        Source("tables/designer.txt", "Ship: ID Speed");
        // The notes bundle needs the shared one, so loading a note opens two bundles. The template
        // BuiltIn belongs to no bundle listed here.
        Source("bundles/all.csv", "bundle,path,needs\nshared,Shared\nnotes,Notes,shared\nextra,Extra");
        for (const std::string name : {"Shared/A", "Notes/A", "Notes/B", "Extra", "BuiltIn"})
            Source("templates/" + name + ".txt", name);
        Source("tables/Ship.csv", "m_ID,m_Speed\n1,100");
        Release();
        // Set once, after the first release: that one is the installed game for the whole test.
        // Later releases move m_Latest alone and reach the game through the server.
        engine::SetContentRoot(m_Latest);
        m_Server.Get(".*", [this](const auto& request, auto& response) { Serve(request.path, response); });
        AssetBundlePath::SetContentHost(m_Server.Url());
    }
    void TearDown() override {
        // The world goes first, so that the downloader is gone before its server stops. The data
        // folder is then set back to the one the fixture started with.
        engine::World::ShutDown();
        m_Server.Stop();
        engine::SetDataFolder(m_Root);
    }

    void Source(const std::string& name, std::string_view text) {
        // The sources need not outlive the test, so the write does not wait for the disk.
        engine::WriteFile(m_Root / "assets" / name, text, engine::Durability::Unsynced);
    }

    // Builds the sources into the next numbered folder and makes it the one that is served. A
    // release after the first is built with --newer-than its predecessor. The lock is held until
    // the builder has ended, so Serve cannot answer from a folder that is half written.
    void Release() {
        const std::scoped_lock lock(m_Mutex);
        const std::string earlier = m_Latest.empty() ? "" : " --newer-than '" + m_Latest.string() + "'";
        m_Latest = m_Root / std::to_string(++m_Releases);
        const std::string command =
            fmt::format("'{}/content_builder' --assets '{}/assets' --out '{}'{} >/dev/null",
                        engine::ExecutableFolder().string(), m_Root.string(), m_Latest.string(), earlier);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Changes the Ship table and the asset Notes/A together, both to the same number, so a test
    // can tell from either which release is in use. The other sources stay as they are.
    void ReleaseUpdate(int speed) {
        Source("tables/Ship.csv", fmt::format("m_ID,m_Speed\n1,{}", speed));
        Source("templates/Notes/A.txt", std::to_string(speed));
        Release();
    }

    // Has the server pass each answer whose path ends with the given text to the function. An
    // empty ending fits every path, and an empty function turns the tampering off.
    void TamperWith(std::string ending, Tamper tamper) {
        const std::scoped_lock lock(m_Mutex);
        m_Tampered = {std::move(ending), std::move(tamper)};
    }

    void Serve(const std::string& path, httplib::Response& response) {
        const std::scoped_lock lock(m_Mutex);
        const std::optional<std::string> body = engine::TryReadFile(m_Latest / ("Server" + path));
        // The status is set before the tampering, so a tamper can replace it. The tamper then
        // fills the response itself: one that sets nothing but a status sends no file contents.
        response.status = body ? 200 : 404;
        if (m_Tampered.second && path.ends_with(m_Tampered.first)) return m_Tampered.second(response, *body);
        response.body = body.value_or("");
    }

    /// A fresh start, up to the question or the end.
    Outcome Check() {
        // Takes the previous downloader away with its world. The callbacks are registered before
        // the front work begins, so that its report cannot be missed.
        engine::World::ShutDown();
        m_Downloader = Node::Create("Downloader")->AddComponent<FileDownloader>();
        m_Downloader->RegisterOnFrontWorkFinishedNeedDownload({m_Downloader, [this] { Report(Outcome::Asked); }});
        // The downloader reports an unusable offer as finished too, since the game can go on with
        // the content it has. IsOfferUnusable tells the two apart.
        m_Downloader->RegisterOnDownloadFinished(
            {m_Downloader,
             [this] { Report(m_Downloader->IsOfferUnusable() ? Outcome::Unusable : Outcome::Finished); }});
        m_Downloader->RegisterOnDownloadFailed(
            {m_Downloader, [this](DownloadFailedType type) {
                 Report(type == DownloadFailedType::TIME_OUT ? Outcome::TimeOut : Outcome::DownloadError);
             }});
        m_Downloader->RegisterOnDownloadTotalProgress(
            {m_Downloader, [this](float part) { m_Progress.push_back(part); }});
        m_Downloader->DownloadFrontWork();
        return Await();
    }

    // Goes on with the downloader that Check made, so it may be called only after Check has
    // returned Asked.
    Outcome Download() {
        m_Downloader->DownloadFromServer();
        return Await();
    }

    Outcome Patch() {
        const Outcome outcome = Check();
        return outcome == Outcome::Asked ? Download() : outcome;
    }

    // Puts the outcome where Await picks it up. The slot must still hold Waiting, so a second
    // report before Await has emptied it fails the test.
    void Report(Outcome outcome) { EXPECT_EQ(std::exchange(m_Outcome, outcome), Outcome::Waiting) << "reported twice"; }

    // Runs frames until an outcome is reported or 120 real seconds are over; in the latter case it
    // returns Waiting, which no test expects.
    Outcome Await() {
        for (const double end = Time::Real() + 120; m_Outcome == Outcome::Waiting && Time::Real() < end; RunFrames()) {
            // While the server holds an answer back, each frame skips the clock ahead by 1, so the
            // downloader's time limit is reached without a real wait.
            if (m_Stalling) Time::Skip(1);
        }
        // Further frames give a wrong second report the chance to show up before the slot is
        // emptied.
        RunFrames(10);
        m_Stalling = false;
        return std::exchange(m_Outcome, Outcome::Waiting);
    }

    // Sets the bundle manager up on each call, so that the asset comes from the content now in
    // use, not from what an earlier call found.
    static std::string Asset(std::string_view path) {
        AssetBundleManager::Instance()->SetUp();
        const Ref<TextAsset> asset = ResourcesLoader::Instance()->GetAssetObject<TextAsset>(path);
        return asset ? asset->Text() : "missing";
    }

    // Reads both configurations anew on every call, so the text reflects the files as they are on
    // disk at that moment.
    static std::string Table() {
        return DataFileCopies{true, DataFileCopies::ReadConfig(false), DataFileCopies::ReadConfig(true)}
            .Read(kTable)
            .text;
    }

    // Taken while the fixture is constructed, before SetUp moves the data folder. TearDown needs
    // this earlier value to put it back.
    const engine::Path m_Root = DataFolder();
    engine::Path m_Latest;
    int m_Releases = 0;
    std::mutex m_Mutex;
    std::pair<std::string, Tamper> m_Tampered;
    // Atomic because a tamper sets it on the server's thread while Await reads it on the test's.
    std::atomic<bool> m_Stalling = false;
    LoopbackServer m_Server;
    Ref<FileDownloader> m_Downloader;
    Outcome m_Outcome = Outcome::Waiting;
    std::vector<float> m_Progress;
};

TEST_F(PatchingTest, TheLocalFolderPassesTheGateWithNothingToDownload) {
    AssetBundlePath::SetContentHost("");
    // The empty host means the local folder. A damaged configuration from an earlier download must
    // not matter then, and the version in use is the first release's, 10000.
    engine::WriteFile(DataFolder() / AssetBundlePath::BundleConfigFile(), "{damaged");
    EXPECT_EQ(Check(), Outcome::Finished);
    EXPECT_EQ(m_Downloader->GetAssetBundleUsingVersion(), 10000);
    // The path is written with a backslash and in lower case, yet finds Notes/A.
    EXPECT_EQ(Asset("notes\\a"), "Notes/A");
}

TEST_F(PatchingTest, AnUpdateIsAskedForOnceAndThenInUseWithoutTheServer) {
    Source("templates/BuiltIn.txt", "overridden");
    ReleaseUpdate(200);
    ASSERT_EQ(Check(), Outcome::Asked);
    int64_t size = 0;
    // The size offered must be the sum of just these four files: the Ship table in both its forms,
    // the notes bundle, and a patch bundle for the asset that is in no bundle of its own. The
    // unchanged bundles shared and extra must not be counted.
    for (const char* file : {kTable, "TestData/Ship.xml", "Bundles/Android/notes", "Bundles/Android/patch-builtin"}) {
        size += std::ssize(engine::ReadFile(m_Latest / "Streaming" / file));
    }
    EXPECT_EQ(m_Downloader->GetDownloadTotalSize(), size);
    ASSERT_EQ(Download(), Outcome::Finished);
    EXPECT_TRUE(std::ranges::is_sorted(m_Progress) && m_Progress.front() == 0 && m_Progress.back() == 1);

    // The files are in place now, so a fresh start ends without a question.
    EXPECT_EQ(Check(), Outcome::Finished);
    EXPECT_EQ(m_Downloader->GetXmlUsingVersion(), 10001);
    // With the server stopped, the values below can come only from the disk: the new ones from the
    // download, and Extra from the installed content.
    m_Server.Stop();
    EXPECT_EQ(Asset("Notes/A"), "200");
    EXPECT_EQ(Asset("BuiltIn"), "overridden");
    EXPECT_EQ(Asset("Extra"), "Extra");
    EXPECT_THAT(Table(), HasSubstr("200"));

    // One frame closes the bundles that the loads opened, before their files are deleted.
    RunFrames();
    AssetBundleClear::ClearAssetBundleFile();
    EXPECT_THAT(engine::ListFiles(DataFolder()), testing::IsEmpty());
}

TEST_F(PatchingTest, NoFailureSpoilsTheCacheAndTheNextRunRecovers) {
    // The second release is downloaded and becomes the state that the failures must not spoil. The
    // third then drops the extra bundle, so "patched" can still be read afterwards only if the
    // cached files are kept until an update has succeeded.
    Source("templates/Extra.txt", "patched");
    ReleaseUpdate(200);
    ASSERT_EQ(Patch(), Outcome::Finished);
    Source("bundles/all.csv", "bundle,path,needs\nshared,Shared\nnotes,Notes,shared");
    engine::RemoveFile(m_Root / "assets/templates/Extra.txt");
    ReleaseUpdate(300);

    const auto status = [](int code) { return [=](auto& response, auto) { response.status = code; }; };
    const auto edited = [](std::string from, std::string to) {
        return [=](auto& response, std::string body) { response.body = engine::Replace(body, from, to); };
    };
    // Shortened sends half the contents as a complete answer, cut breaks off after half, and stall
    // holds the second half back while Await moves the clock.
    const Tamper shortened = [](auto& response, std::string body) { response.body = body.substr(0, body.size() / 2); };
    const Tamper cut = [this](auto& response, std::string body) { m_Server.SendHalf(response, body, false); };
    const Tamper stall = [this](auto& response, std::string body) {
        m_Stalling = true;
        m_Server.SendHalf(response, body, true);
    };
    // Each entry gives the path ending, what is done to the answer and the outcome. The CRC edit
    // puts a wrong value of 1 in place and renames the real one to Was. The two path edits name
    // places outside the data folder, once by "../" and once as an absolute path. Turning 300 into
    // 301 keeps the length, so a check of the size alone would let it through.
    const std::tuple<const char*, Tamper, Outcome> failures[] = {
        {"BundleConfig.json", status(404), Outcome::DownloadError},
        {"BundleConfig.json", shortened, Outcome::Unusable},
        {"BundleConfig.json", stall, Outcome::TimeOut},
        {"BundleConfig.json", edited("IndexArray\":[1", "IndexArray\":[9"), Outcome::Unusable},
        {"BundleConfig.json", edited("\"CRC\":", "\"CRC\":1,\"Was\":"), Outcome::DownloadError},
        {"Android/Android", shortened, Outcome::Unusable},
        {"XmlConfig.json", status(500), Outcome::DownloadError},
        {"XmlConfig.json", edited("TestData/Ship", "../Ship"), Outcome::Unusable},
        {"XmlConfig.json", edited("TestData/Ship", (m_Root / "Ship").string()), Outcome::Unusable},
        {"notes", cut, Outcome::DownloadError},
        {"notes", stall, Outcome::TimeOut},
        {"Ship.json", shortened, Outcome::DownloadError},
        {"Ship.json", edited("300", "301"), Outcome::DownloadError},
    };
    for (int number = 0; const auto& [file, tamper, outcome] : failures) {
        SCOPED_TRACE(fmt::format("failure {}, of {}", ++number, file));
        const ExpectedError reported("[FileDownloader]");
        TamperWith(file, tamper);
        EXPECT_EQ(Patch(), outcome);
        // From here every request fails, so the three reads below show what is cached and not what
        // the server still offers.
        TamperWith("", status(500));
        EXPECT_EQ(Asset("Notes/A"), "200");
        EXPECT_EQ(Asset("Extra"), "patched");
        EXPECT_THAT(Table(), HasSubstr("200"));
    }

    TamperWith("", nullptr);
    EXPECT_EQ(Patch(), Outcome::Finished);
    EXPECT_EQ(Asset("Notes/A"), "300");
    // A single file in the cache shows that the bundles of the second release have been cleared
    // away once the third was in use.
    EXPECT_EQ(engine::ListFiles(DataFolder() / "BundleCache").size(), 1u);
}

TEST_F(PatchingTest, ADamagedDownloadedTableGivesWayToTheBuiltInOneAndIsFetchedAgain) {
    ReleaseUpdate(200);
    ASSERT_EQ(Patch(), Outcome::Finished);
    // The text is valid JSON, so parsing alone would accept it. The contents must be compared with
    // what the download recorded, or 666 would be read.
    engine::WriteFile(DataFolder() / kTable, R"([{"ID":1,"Speed":666}])");
    std::vector<std::string> warnings;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        return false;
    });

    // Gives the installed 100, neither the damaged 666 nor the 200 of the update.
    EXPECT_THAT(Table(), HasSubstr("100"));
    ASSERT_EQ(Check(), Outcome::Asked);
    // The other downloaded files are intact, so the table alone is offered again. The first
    // warning below comes from reading the table, the second from the check.
    EXPECT_EQ(m_Downloader->GetDownloadTotalSize(), std::ssize(engine::ReadFile(m_Latest / "Streaming" / kTable)));
    ASSERT_EQ(Download(), Outcome::Finished);
    EXPECT_THAT(Table(), HasSubstr("200"));
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("is damaged; the application's copy is used"),
                                               HasSubstr("is damaged or gone and is fetched again")));
}

TEST_F(PatchingTest, AFileThatCannotBeSavedOrAServerThatIsDownFails) {
    const ExpectedError reported("[FileDownloader]");
    ReleaseUpdate(200);
    // A folder in the place of the table's file makes it impossible to save the download there. No
    // cached configuration may remain, or the next start would take the update for complete.
    std::filesystem::create_directories(DataFolder() / kTable);
    EXPECT_EQ(Patch(), Outcome::DownloadError);
    EXPECT_FALSE(FileDownloader::GetCacheXmlConfig());
    m_Server.Stop();
    EXPECT_EQ(Patch(), Outcome::TimeOut);
}

TEST_F(PatchingTest, OneLoadCachesItsBundleUntilTheNextSceneButForKeepKeys) {
    // One load opens notes and the shared bundle it needs and caches the other asset of notes as
    // well, so B is present without having been asked for. The bundles stay open until the next
    // frame.
    Asset("Notes/A");
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    EXPECT_TRUE(loader->HasAssetObject("notes/b"));
    EXPECT_EQ(engine::Bundle::AllOpen().size(), 2u);
    RunFrames();
    EXPECT_TRUE(engine::Bundle::AllOpen().empty());

    const Ref<engine::Object> kept = loader->GetAssetObject("Notes/A");
    const Ref<engine::Object> dropped = loader->GetAssetObject("Notes/B");
    // The key differs in case from the path that was loaded and must still keep A. B has no key,
    // so clearing the cache destroys it and its Ref turns false; the last line shows that it can
    // be loaded again.
    loader->AddDontDestoryKey("NOTES/A");
    loader->ClearAssetBundleCacheObject();
    EXPECT_TRUE(kept && !dropped);
    EXPECT_EQ(Asset("Notes/B"), "Notes/B");
}

TEST_F(PatchingTest, EveryBackgroundLoadIsAnswered) {
    AssetBundleManager::Instance()->SetUp();
    const Ref<ResourcesLoader> loader = ResourcesLoader::Instance();
    const ExpectedError missing("GetAssetObjectAsyncFromResources failed !! None");
    std::vector<std::string> answers;
    // Notes/A is asked for twice before the first load can end, and both requests need an answer.
    // None does not exist and must be answered with null, not left waiting. The order of the
    // answers is left open.
    for (const char* path : {"Notes/A", "Notes/A", "Notes/B", "BuiltIn", "None"}) {
        loader->GetAssetObjectAsync(path, {loader, [&](Ref<engine::Object> asset) {
                                               answers.push_back(asset ? asset.As<TextAsset>()->Text() : "");
                                           }});
    }
    // A preload has no callback, so its result shows in HasAssetObject alone.
    loader->AddPreloadAysncQueue("Extra");
    RunFrames(20);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("Notes/A", "Notes/A", "Notes/B", "BuiltIn", ""));
    EXPECT_TRUE(loader->HasAssetObject("extra"));
    EXPECT_TRUE(engine::Bundle::AllOpen().empty());
}

TEST(FileSizes, StepBy1024) {
    // The unit is chosen before the number is rounded: 1048575 bytes are just under 1 MB and so
    // stay in KB, where 1023.999 rounds to 1024.00. At 2 to the power of 50 the size is still
    // given in TB.
    const std::pair<int64_t, const char*> cases[] = {
        {1023, "1023B"},     {1024, "1.00KB"},    {(1 << 20) - 1, "1024.00KB"},
        {1 << 20, "1.00MB"}, {1 << 30, "1.00GB"}, {1ll << 50, "1024.00TB"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(FileDownloader::GetFileSizeString(size), text);
}

}  // namespace
