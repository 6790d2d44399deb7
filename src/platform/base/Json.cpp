/*
 * Reads JSON text into a tree of Json values, gives checked access to them and writes them back as
 * text. ParseJson runs the Boost.JSON parser, whose events TreeBuilder gathers into values;
 * WriteJson walks a value with Writer. The typed getters throw ParseError through RefuseValue when
 * the value is of another kind, while Find, Size and operator[] answer a wrong kind with a null or
 * zero result. The mutable accessors reuse the const ones and cast the const away.
 */
#include "platform/base/Json.h"

#include <fmt/format.h>

#include <boost/json/basic_parser_impl.hpp>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/base/Format.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {

// Bounds the nesting that ParseJson accepts, and with it how deep Writer recurses over a parsed
// value.
constexpr size_t kMaxDepth = 128;

/// Receives the parser's events. Finished values wait on a stack until their array or object closes, so that each
/// container is allocated once, at its final size.
struct TreeBuilder {
    using Text = boost::json::string_view;
    using Error = boost::json::error_code;

    static constexpr size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_number_part(Text, Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_null(Error&) { return Push(nullptr); }
    bool on_bool(bool value, Error&) { return Push(value); }
    bool on_int64(int64_t value, Text, Error&) { return Push(value); }
    bool on_uint64(uint64_t value, Text, Error&) { return Push(value); }
    // The parser's own conversion can be one bit off, which would change numbers that are saved and loaded.
    bool on_double(double value, Text text, Error&) {
        return Push(TryParse<double>({text.data(), text.size()}).value_or(value));
    }
    bool on_string(Text last, size_t, Error&) { return Push(Finish(last)); }
    // A string or key may come in several parts, which wait in `pending` until Finish joins them
    // to the last one. Keys and strings can share it, as one ends before the next begins.
    bool on_string_part(Text part, size_t, Error&) {
        pending.append(part.data(), part.size());
        return true;
    }
    bool on_key_part(Text part, size_t size, Error& error) { return on_string_part(part, size, error); }
    bool on_key(Text last, size_t, Error&) {
        keys.push_back(Finish(last));
        return true;
    }

    bool on_array_end(size_t count, Error&) {
        // The array's own items are the last `count` values; those of the containers round it lie
        // below. In [1,[2,3]] the inner end takes 2 and 3 off the stack 1, 2, 3 and puts one array
        // back above the 1.
        Json::Array items(std::make_move_iterator(values.end() - count), std::make_move_iterator(values.end()));
        values.resize(values.size() - count);
        return Push(std::move(items));
    }

    bool on_object_end(size_t count, Error&) {
        Json::Object members;
        members.reserve(count);
        // Counting down from `count` keeps the members in the order of the text. A repeated key is
        // kept twice, and Find then gives the first.
        for (size_t back = count; back > 0; --back) {
            members.emplace_back(std::move(keys[keys.size() - back]), std::move(values[values.size() - back]));
        }
        keys.resize(keys.size() - count);
        values.resize(values.size() - count);
        return Push(std::move(members));
    }

    template <class T>
    bool Push(T&& value) {
        values.emplace_back(std::forward<T>(value));
        return true;
    }

    std::string Finish(Text last) {
        if (pending.empty()) return {last.data(), last.size()};
        return std::exchange(pending, {}).append(last.data(), last.size());
    }

    std::vector<Json> values;
    std::vector<std::string> keys;
    std::string pending;
};

class Writer {
public:
    explicit Writer(JsonLayout layout) : m_Indented(layout == JsonLayout::Indented) {}

    std::string Take() { return std::move(m_Text); }

    void Write(const Json& value) {
        if (value.IsObject()) return WriteList('{', value.Members(), '}');
        if (value.IsArray()) return WriteList('[', value.Items(), ']');
        if (value.IsString()) return WriteString(value.AsString());
        if (value.IsNumber()) return WriteNumber(value);
        m_Text += value.IsNull() ? "null" : (value.AsBool() ? "true" : "false");
    }

private:
    void Write(const Json::Member& member) {
        WriteString(member.first);
        m_Text += m_Indented ? ": " : ":";
        Write(member.second);
    }

    template <class List>
    void WriteList(char open, const List& list, char close) {
        m_Text += open;
        ++m_Depth;
        for (const auto& item : list) {
            if (&item != &list.front()) m_Text += ',';
            NewLine();
            Write(item);
        }
        // The depth falls first, so that the closing bracket is indented like the line that opened
        // it; an empty list stays "[]" or "{}" in both layouts.
        --m_Depth;
        if (!list.empty()) NewLine();
        m_Text += close;
    }

    void WriteNumber(const Json& value) {
        const double real = value.AsDouble();
        if (value.IsInteger()) {
            // The double serves only for the sign; the digits come from the integer, which may lie
            // beyond 2^53, where a double is no longer exact.
            m_Text += real < 0 ? std::to_string(value.AsInt64()) : std::to_string(value.AsUInt64());
        } else {
            // "-0" would read back as the integer 0, which has no sign.
            const bool negativeZero = real == 0 && std::signbit(real);
            m_Text += !std::isfinite(real) ? "null" : negativeZero ? "-0.0" : fmt::format("{}", real);
        }
    }

    /// Mends malformed UTF-8, which the parser would refuse.
    void WriteString(std::string_view text) {
        m_Text += '"';
        for (size_t at = 0; at < text.size();) {
            const char32_t letter = utf8::Next(text, at);
            if (letter == '"' || letter == '\\') m_Text += '\\';
            if (letter >= ' ') {
                utf8::Append(m_Text, letter);
            } else {
                m_Text += letter == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(letter));
            }
        }
        m_Text += '"';
    }

    void NewLine() {
        if (m_Indented) m_Text.append(1, '\n').append(2 * m_Depth, ' ');
    }

    std::string m_Text;
    bool m_Indented;
    int m_Depth = 0;
};

[[noreturn]] void RefuseValue(const char* expected, const Json& found) {
    throw ParseError(fmt::format("expected {}, found {}", expected, utf8::Substring(WriteJson(found), 0, 40)));
}

}  // namespace

// Goes through the shortest decimal text, so that 0.1f is stored as 0.1 and not as
// 0.10000000149011612. Infinity and NaN do not parse as finite numbers and are taken as they are.
Json::Json(float value) : m_Value(TryParse<double>(fmt::format("{}", value)).value_or(value)) {}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (!Holds<T>()) RefuseValue(kind, *this);
    return *std::get_if<T>(&m_Value);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}
const std::string& Json::AsString() const {
    return Expect<std::string>("a string");
}
std::string Json::TakeString() {
    std::string taken;
    taken.swap(const_cast<std::string&>(AsString()));
    return taken;
}
const Json::Array& Json::Items() const {
    return Expect<Array>("an array");
}
const Json::Object& Json::Members() const {
    return Expect<Object>("an object");
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) RefuseValue("a 32-bit integer", *this);
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&m_Value);
    // A whole double such as 1e3 counts as an integer. 2^63 is left out because the cast would
    // overflow; infinity and NaN fail these tests too, so they are refused below.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<int64_t>(*real);
    return Expect<int64_t>("an integer");
}

uint64_t Json::AsUInt64() const {
    if (Holds<uint64_t>()) return std::get<uint64_t>(m_Value);
    const int64_t value = AsInt64();
    if (value < 0) RefuseValue("an unsigned integer", *this);
    return value;
}

double Json::AsDouble() const {
    if (Holds<int64_t>()) return static_cast<double>(std::get<int64_t>(m_Value));
    if (Holds<uint64_t>()) return static_cast<double>(std::get<uint64_t>(m_Value));
    return Expect<double>("a number");
}

// A null becomes an empty array first, so that a tree can be filled without setting its kind;
// other kinds throw. as_const picks the const overload, without which this would call itself
// forever.
Json::Array& Json::Items() {
    if (IsNull()) m_Value = Array();
    return const_cast<Array&>(std::as_const(*this).Items());
}

Json::Object& Json::Members() {
    if (IsNull()) m_Value = Object();
    return const_cast<Object&>(std::as_const(*this).Members());
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : (IsObject() ? Members().size() : 0);
}

// Searches from the front, so the cost grows with the number of members. The pointer may dangle
// once members are added or removed.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw ParseError(fmt::format("the member \"{}\" is missing", key));
    return *member;
}

const Json& Json::At(size_t index) const {
    if (index >= Items().size()) throw ParseError(fmt::format("no item {} in an array of {}", index, Size()));
    return Items()[index];
}

const Json& Json::operator[](std::string_view key) const {
    // A missing member gives this shared value, in which a further lookup again finds nothing, so
    // value["a"]["b"] needs no check between.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // A member that exists keeps its place. A new one goes to the end, where Members() turns a
    // null into an object and throws for other kinds.
    if (const Json* member = Find(key)) return *const_cast<Json*>(member) = std::move(value);
    return Members().emplace_back(key, std::move(value)).second;
}

std::string Json::ToString() const {
    return IsString() ? AsString() : WriteJson(*this);
}

bool Json::operator==(const Json& other) const {
    // An integer and a real are compared as doubles, so 1 equals 1.0, inside arrays and objects
    // too.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return m_Value == other.m_Value;
}

Json ParseJson(std::string_view text, std::string_view fileName) {
    text = utf8::WithoutByteOrderMark(text);
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options);
    boost::json::error_code error;
    // `false` says that no more text follows, so a value cut short is an error.
    const size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error) throw ParseError::At(fileName, text, used, "invalid JSON: " + error.message());
    // write_some stops after a whole value without an error, so what follows it, as in "{} x", has
    // to be caught here.
    if (used < text.size()) throw ParseError::At(fileName, text, used, "invalid JSON: text after the value");
    return std::move(parser.handler().values.back());
}

std::string WriteJson(const Json& value, JsonLayout layout) {
    Writer writer(layout);
    writer.Write(value);
    return writer.Take();
}

}  // namespace engine
