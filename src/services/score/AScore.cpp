/*
 * Default forms of a score: decimal text, a trace line and a map with one entry. The format
 * argument is ignored.
 */
#include "services/score/AScore.hpp"

#include "runtime/core/Log.hpp"

namespace glisk {

std::string AScore::getFormattedScore(std::string_view) const
{
    return std::to_string(m_score);
}

void AScore::traceScore(std::string_view) const
{
    Log::trace("{}", m_score);
}

Value AScore::getQuarnelScore() const
{
    return Value::map({{"score", m_score}});
}

} // namespace glisk
