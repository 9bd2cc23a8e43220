#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// A score as the services know it. A game derives its own.
class AScore : public Object
{
public:
    /// A game's score type, as the way to build one from a number.
    using Factory = std::function<Ref<AScore>(int score)>;

    explicit AScore(int score) : m_score(score) {}

    int score() const { return m_score; }
    virtual std::string getFormattedScore(std::string_view format = {}) const;
    virtual void traceScore(std::string_view format = {}) const;
    /// The share post that it calls for; empty for none.
    virtual std::string getStreamId() const { return {}; }
    /// The score in the form that a web portal takes.
    virtual Value getQuarnelScore() const;

protected:
    int m_score;
};

} // namespace glisk
