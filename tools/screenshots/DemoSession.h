#pragma once

#include "support/Rig.h"

/** Fills the library with a few banks, and sets the plug-in up as someone at work might have it. */
void setUpDemoSession (test::Rig&);
