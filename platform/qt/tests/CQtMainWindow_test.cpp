#include <gtest/gtest.h>
TEST(QtMainWindow, Placeholder) { SUCCEED(); }
