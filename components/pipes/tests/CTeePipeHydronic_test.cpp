#include "components/pipes/CTeePipeHydronic.h"

#include <gtest/gtest.h>
