#include <QApplication>
#include <gtest/gtest.h>

#include "practice/pictures.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Window tests run headless, also when the test list is read.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    drillwick::Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES));
    const int status = RUN_ALL_TESTS();
    drillwick::Pictures::Release();
    return status;
}
