#pragma once

#include "runtime/core/Object.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace glisk {

/// Work that is done once, by the thread that gets to it first.
class Job
{
public:
    virtual ~Job() = default;

    bool isDone() const { return m_done; }
    /// Does the work, or waits for the thread that is doing it.
    void finish();

private:
    virtual void run() = 0;

    std::mutex m_mutex;
    std::atomic<bool> m_done = false;
};

/// A value that a job makes.
template <class T>
class Pending final : public Job
{
public:
    explicit Pending(std::function<T()> make) : m_make(std::move(make)) {}

    const T& get()
    {
        finish();
        return *m_value;
    }

    /// Nothing until it is made.
    std::size_t bytes() const { return isDone() ? m_value->bytes() : 0; }

private:
    void run() override
    {
        m_value = m_make();
        m_make = nullptr;
    }

    std::function<T()> m_make;
    std::optional<T> m_value;
};

/// A few threads that get jobs done sooner. Whoever needs a job's result still finishes it, so nothing but
/// time depends on them. A job that nobody holds any longer is skipped.
class Workers
{
public:
    enum class Need
    {
        /// For the picture being drawn.
        Now,
        /// The same, of work that only the calling thread may do.
        NowOnThisThread,
        Later
    };

    ~Workers();

    void add(const Ref<Job>& job, Need need);
    /// Joins in until every job that is needed now has been taken.
    void help();

private:
    using Queue = std::deque<Weak<Job>>;

    Ref<Job> takeFrom(Queue& queue);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Queue m_own;
    Queue m_now;
    Queue m_later;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace glisk
