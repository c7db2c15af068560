#pragma once

#include "support/framework_test.h"
#include "toolkit/module.h"

namespace Testing {

/// A test with the toolkit registered, and all that lies below it.
class ToolkitTest : public FrameworkTest {
protected:
    ToolkitTest() { Toolkit::Register(registry()); }
};

}
