#pragma once

#include "runtime/core/Value.hpp"

#include <map>

namespace glisk {

/// How a stand-in treats a call.
enum class Conduct
{
    Answer,
    Refuse,
    Fail,
    Garbage,
    Silent
};

/// What tests have told the stand-ins to do: `runtime().state<Conducts>()`.
class Conducts
{
public:
    /// An empty `call` stands for every call of the service.
    void set(const std::string& service, const std::string& call, Conduct conduct);
    Conduct of(const std::string& service, const std::string& call) const;

private:
    std::map<std::pair<std::string, std::string>, Conduct> m_conducts;
};

/// Base of the local stand-ins for outside services.
class StandIn : public Object
{
protected:
    explicit StandIn(std::string service) : m_service(std::move(service)) {}

    /// Records a call, and says how to treat it.
    Conduct receive(const std::string& call, Value args = Value::list()) const;

    /// Records a call and runs `answer` once on the next frame, unless told to stay silent.
    void answerLater(const std::string& call, Value args, std::function<void(Conduct)> answer);

private:
    std::string m_service;
};

} // namespace glisk
