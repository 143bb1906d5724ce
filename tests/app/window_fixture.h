#pragma once
// The main-window fixture is shared by the test executables of every page.
#include "support/window_fixture.h"
