#pragma once

#include "runtime/io/XmlDocument.hpp"
#include "services/viral/FacebookLocalisationInterpreter.hpp"
#include "services/viral/FacebookStream.hpp"

namespace glisk {

/// Builds share posts from a post-format file. Without an interpreter, tags stay as they are.
class FacebookStreamMgr : public Object
{
public:
    void initialize(Ref<XmlDocument> file);
    /// Null before initialize().
    const Ref<FacebookLocalisationInterpreter>& getLocInterpreter() const { return m_interpreter; }

    /// `context` is a map of values for the tags. A code with no format gives a post with no title or
    /// picture.
    Ref<FacebookStream> createStreamFB(const std::string& code, const Value& context = {}) const;
    bool hasStreamForCode(const std::string& code) const { return m_formats.contains(code); }

    std::string getUrlApplication(const Value& context = {}) const;
    std::string getGameName() const { return application("name"); }
    std::string getIcon() const { return application("icon"); }

protected:
    virtual Ref<FacebookLocalisationInterpreter> createLocalisationInterpreter() { return nullptr; }
    /// Whether posts carry a caption.
    virtual bool hasDescription() const { return true; }

    /// The text of a child of <application>.
    std::string application(const char* name) const;
    std::string interpret(std::string_view id, const Value& context = {}) const;

private:
    std::string interpretLink(std::string_view address, const Value& context = {}) const;

    Ref<XmlDocument> m_file = make<XmlDocument>();
    std::map<std::string, pugi::xml_node> m_formats;
    Ref<FacebookLocalisationInterpreter> m_interpreter;
};

} // namespace glisk
