/*
 * Converts between Value trees and JSON text. encode() walks the tree recursively and appends
 * every piece to one string. decode() checks the size, lets nlohmann parse the whole text under a
 * depth limit, and only then copies the parsed tree into Values. The limits guard decoding alone;
 * encode() applies neither of them.
 */
#include "runtime/io/Json.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace glisk::json {
namespace {

using Json = nlohmann::ordered_json;

std::string quote(const std::string& text)
{
    // With the default handler dump() would throw on text that is not valid UTF-8; here the bad
    // bytes become replacement characters.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Numbers are written here and not by the library, so that they look the same as everywhere else.
void append(std::string& out, const Value& value)
{
    // Each exchange hands out the current separator and leaves a comma behind, so the first item
    // gets none: 1 and 2 give "[1,2]".
    const char* separator = "";
    if (value.isList()) {
        out += '[';
        for (const Value& item : value.items()) {
            out += std::exchange(separator, ",");
            append(out, item);
        }
        out += ']';
    } else if (value.isMap()) {
        out += '{';
        for (const auto& [key, entry] : value.entries()) {
            out += std::exchange(separator, ",") + quote(key) + ':';
            append(out, entry);
        }
        out += '}';
    } else if (value.isText()) {
        out += quote(value.toString());
    } else if (value.isFlag()) {
        out += value.toBool() ? "true" : "false";
    } else if (value.isNumber() && std::isfinite(value.toNumber())) {
        out += numberToString(value.toNumber());
    } else {
        out += "null";
    }
}

Value toValue(const Json& json)
{
    if (json.is_array()) {
        Value list = Value::list();
        for (const Json& item : json)
            list.push(toValue(item));
        return list;
    }
    if (json.is_object()) {
        Value map = Value::map();
        for (const auto& entry : json.items())
            map.set(entry.key(), toValue(entry.value()));
        return map;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    // Integers pass through double too, so those beyond 2^53 may lose their last digits.
    return json.is_number() ? Value(json.get<double>()) : Value();
}

} // namespace

std::string encode(const Value& value)
{
    std::string out;
    append(out, value);
    return out;
}

Value decode(std::string_view text)
{
    if (text.size() > MAX_BYTES)
        throw Error("JSON of more than {} bytes", MAX_BYTES);
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This runs during parsing, so text that is too deep is refused before toValue() recurses
        // over it. Returning true keeps the parsed value in the result.
        if (depth > MAX_DEPTH)
            throw Error("JSON nested more than {} deep", MAX_DEPTH);
        return true;
    };
    // The library's own messages quote the text, which may hold a token.
    try {
        return toValue(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& error) {
        throw Error("malformed JSON at byte {}", error.byte);
    } catch (const Json::exception&) {
        // A number such as 1e999 is valid JSON but overflows a double, which the library reports
        // apart from syntax errors.
        throw Error("JSON with a number out of range");
    }
}

} // namespace glisk::json
