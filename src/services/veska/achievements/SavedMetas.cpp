/*
 * Turns the statistics into an XML document with a check value, and back. Both directions add up
 * the numbers they handle with the same wrapping addition and hash the total with the configured
 * key. Reading gathers all values first and hands them over only if that hash matches the stored
 * one, so a record is accepted whole or not at all.
 */
#include "services/veska/achievements/SavedMetas.hpp"

#include "framework/system/Config.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

std::string checkValue(int sum)
{
    return digest::md5(Config::get("secureKey").toString() + std::to_string(sum));
}

void writeValue(pugi::xml_node node, const Value& value)
{
    // A map gets hit children in place of text. An empty map leaves neither, so readValue takes it
    // for a plain number.
    if (!value.isMap())
        node.text().set(value.toInt());
    for (const auto& [key, count] : value.entries()) {
        pugi::xml_node hit = node.append_child("hit");
        hit.append_attribute("key").set_value(key.c_str());
        hit.text().set(count.toInt());
    }
}

/// Adds each number that it reads to `sum`.
Value readValue(pugi::xml_node node, int& sum)
{
    const auto number = [&sum](pugi::xml_node holder) {
        const int value = leadingInt(holder.child_value());
        sum = wrappingAdd(sum, value);
        return value;
    };
    if (!node.child("hit"))
        return number(node);
    Value counts;
    for (const pugi::xml_node hit : node.children("hit"))
        counts.set(hit.attribute("key").value(), number(hit));
    return counts;
}

} // namespace

SavedMetas SavedMetas::of(const StatMap& stats)
{
    const auto document = make<XmlDocument>();
    pugi::xml_node root = document->setRoot("metas");
    int sum = 0;
    for (const auto& [id, stat] : stats) {
        // The id becomes an element name, so it must be a valid XML name to survive a reload.
        writeValue(root.append_child(id.c_str()), stat.getValue());
        // This has to equal the total that readValue finds: 12 for tricks and 2 for key a of aMap
        // make 14 on both sides.
        sum = wrappingAdd(sum, stat.getSumValue());
    }
    return {document, checkValue(sum)};
}

Value SavedMetas::verifiedValues() const
{
    Value values = Value::map();
    if (!metas || !metas->root())
        return values;

    int sum = 0;
    for (const pugi::xml_node node : metas->root().children()) {
        // Comments and stray text between the elements are passed over.
        if (node.type() == pugi::node_element)
            values.set(node.name(), readValue(node, sum));
    }
    if (checkValue(sum) == secure)
        return values;
    Log::trace("MetasMgr::getLocalMetas:SecurityError");
    return Value::map();
}

} // namespace glisk
