/*
 * Runs jobs from three queues on a few background threads and on the thread that calls help(). The
 * queues hold weak references, and each job's own mutex sees to it that two threads never run it
 * at once, so a job may be queued twice or finished by its user while still queued.
 */
#include "runtime/graphics/Workers.hpp"

#include <algorithm>

namespace glisk {

namespace {

/// Each one costs the memory of a drawing in the making.
constexpr unsigned MOST_THREADS = 2;

} // namespace

// When run() throws, m_done stays false and the lock is released, so the next caller tries again.
void Job::finish()
{
    if (m_done)
        return;
    const std::scoped_lock lock(m_mutex);
    // Another thread may have done the work while this one waited for the lock.
    if (!m_done)
        run();
    m_done = true;
}

Workers::~Workers()
{
    {
        // Set under the lock, so that a thread about to wait cannot miss it. Jobs still queued are
        // left undone.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void Workers::add(const Ref<Job>& job, Need need)
{
    {
        const std::scoped_lock lock(m_mutex);
        (need == Need::Now ? m_now : need == Need::Later ? m_later : m_own).push_back(job);
    }
    // No thread is woken, since work() never looks at m_own; such jobs wait for help().
    if (need == Need::NowOnThisThread)
        return;
    if (m_threads.empty()) {
        // With 8 hardware threads this starts 2; an unknown count, reported as 0, starts 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS);
        std::generate_n(std::back_inserter(m_threads), count,
                        [this] { return std::thread(&Workers::work, this); });
    }
    m_wake.notify_one();
}

void Workers::help()
{
    for (Queue* queue : {&m_own, &m_now}) {
        while (const auto job = takeFrom(*queue))
            job->finish();
    }
}

Ref<Job> Workers::takeFrom(Queue& queue)
{
    const std::scoped_lock lock(m_mutex);
    Ref<Job> job;
    // Expired entries are dropped on the way, and the one found is popped too before the loop
    // ends.
    for (; !job && !queue.empty(); queue.pop_front())
        job = queue.front().lock();
    return job;
}

void Workers::work()
{
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_now.empty() || !m_later.empty(); });
            if (m_stopping)
                return;
        }
        // Null when another thread emptied the queue after the wait ended.
        auto job = takeFrom(m_now);
        if (!job)
            job = takeFrom(m_later);
        try {
            if (job)
                job->finish();
        } catch (const std::exception&) {
            // The job stays undone, and fails again for the thread that needs it.
        }
    }
}

} // namespace glisk
