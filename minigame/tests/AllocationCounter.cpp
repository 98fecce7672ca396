// The counting operator new of the mvvm tests, built into this binary too.
#include "mvvm/tests/AllocationCounter.cpp"
