#pragma once
#include "practice/engine/module1.h"

#include <gtest/gtest.h>

namespace drillwick::test {

// A process's state as the main window leaves it when it opens: a full stop
// as decimal separator and the plain tick and cross. Left clean afterwards.
class FreshRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModule1ForTest();
        Module1.DecPt = QStringLiteral(".");
        Module1.Tik = QStringLiteral("\u221A");
        Module1.Cros = QStringLiteral("X");
    }
    void TearDown() override { ResetModule1ForTest(); }
};

} // namespace drillwick::test
