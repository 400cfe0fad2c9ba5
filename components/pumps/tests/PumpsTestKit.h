// Shared helpers of the pump tests: a registered pump family and a project to place pumps on.
#pragma once

#include "components/pumps/RegisterPumps.h"
#include "model/project/CProject.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterPumps(); }

    // With a document, so that the project records undo.
    CProject m_Project{ProjectTestKit::TestDocument()};
};
