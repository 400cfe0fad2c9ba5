#include "components/pipes/CPipeHydronic.h"

#include <gtest/gtest.h>
