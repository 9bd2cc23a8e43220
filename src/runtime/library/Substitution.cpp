/*
 * Replaces the bracketed parts of a text in one pass from left to right. Each part is first looked
 * up whole as a parameter, and only then worked out by a small recursive descent parser. That
 * parser reports trouble as not-a-number instead of throwing, and evaluate() turns it into the one
 * Error.
 */
#include "runtime/library/Substitution.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <cmath>

namespace glisk {
namespace {

// As brackets and minus signs make the parser call itself, the length limit bounds its recursion
// too.
constexpr std::size_t LONGEST_EXPRESSION = 200;
constexpr std::size_t LONGEST_RESULT = 1 << 16;

const std::string* lookUp(const Parameters& parameters, std::string_view name)
{
    for (auto each = parameters.rbegin(); each != parameters.rend(); ++each) {
        if (each->first == name)
            return &each->second;
    }
    return nullptr;
}

/// + - * / % and brackets over numbers and parameters; anything else comes out as not-a-number.
class Arithmetic
{
public:
    Arithmetic(std::string_view expression, const Parameters& parameters)
        : m_rest(expression), m_parameters(parameters)
    {}

    double evaluate()
    {
        const double value = sum();
        // The last take() that failed has trimmed the rest, so trailing spaces do not count as
        // leftovers. Anything else that remains, as in "2 3", spoils the result.
        return m_rest.empty() ? value : std::nan("");
    }

private:
    bool take(char sign)
    {
        m_rest = text::trim(m_rest);
        const bool found = m_rest.starts_with(sign);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Works from left to right, so "8 - 3 - 2" is 3. Products are read as single operands, which
    // gives them precedence.
    double sum()
    {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor()
    {
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : std::nan("");
        }
        // A word ends at any operator, so a parameter named "a-b" can be used alone, as {a-b}, but
        // not inside a longer expression.
        const auto word = m_rest.substr(0, m_rest.find_first_of("+-*/%() "));
        m_rest.remove_prefix(word.size());
        const std::string* parameter = lookUp(m_parameters, word);
        return word.empty() ? std::nan("") : parseNumber(parameter ? *parameter : word);
    }

    std::string_view m_rest;
    const Parameters& m_parameters;
};

std::string evaluate(std::string_view expression, const Parameters& parameters)
{
    // A parameter that stands alone is returned as it is, so its value need not be a number.
    if (const std::string* parameter = lookUp(parameters, expression))
        return *parameter;
    const double value = expression.size() <= LONGEST_EXPRESSION
                             ? Arithmetic(expression, parameters).evaluate()
                             : std::nan("");
    // Division by zero is caught here as well, since it gives infinity or not-a-number.
    if (!std::isfinite(value))
        throw Error("{{{}}} is neither a parameter nor arithmetic on numbers", expression);
    return numberToString(value);
}

} // namespace

std::string substitute(std::string_view text, const Parameters& parameters)
{
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw Error("a \"{{\" is not closed");
        result.append(text.substr(0, open))
            .append(evaluate(text.substr(open + 1, close - open - 1), parameters));
        if (result.size() > LONGEST_RESULT)
            throw Error("a value grows beyond {} bytes", LONGEST_RESULT);
        // The inserted value is already in the result and is not searched again, so braces within
        // it stay as they are. With a = 2, "w{a+1}px" becomes "w3px".
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace glisk
