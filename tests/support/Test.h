#pragma once

// What nearly every test needs.

#include "support/TestFolder.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>
