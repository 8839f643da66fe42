/*
 * Runs the linked tests with MainWindowEnvironment set up before the first one.
 */
#include <gtest/gtest.h>

#include "main_window_fixture.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new morvik::mainwindow_test::MainWindowEnvironment);
    return RUN_ALL_TESTS();
}
