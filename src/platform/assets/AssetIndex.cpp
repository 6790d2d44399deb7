/*
 * Finds files by asset path, turns their bytes into objects and remembers these in a process-wide
 * table keyed by origin and file name. LoadFile does it all on the calling thread; the preload
 * calls read there, prepare on several threads and finish on the calling thread again. A record
 * points to background work under way, and whoever needs such a file waits for the helpers and
 * finishes the whole batch. The helper loops never touch the tables, which have no locks.
 */
#include "platform/assets/AssetIndex.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <unordered_map>

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct BackgroundWork;

struct Decoded {
    Ref<Object> object;
    // Set while LoadFile decodes the file, so that a file that leads back to itself gets an empty
    // Ref instead of recursing without end.
    bool inProgress = false;
    /// Set while the file is being prepared on other cores.
    std::shared_ptr<BackgroundWork> work;
};

// Decoders load other files while LoadFile holds a reference to its record; unordered_map keeps
// such references valid as it grows.
std::unordered_map<std::string, Decoded>& DecodedFiles() {
    static std::unordered_map<std::string, Decoded> files;
    return files;
}

// Built on first use, because AssetFormat objects at namespace scope register during static
// initialisation, in no fixed order between source files.
std::map<std::string, AssetDecoder>& Decoders() {
    static std::map<std::string, AssetDecoder> decoders;
    return decoders;
}

std::map<std::string, AssetPreparer>& Preparers() {
    static std::map<std::string, AssetPreparer> preparers;
    return preparers;
}

/// Decoding shares the cores with the software GL's threads and the rest of the machine.
constexpr size_t kMostPreloaders = 4;

std::string_view WithoutExtension(std::string_view fileName) {
    // The last dot counts only after the last slash: "UI/Row.png" gives "UI/Row", but "v1.2/Row"
    // stays whole.
    const size_t last = fileName.find_last_of("./");
    return last != fileName.npos && fileName[last] == '.' ? fileName.substr(0, last) : fileName;
}

std::string ExtensionOf(std::string_view fileName) {
    return ToLower(fileName.substr(WithoutExtension(fileName).size()));
}

Ref<Object> Named(const Ref<Object>& object, std::string_view fileName) {
    if (const Ref<Asset> asset = object.As<Asset>()) asset->SetSourcePath(std::string(WithoutExtension(fileName)));
    return object;
}

Ref<Object> Decode(std::string_view fileName, std::string bytes) {
    const std::string_view path = WithoutExtension(fileName);
    const auto decoder = Decoders().find(ExtensionOf(fileName));
    return Named(decoder == Decoders().end() ? Ref<Object>(CreateAsset<TextAsset>(std::move(bytes)))
                                             : decoder->second({path, fileName, bytes}),
                 fileName);
}

/// A file read on the main thread and prepared on another.
struct Preloading {
    std::string fileName;
    std::string bytes;
    AssetPreparer preparer;
    std::any prepared;
    std::exception_ptr failure;

    void Prepare() {
        try {
            prepared = preparer.prepare({WithoutExtension(fileName), fileName, bytes});
        } catch (...) {
            // An exception that left a helper thread would end the program, so it is kept for
            // FinishAll to rethrow on its own thread.
            failure = std::current_exception();
        }
    }
};

size_t HelpersFor(const std::vector<Preloading>& files) {
    return std::min({files.size(), kMostPreloaders, size_t{std::thread::hardware_concurrency()}});
}

/// A helper thread's end. SDL keeps a record of the last error of each thread that meets one (a picture that does not
/// decode), and frees it only for the threads that it started itself.
void HelperEnds() {
    SDL_TLSCleanup();
}

/// Prepares the files, with this thread among the helpers.
void PrepareAll(std::vector<Preloading>& files) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, so no two prepare the same file.
        for (size_t at = next++; at < files.size(); at = next++) files[at].Prepare();
    };
    // Declared last, so that its destructor joins the threads before next and work go out of
    // scope.
    std::vector<std::jthread> threads;
    // Counts from 1 because this thread works too: three files on eight cores start two threads.
    for (size_t i = 1; i < HelpersFor(files); ++i) {
        threads.emplace_back([&] {
            work();
            HelperEnds();
        });
    }
    work();
}

/// Makes the objects of prepared files on this thread, as LoadFile would have.
void FinishAll(const std::string& origin, std::vector<Preloading>& files) {
    for (Preloading& file : files) {
        Decoded& decoded = DecodedFiles()[origin + file.fileName];
        decoded.work = nullptr;
        try {
            if (file.failure) std::rethrow_exception(file.failure);
            decoded.object = Named(file.preparer.finish(std::move(file.prepared)), file.fileName);
        } catch (const std::exception& error) {
            Log::Error("Cannot load {}: {}", file.fileName, error.what());
        }
    }
}

/// Files being prepared on other cores. Only the thread that started it touches the records of its files.
struct BackgroundWork {
    std::string origin;
    std::vector<Preloading> files;
    std::atomic<size_t> next = 0;
    // Last, so that the threads are joined before the members they use are destroyed.
    std::vector<std::jthread> helpers;

    void Start() {
        for (size_t i = 0; i < HelpersFor(files); ++i) {
            helpers.emplace_back([this] {
                for (size_t at = next++; at < files.size(); at = next++) files[at].Prepare();
                HelperEnds();
            });
        }
    }

    /// Waits for the helpers and makes every file's object.
    void Finish() {
        // Destroying a jthread joins it, and as the helpers ignore stop requests they run to their
        // end first.
        helpers.clear();
        if (files.empty()) return;
        // Moved out first, so that a finish that loads another file of the batch meets an empty
        // list rather than finishing the batch again.
        std::vector<Preloading> done = std::move(files);
        files.clear();
        FinishAll(origin, done);
    }
};

/// Waits for the file's decoding on other cores, if it is under way.
void AwaitBackground(const Decoded& decoded) {
    // The copy keeps the work alive while FinishAll clears the records that own it.
    if (const std::shared_ptr<BackgroundWork> work = decoded.work) work->Finish();
}

/// Reads the files that are not decoded or being decoded, on this thread.
std::vector<Preloading> ReadForPreloading(const std::string& origin, const AssetIndex::Reader& read,
                                          const std::vector<std::string>& fileNames) {
    std::vector<Preloading> files;
    for (const std::string& name : fileNames) {
        const auto preparer = Preparers().find(ExtensionOf(name));
        const Decoded& decoded = DecodedFiles()[origin + name];
        AwaitBackground(decoded);
        // Files without a preparer are left for LoadFile to decode when they are asked for.
        if (preparer == Preparers().end() || decoded.object || decoded.inProgress) continue;
        if (std::ranges::find(files, name, &Preloading::fileName) != files.end()) continue;
        try {
            files.push_back({name, read(name), preparer->second, {}, {}});
        } catch (const std::exception& error) {
            Log::Error("Cannot load {}: {}", name, error.what());
        }
    }
    return files;
}

}  // namespace

AssetFormat::AssetFormat(std::string_view extension, AssetDecoder decoder) {
    Decoders()[ToLower(extension)] = decoder;
}

AssetFormat::AssetFormat(std::string_view extension, AssetPreparer preparer) {
    Preparers()[ToLower(extension)] = preparer;
    // AssetDecoder is a plain function pointer, so the lambda can't capture the preparer and finds
    // it again by extension.
    Decoders()[ToLower(extension)] = [](const AssetFile& file) {
        return Preparers()
            .at(ExtensionOf(file.fileName))
            .finish(Preparers().at(ExtensionOf(file.fileName)).prepare(file));
    };
}

AssetIndex::AssetIndex(std::string origin, const std::vector<std::string>& fileNames, Reader read)
    : m_Origin(std::move(origin)), m_Read(std::move(read)) {
    // Files that differ only in extension share a key, and keep the order in which they came.
    for (const std::string& name : fileNames) m_Files[AssetKey(WithoutExtension(name))].push_back(name);
}

const std::vector<std::string>& AssetIndex::FilesAt(std::string_view path) const {
    static const std::vector<std::string> kNone;
    const std::string key = AssetKey(path);
    auto found = m_Files.find(key);
    // The whole key goes first, so "Row.v2" finds "Row.v2.png"; only then is ".v2" taken for an
    // extension.
    if (found == m_Files.end()) found = m_Files.find(std::string(WithoutExtension(key)));
    return found == m_Files.end() ? kNone : found->second;
}

Ref<Object> AssetIndex::Load(std::string_view path, AssetType type) const {
    for (const std::string& name : FilesAt(path)) {
        // Of several files at one path, the first whose object passes Select wins; files before it
        // are decoded on the way.
        if (const Ref<Object> asset = type.Select(LoadFile(name))) return asset;
    }
    return nullptr;
}

std::vector<Ref<Object>> AssetIndex::LoadAll(std::string_view path, AssetType type) const {
    std::vector<Ref<Object>> assets;
    for (const std::vector<std::string>& names : {FilesAt(path), FilesBelow(path)}) {
        for (const std::string& name : names) {
            if (const Ref<Object> asset = type.Select(LoadFile(name))) assets.push_back(asset);
        }
    }
    return assets;
}

Ref<Object> AssetIndex::LoadFile(const std::string& fileName) const {
    Decoded& decoded = DecodedFiles()[m_Origin + fileName];
    AwaitBackground(decoded);
    if (decoded.object || decoded.inProgress) return decoded.object;
    decoded.inProgress = true;
    try {
        decoded.object = Decode(fileName, m_Read(fileName));
    } catch (const std::exception& error) {
        // After a failure the record keeps no object, so the next load tries again.
        Log::Error("Cannot load {}: {}", fileName, error.what());
    }
    decoded.inProgress = false;
    return decoded.object;
}

void AssetIndex::Preload(const std::vector<std::string>& fileNames) const {
    std::vector<Preloading> files = ReadForPreloading(m_Origin, m_Read, fileNames);
    PrepareAll(files);
    FinishAll(m_Origin, files);
}

void AssetIndex::PreloadInBackground(const std::vector<std::string>& fileNames) const {
    std::vector<Preloading> files = ReadForPreloading(m_Origin, m_Read, fileNames);
    if (files.empty()) return;
    const auto work = std::make_shared<BackgroundWork>();
    work->origin = m_Origin;
    work->files = std::move(files);
    for (const Preloading& file : work->files) DecodedFiles()[m_Origin + file.fileName].work = work;
    work->Start();
}

std::optional<std::string> AssetIndex::Read(std::string_view fileName) const {
    const std::string key = AssetKey(fileName);
    for (const std::string& name : FilesAt(WithoutExtension(key))) {
        // FilesAt ignores the extension here, so the full names are compared to tell "Row.png"
        // from "Row.txt".
        if (AssetKey(name) == key) return m_Read(name);
    }
    return std::nullopt;
}

std::vector<std::string> AssetIndex::FilesBelow(std::string_view folder) const {
    std::string prefix = AssetKey(folder);
    // Without the slash, the folder "ui" would also take in "uikit/row"; an empty prefix takes in
    // every file.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names;
    for (auto at = m_Files.lower_bound(prefix); at != m_Files.end() && at->first.starts_with(prefix); ++at) {
        names.insert(names.end(), at->second.begin(), at->second.end());
    }
    return names;
}

// The records go too, so that a bundle's files are not remembered after it has gone.
void AssetIndex::DestroyLoaded() const {
    for (const std::string& name : FilesBelow({})) {
        const auto found = DecodedFiles().find(m_Origin + name);
        // LoadFile still holds a reference to a record in progress, so that one must not be
        // erased.
        if (found == DecodedFiles().end() || found->second.inProgress) continue;
        AwaitBackground(found->second);
        DestroyAsset(found->second.object);
        DecodedFiles().erase(found);
    }
}

}  // namespace engine
