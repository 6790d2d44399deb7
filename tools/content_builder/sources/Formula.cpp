/*
 * Computes the formulas written in sheet cells and puts their values into the text. ExpandFormulas
 * finds the braces, ValueText tells a bare name from a calculation, and Evaluate runs a Parser
 * that computes while it reads, without building a tree. Names are resolved by the caller's
 * lookup, which may itself expand further formulas, so these calls can nest. Problems found here
 * are thrown as std::invalid_argument, without a place; ParseSheet adds it.
 */
#include "content_builder/sources/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content_builder/sources/Words.h"
#include "platform/base/Strings.h"

namespace builder {
namespace {

// Truth is a number: comparisons give 1 or 0, and anything but 0 counts as true. Both operands are
// computed before `apply` runs, so && and || do not skip their right side.
struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(double, double);
};

constexpr int kPowerPrecedence = 6;

// Longer symbols come before their prefixes.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return std::fmod(a, b); }},
    {"^", kPowerPrecedence, [](double a, double b) { return std::pow(a, b); }},
};

// The parameter is unsigned because std::isalnum is undefined for negative characters, which bytes
// of UTF-8 text can be.
bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

bool IsName(std::string_view text) {
    return !text.empty() && !std::isdigit(text.front()) && std::ranges::all_of(text, IsNameCharacter);
}

double SignificantDigits(double value, double digits) {
    // Small values are only rounded to whole numbers, which also keeps 0 away from the logarithm.
    // With 2 digits, 37.6 becomes 38, while 12345 has a unit of 1000 and becomes 12000.
    if (std::abs(value) < std::pow(10.0, digits)) return std::round(value);
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - digits + 1);
    return std::round(value / unit) * unit;
}

// There is at least one argument, since Arguments reads one before it looks for a comma. All of
// them are already computed, so an unknown name in the unused branch of an `if` still throws.
double Call(const std::string& function, const std::vector<double>& arguments) {
    const double first = arguments.front();
    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    if (function == "if" && arguments.size() == 3) return first != 0 ? arguments[1] : arguments[2];
    // A curve that grows slowly needs a third digit, or two levels may round to one value.
    if (function == "nice" && arguments.size() == 2) return SignificantDigits(first, arguments[1]);
    // The first argument counts the others from 1: pick(2, 10, 20, 30) is 20. A fraction is cut
    // off, so 2.7 also picks the second.
    if (function == "pick") {
        // Not an error yet: the other branch of an `if` may be the one that is used.
        const bool inRange = first >= 1 && first < static_cast<double>(arguments.size());
        return inRange ? arguments[static_cast<size_t>(first)] : std::nan("");
    }
    if (arguments.size() == 1) {
        if (function == "floor") return std::floor(first);
        if (function == "ceil") return std::ceil(first);
        if (function == "round") return std::round(first);
        if (function == "abs") return std::abs(first);
        if (function == "nice") return SignificantDigits(first, 2);
    }
    throw std::invalid_argument(fmt::format("there is no function {} of {} arguments", function, arguments.size()));
}

/// Evaluates while it reads, by precedence climbing.
class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookup) : m_Rest(text), m_Lookup(lookup) {}

    double Whole() {
        const double value = Expression(0);
        // Expression stops at whatever it cannot continue with; in "2 3" the 3 is left over and
        // reported here.
        if (!engine::Trim(m_Rest).empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", m_Rest));
        return value;
    }

private:
    bool Next(std::string_view symbol) {
        // The trimmed text is kept even when the symbol does not match. Operand relies on that,
        // because std::from_chars does not skip spaces.
        m_Rest = engine::Trim(m_Rest);
        return m_Rest.starts_with(symbol);
    }

    bool Take(std::string_view symbol) {
        if (!Next(symbol)) return false;
        m_Rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) throw std::invalid_argument(fmt::format("\"{}\" is missing", symbol));
    }

    // Reads an operand and then every operator that binds at least as tightly as
    // `lowestPrecedence`; a looser one is left for the calling level. In 2+3*4 the + asks for a
    // right side of precedence 5, which takes in 3*4, so the result is 14.
    double Expression(int lowestPrecedence) {
        double value = Operand();
        while (true) {
            const auto op = std::ranges::find_if(kOperators, [this](const Operator& o) { return Next(o.symbol); });
            if (op == std::end(kOperators) || op->precedence < lowestPrecedence) return value;
            Take(op->symbol);
            // One level higher on the right makes operators group from the left: 10-4-3 is 3. The
            // cap exempts the power, which groups from the right: 2^3^2 is 2^9 = 512.
            value = op->apply(value, Expression(std::min(op->precedence + 1, kPowerPrecedence)));
        }
    }

    double Operand() {
        // The sign binds more loosely than a power but more tightly than a product: -2^2 is -4. As
        // it is read as an operand, 2^-1 works too.
        if (Take("-")) return -Expression(kPowerPrecedence);
        if (Take("(")) {
            const double value = Expression(0);
            Expect(")");
            return value;
        }
        // Whatever cannot start a name goes to Number, which reports a missing value, also at the
        // end of the text.
        if (m_Rest.empty() || !IsName(m_Rest.substr(0, 1))) return Number();
        const std::string name(m_Rest.begin(), std::ranges::find_if_not(m_Rest, IsNameCharacter));
        m_Rest.remove_prefix(name.size());
        return Take("(") ? Call(name, Arguments()) : Variable(name);
    }

    double Number() {
        double value = 0;
        const auto [end, error] = std::from_chars(m_Rest.data(), m_Rest.data() + m_Rest.size(), value);
        if (error != std::errc{}) throw std::invalid_argument(fmt::format("a value is missing at \"{}\"", m_Rest));
        m_Rest.remove_prefix(end - m_Rest.data());
        return value;
    }

    std::vector<double> Arguments() {
        std::vector<double> arguments{Expression(0)};
        while (Take(",")) arguments.push_back(Expression(0));
        Expect(")");
        return arguments;
    }

    double Variable(const std::string& name) const {
        const std::string text = m_Lookup(name);
        // An empty cell counts as 0 in a calculation.
        if (text.empty()) return 0;
        if (const auto number = ToNumber(text)) return *number;
        throw std::invalid_argument(fmt::format("{} is \"{}\", not a number", name, text));
    }

    std::string_view m_Rest;
    const NameLookup& m_Lookup;
};

// Digits alone, or followed by a colon or comma, are left for later formatting, as is an empty
// pair of braces. {0} and {1:2} stay, {2*3} is computed, and so is { 0} because of its space.
bool IsPlaceholder(std::string_view inside) {
    const size_t end = inside.find_first_not_of("0123456789");
    return end == std::string_view::npos || (end > 0 && (inside[end] == ':' || inside[end] == ','));
}

std::string ValueText(std::string_view inside, const NameLookup& lookup) {
    // A bare name gives its text unchanged, so cells that hold words can be inserted as well.
    if (IsName(inside)) return lookup(std::string(inside));
    const size_t colon = inside.rfind(':');
    const double value = Evaluate(inside.substr(0, colon), lookup);
    // Without decimals the value is rounded to a whole number, halves away from zero: {7/2} gives
    // 4. With a price of 3, {price*1.5:2} gives 4.50.
    if (colon == std::string_view::npos) return std::to_string(std::llround(value));
    const auto decimals = ToNumber(engine::Trim(inside.substr(colon + 1)));
    if (!decimals || *decimals < 0 || *decimals > 9) throw std::invalid_argument("0 to 9 decimals must follow \":\"");
    return fmt::format("{:.{}f}", value, static_cast<int>(*decimals));
}

}  // namespace

double Evaluate(std::string_view formula, const NameLookup& lookup) {
    const double value = Parser(formula, lookup).Whole();
    // Infinity and NaN are rejected only in the final result, so if(x==0, 0, 1/x) works for an x
    // of 0.
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("{} has no finite value", formula));
    return value;
}

std::string ExpandFormulas(std::string_view text, const NameLookup& lookup) {
    std::string expanded;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the formula, so a formula cannot contain braces. Inserted
        // values are not searched again. With a level of 4, "Level {level+1} of {0}" becomes
        // "Level 5 of {0}".
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("\"}\" is missing");
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        expanded += text.substr(0, open);
        expanded += IsPlaceholder(inside) ? fmt::format("{{{}}}", inside) : ValueText(engine::Trim(inside), lookup);
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

}  // namespace builder
