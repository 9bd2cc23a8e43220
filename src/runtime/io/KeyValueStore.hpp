#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// A named tree of values that outlasts the run. Changes are written by flush(), on deactivation and on exit.
class KeyValueStore : public Object
{
public:
    /// There is one store for each name. One that cannot be read is set aside and starts empty.
    static Ref<KeyValueStore> open(const std::string& name);

    /// Use open().
    explicit KeyValueStore(const std::string& name);

    /// The root map.
    Value& data() { return m_data; }
    /// Returns once it is on disk. Does nothing when nothing has changed.
    void flush();
    /// Drops every value, on disk too.
    void clear();

protected:
    void construct() override;

private:
    std::string m_file;
    Value m_data = Value::map();
    Value m_written = Value::map();
};

} // namespace glisk
