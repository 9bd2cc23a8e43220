#pragma once

#include "framework/lang/LocalisedString.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

/// The hook that expands tags such as "#name#" in texts. The last one made is the current one, and is kept
/// alive as such. The base answers the empty text.
class ALocalisationInterpreter : public Object
{
public:
    /// Null when there is none.
    static Ref<ALocalisationInterpreter> getInstance();
    /// Calls destroy() on the current one, and forgets it.
    static void destroyInstance();

    /// The text through the current interpreter. It stays as it is when there is none, or when that fails.
    static std::string expand(std::string_view text);

    /// Expands the string of that id. `context` is a map of values for the tags.
    virtual std::string doInterpret(std::string_view id, const Value& context = {}, bool purgeTag = true);
    virtual std::string doInterpretText(std::string_view source, const Value& context = {},
                                        bool purgeTag = true);
    virtual void destroy() {}

protected:
    void construct() override;
};

} // namespace glisk
