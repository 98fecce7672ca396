#pragma once
// The counting operator new of the mvvm tests (built into this binary by AllocationCounter.cpp).
#include "mvvm/tests/AllocationCounter.h"

namespace Tarsk::Testing {
using ZEV::MVVM::Testing::AllocationCounter;
}
