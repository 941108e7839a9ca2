/*
 * Defines the single process-wide run state and its test reset.
 */
#include "practice/engine/module1.h"

namespace drillwick {

Module1State Module1;

void ResetModule1ForTest()
{
    Module1 = Module1State{};
}

} // namespace drillwick
