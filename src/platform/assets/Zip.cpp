/*
 * Packs named byte strings into a zip in memory and unpacks them again, using libzip. PackZip
 * opens an Archive on an empty buffer, adds the entries and calls Finish, which may be called
 * once, since it gives up the zip handle. UnpackZip opens one on the given bytes and reads all of
 * its entries. Failures that Require detects become a ParseError, and the two owning pointers
 * release the libzip handles on that path as well.
 */
#include "platform/assets/Zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "platform/base/ParseError.h"

namespace engine {
namespace {

// This is a budget for the whole archive, not for a single entry.
constexpr uint64_t kMaxUnpackedBytes = 1ull << 30;
/// 1 January 1980 as a zip date.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

/// An archive on a buffer in memory.
class Archive {
public:
    Archive(std::string_view bytes, int flags, std::string_view fileName) : m_FileName(fileName) {
        // The zero tells libzip not to free the buffer, which stays the caller's and must outlive
        // this object.
        m_Source.reset(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
        Require(m_Source != nullptr, "out of memory");
        m_Zip.reset(zip_open_from_source(m_Source.get(), flags, nullptr));
        Require(m_Zip != nullptr, "not a bundle, or cut short");
        // A successful open takes over the caller's reference to the source. The extra one keeps
        // m_Source valid on its own, so that Finish can read the source after the zip is closed.
        zip_source_keep(m_Source.get());
    }

    ZipEntries ReadAll() const {
        ZipEntries entries;
        uint64_t room = kMaxUnpackedBytes;
        for (zip_int64_t index = 0; index < zip_get_num_entries(m_Zip.get(), 0); ++index) {
            zip_stat_t status;
            Require(zip_stat_index(m_Zip.get(), index, 0, &status) == 0, "damaged directory");
            // Compared before subtracting, so the unsigned room cannot wrap. With 600 MiB and then
            // 500 MiB claimed, 424 MiB are left after the first entry and the second is refused.
            Require(status.size <= room, "too large");
            room -= status.size;
            // When a name occurs twice, emplace keeps the first entry's bytes.
            entries.emplace(status.name, ReadEntry(status));
        }
        return entries;
    }

    /// `bytes` must last until Finish.
    void Add(const std::string& name, std::string_view bytes) {
        zip_source_t* source = zip_source_buffer(m_Zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(m_Zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns the source once the entry is added; on failure it is still ours to
        // free.
        if (index < 0) zip_source_free(source);
        Require(index >= 0, "cannot add " + name);
        // Otherwise the entry would carry the time of packing, and equal input would give
        // different archives.
        zip_file_set_dostime(m_Zip.get(), index, 0, kFixedDate, 0);
        zip_set_file_compression(m_Zip.get(), index, ZIP_CM_DEFLATE, 1);
    }

    std::string Finish() {
        Require(zip_close(m_Zip.get()) == 0, "cannot be packed");
        // A successful zip_close has already freed the handle, so m_Zip must let go of it. After a
        // failed one, m_Zip still holds it and discards it.
        static_cast<void>(m_Zip.release());
        zip_stat_t status;
        // libzip writes no archive when there are no entries, so packing an empty map ends here
        // with an error.
        Require(zip_source_stat(m_Source.get(), &status) == 0 && zip_source_open(m_Source.get()) == 0, "is empty");
        std::string bytes(status.size, '\0');
        zip_source_read(m_Source.get(), bytes.data(), bytes.size());
        zip_source_close(m_Source.get());
        return bytes;
    }

private:
    void Require(bool condition, const std::string& problem) const {
        if (!condition) throw ParseError(m_FileName, 0, 0, problem);
    }

    std::string ReadEntry(const zip_stat_t& status) const {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), status.index, 0),
                                                                      &zip_fclose);
        const std::string damaged = std::string("damaged entry ") + status.name;
        Require(file != nullptr, damaged);
        // The size in the directory is only a claim: the bytes grow as they come, so a few bytes that claim a
        // gigabyte cost no more than they hold.
        std::string bytes;
        std::array<char, 64 * 1024> chunk;
        // An entry of 150,000 bytes takes reads of at most 65,536, 65,536 and 18,928. An error or
        // an early end leaves the loop short, and the size check below reports it.
        while (bytes.size() < status.size) {
            const zip_int64_t read =
                zip_fread(file.get(), chunk.data(), std::min<uint64_t>(chunk.size(), status.size - bytes.size()));
            if (read <= 0) break;
            bytes.append(chunk.data(), static_cast<size_t>(read));
        }
        // The checksum is compared only on reading past the end.
        char beyond = 0;
        // This extra read gives 0 for a sound entry, a negative number for a wrong checksum and 1
        // when there is more data than claimed.
        Require(bytes.size() == status.size && zip_fread(file.get(), &beyond, 1) == 0, damaged);
        return bytes;
    }

    std::string_view m_FileName;
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> m_Source{nullptr, &zip_source_free};
    std::unique_ptr<zip_t, decltype(&zip_discard)> m_Zip{nullptr, &zip_discard};
};

}  // namespace

std::string PackZip(const ZipEntries& entries) {
    Archive archive({}, ZIP_TRUNCATE, "new bundle");
    for (const auto& [name, bytes] : entries) archive.Add(name, bytes);
    return archive.Finish();
}

ZipEntries UnpackZip(std::string_view archive, std::string_view fileName) {
    if (archive.empty()) throw ParseError(fileName, 0, 0, "the file is empty");
    return Archive(archive, ZIP_RDONLY, fileName).ReadAll();
}

}  // namespace engine
