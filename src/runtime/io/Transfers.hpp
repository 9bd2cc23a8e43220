#pragma once

#include "runtime/System.hpp"
#include "runtime/io/Transfer.hpp"

#include <string_view>
#include <vector>

namespace glisk {

class HttpClient;

/// Runs every Transfer between frames: `runtime().state<Transfers>()`. On a virtual clock a transfer to
/// this machine is waited for, so that it ends in the next frame and runs repeat exactly.
class Transfers : public System
{
public:
    using Target = std::function<std::optional<std::string>(const Request&)>;

    Transfers();
    ~Transfers() override;

    /// Lets requests read the files under a folder, given as an absolute path or a "file://" address.
    /// Anything else is ignored. No other file can be read.
    void allowFolder(std::string_view folder);

    /// Replaces `prefix`, in the addresses that begin with it, by what `target` answers at that moment.
    /// This is how a server of the host's takes over an address, and starts only when first needed. A request
    /// for which it answers nothing is never sent, and fails at the time limit.
    void route(std::string prefix, Target target);

    /// Requests that pass the test are never sent, and so fail at the time limit without any real wait.
    /// An empty function ends it.
    void silenceIf(std::function<bool(const Request&)> test);

    void beginFrame() override;

private:
    friend class Transfer;
    struct Job;

    void add(const Ref<Transfer>& transfer, Request request);
    void begin(Job& job, Request request);
    std::string readLocal(std::string_view address) const;
    void pollNetwork();
    void awaitLoopback();
    static void deliver(Job& job);

    std::vector<std::string> m_folders;
    std::vector<std::pair<std::string, Target>> m_routes;
    std::function<bool(const Request&)> m_silence;
    std::unique_ptr<HttpClient> m_http;
    std::vector<std::unique_ptr<Job>> m_jobs;
};

} // namespace glisk
