#pragma once

#include <functional>
#include <span>
#include <string>

#include "core_api/Mail.h"
#include "core_api/records/MailRecords.h"
#include "platform/base/Maybe.h"

/// The base of every proxy over a mail's record, which stays in the core and is read at each call.
class ReportBase {
public:
    using Args = std::span<const std::string>;

    virtual ~ReportBase() = default;

    uint32_t ID() const;
    /// In server seconds.
    uint32_t Time() const;
    /// A `ReportType`.
    uint16_t Type() const;
    uint32_t MailDataID() const;
    /// Does not look the designer row up again.
    void SetMailDataID(uint32_t id);

    // From the designer row; empty without one. With no arguments a text is given unformatted.
    virtual std::string GetMailDataSerder(Args args) const;
    virtual std::string GetMailDataTitle(Args args) const;
    virtual std::string GetMailDataContent(Args args) const;
    std::string GetIconSpriteName() const;
    std::string GetBannerSpriteName() const;

    /// For debugging.
    virtual std::string GetDetailContent() const { return {}; }
    virtual std::string GetListTitle() const = 0;
    virtual std::string GetListDescription() const = 0;
    virtual std::string GetDate() const = 0;
    virtual std::string GetDeadline() const = 0;
    virtual std::string GetPos() const = 0;

    /// Whether it has a record. If not, the next two stand in for its type and its row's id.
    bool IsSetted = false;
    uint16_t CustomizeType = 0;
    uint32_t TestMailDataId = 0;

protected:
    explicit ReportBase(core_api::ReportHandle record = nullptr);

    core_api::ReportHandle _handle = nullptr;
    Maybe<SystemMailData> m_SysMailData;
    /// The list's date and lifetime texts of the report.
    std::string MailDate() const;
    std::string KeptFor() const;
    /// The position text of a cell that a record entry writes out; of cell 0, 0, 0 once the report is gone.
    using CellEntry = core_api::Entry<void(core_api::ReportHandle, int16_t*, int16_t*, int16_t*)>;
    std::string PosOf(CellEntry& entry) const;
    /// The debug lines of a mail whose row's texts take its parameters: the row's ids and texts as they stand, when it
    /// has a row, then its row's id, its parameters both ways and its items.
    using ItemReader = std::function<bool(int index, int& item, int& count)>;
    void AppendParamDetail(const std::string& shown, const std::string& raw, const ItemReader& item) const;
    /// A text of the record, which the core keeps; none reads as empty.
    static std::string Copied(const char* text) { return text ? text : ""; }
    /// Scratch for the debug texts of every kind; each empties it first.
    static inline std::string StrBuilder;
};
