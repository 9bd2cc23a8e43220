#pragma once

#include "framework/FrameworkClasses.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {

/// A runtime that knows the framework's classes, with a journal of what happened in which order.
class GuiTest : public RuntimeTest
{
protected:
    void prepare() override { defineFrameworkClasses(runtime().classes()); }

    Listener noting(std::string entry)
    {
        return {nullptr, [this, entry] { m_journal.push_back(entry); }};
    }

    void note(std::string entry) { m_journal.push_back(std::move(entry)); }

    /// The entries since the last call, with blanks between them.
    std::string takeJournal()
    {
        std::string entries;
        for (const std::string& entry : std::exchange(m_journal, {}))
            entries += (entries.empty() ? "" : " ") + entry;
        return entries;
    }

private:
    std::vector<std::string> m_journal;
};

} // namespace glisk
