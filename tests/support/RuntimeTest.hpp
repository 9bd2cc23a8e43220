#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/time/VirtualClock.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace glisk {

/// A running runtime with the shipped assets, a virtual clock and a data folder of its own.
/// The test fails when an error is logged that it did not ask for with takeErrors().
class RuntimeTest : public testing::Test
{
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    void SetUp() override { restart(); }
    void TearDown() override;

    /// Ends the runtime and starts another from `settings`, on the same data folder.
    void restart();
    /// Runs after each start: the place to register classes and provide services.
    virtual void prepare() {}

    /// Runs frames of 40 ms.
    void step(int frames = 1);
    /// Loads the markup that goes inside <library>.
    static void loadSymbols(std::string_view markup);

    /// Creates a class and puts it on the stage.
    template <class T = Sprite>
    static Ref<T> show(std::string_view className)
    {
        auto object = runtime().classes().create<T>(className);
        stage().addChild(object);
        return object;
    }

    static Stage& stage() { return runtime().stage(); }
    /// Both go to the middle of the object.
    static void pointAt(const DisplayObject& object);
    static void click(const DisplayObject& object);

    /// The errors logged so far, joined by line ends; the log starts afresh.
    std::string takeErrors();

    LogCapture log;
    TempDir dataDir;
    VirtualClock clock;
    RuntimeSettings settings;

private:
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace glisk
