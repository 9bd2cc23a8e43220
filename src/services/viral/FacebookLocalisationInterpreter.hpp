#pragma once

#include "framework/lang/ALocalisationInterpreter.hpp"

#include <map>
#include <optional>

namespace glisk {

class XmlDocument;

/// Replaces "#tag#" and "#tag:a,b#" by what the method that a tag table names for the tag yields. A tag that
/// the table lacks stays; one whose method does not exist throws Error.
class FacebookLocalisationInterpreter : public ALocalisationInterpreter
{
public:
    static constexpr char DEF_TAG_START = '#';
    static constexpr std::string_view DEF_TAG_PARAMS = ":";
    static constexpr std::string_view DEF_TAG_PARAMS_SEPARATOR = ",";

    std::string doInterpret(std::string_view id, const Value& context = {}, bool purgeTag = true) override;
    std::string doInterpretText(std::string_view source, const Value& context = {},
                                bool purgeTag = true) override;
    /// The same for an address, in which the tags' values are percent-encoded.
    std::string doInterpretLink(std::string_view address, const Value& context = {});

protected:
    /// How far the text that a method yields can be trusted.
    enum class Yield
    {
        OwnText,
        /// Somebody's name, say. It is never taken for tags or markup.
        OutsideText,
        /// Already encoded.
        PartOfAddress
    };

    struct Method
    {
        std::function<std::string(const Value& context, const std::vector<std::string>& arguments)> call;
        Yield yield = Yield::OwnText;
    };

    /// One expansion in progress.
    struct Work
    {
        std::string text;
        const Value& context;
        bool isLink = false;
    };

    void construct() override;

    /// The id under which the tag table is registered.
    virtual std::string getPathDefTagXml() const = 0;
    void defineMethod(const std::string& name, Method method) { m_methods[name] = std::move(method); }

    void parse(const XmlDocument& table);
    std::string interprete(Work work) const;
    /// Where the scan resumes; nothing for a tag that the table lacks.
    std::optional<std::size_t> interpretTag(Work& work, std::size_t start, const std::string& tag) const;
    const Method& evalFunct(const std::string& name) const;

private:
    std::map<std::string, std::string> m_methodNames;
    std::map<std::string, Method> m_methods;
};

} // namespace glisk
