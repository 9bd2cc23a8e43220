#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {

/// A malformed description is logged and counts as empty.
Ref<XmlDocument> parseDescription(std::string_view text);

/// Holds one authoring document for the whole run, apart for each `Kind`. A description class derives from
/// it and stores its text when it is constructed.
template <class Kind>
class DescriptionHolder : public Object
{
public:
    /// Parses the text on the first call, and gives that same document ever after.
    static const XmlDocument& getXML()
    {
        State& state = runtime().state<State>();
        if (!state.xml)
            state.xml = parseDescription(state.description);
        return *state.xml;
    }

protected:
    static void setDescription(std::string text) { runtime().state<State>().description = std::move(text); }

private:
    struct State
    {
        std::string description;
        Ref<XmlDocument> xml;
    };
};

/// The base of the class that says which frames of each bitmap clip to draw, and which part of them.
class ABitmapMovieClipsXML : public DescriptionHolder<ABitmapMovieClipsXML>
{};

/// The base of the class that lists the states of each state container.
class AStateContainersXML : public DescriptionHolder<AStateContainersXML>
{};

} // namespace glisk
