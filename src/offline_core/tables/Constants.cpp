/*
 * Looks up constants that are stored as text and reads numbers from them on request. Both numeric
 * getters go through Number, so they treat missing values alike.
 */
#include "offline_core/tables/Constants.h"

#include "core_api/Data.h"
#include "offline_core/frame/Table.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"

namespace offline {
namespace {

struct ConstantRow {
    int m_ID = 0;
    std::string m_Value;
    FIELDS(m_ID, m_Value);
};

Table<ConstantRow> constantTable{"ModulusData"};

double Number(int id) {
    const std::string_view text = ConstantText(id);
    // Without a comma, find gives npos and substr keeps the whole text. "12,5" reads as 12; empty
    // or unreadable text gives 0.
    return engine::TryParse<double>(text.substr(0, text.find(','))).value_or(0);
}

}  // namespace

const std::string& ConstantText(int id) {
    static const std::string kNone;
    const ConstantRow* row = constantTable.Find(id);
    return row ? row->m_Value : kNone;
}

float Constant(int id) {
    return static_cast<float>(Number(id));
}

int WholeConstant(int id) {
    return engine::ToInt(Number(id));
}

}  // namespace offline

float core_api::GameData_GetModulusValue(int id) {
    return offline::Constant(id);
}

const char* core_api::GameData_GetModulusData(int id) {
    return offline::ConstantText(id).c_str();
}
