/*
 * Turns each analytics hit into one recorded call, with the method's name and its arguments in
 * order. The Conduct that receive() returns is ignored throughout, so a hit told to fail looks to
 * the caller like any other.
 */
#include "local/LocalAnalytics.hpp"

namespace glisk {

void LocalAnalytics::useTracker(const std::string& propertyId)
{
    receive("useTracker", Value::list({propertyId}));
}

void LocalAnalytics::setAppVersion(const std::string& version)
{
    receive("setAppVersion", Value::list({version}));
}

void LocalAnalytics::sendScreenView(const std::string& name)
{
    receive("sendScreenView", Value::list({name}));
}

void LocalAnalytics::sendEvent(const std::string& category, const std::string& action,
                               const std::optional<std::string>& label, std::optional<int> value)
{
    // A missing label or value is recorded as an unset Value, so the list has four entries in
    // every case and a value of 0 stays distinct from no value.
    receive("sendEvent", Value::list({category, action, label ? Value(*label) : Value(),
                                      value ? Value(*value) : Value()}));
}

void LocalAnalytics::sendException(bool fatal, const std::string& description)
{
    receive("sendException", Value::list({fatal, description}));
}

void LocalAnalytics::setCustomDimension(int index, const std::string& value)
{
    receive("setCustomDimension", Value::list({index, value}));
}

void LocalAnalytics::setCustomMetric(int index, int value)
{
    receive("setCustomMetric", Value::list({index, value}));
}

// The key stays out of the record, which is also traced.
void LocalFlurry::startSession(const std::string&)
{
    receive("startSession");
}

void LocalFlurry::logEvent(const std::string& name, const Value& parameters)
{
    receive("logEvent", Value::list({name, parameters}));
}

// No time is measured here: the start and the end are two separate records, linked only by the
// name.
void LocalFlurry::startTimedEvent(const std::string& name, const Value& parameters)
{
    receive("startTimedEvent", Value::list({name, parameters}));
}

void LocalFlurry::endTimedEvent(const std::string& name, const Value& parameters)
{
    receive("endTimedEvent", Value::list({name, parameters}));
}

} // namespace glisk
