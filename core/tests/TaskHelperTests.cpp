/*
 * Checks how TaskHelper::Run ends: a normal action has run by the time it returns, a cancellation
 * is swallowed, and another exception reaches the caller with its type.
 */
#include <gtest/gtest.h>

#include "core/base/TaskHelper.h"
#include "engine/base/Exceptions.h"

using ZEV::Base::TaskHelper;

namespace {

TEST(TaskHelperTest, CancellationEndsNormallyAndOtherFailuresReachTheCaller) {
    bool ran = false;
    TaskHelper::Run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_NO_THROW(TaskHelper::Run([] { throw Engine::OperationCanceledException(); }));
    EXPECT_THROW(TaskHelper::Run([] { throw Engine::InvalidOperationException("boom"); }), Engine::InvalidOperationException);
}

} // namespace
