/*
 * Decrement lowers the count before notifying, so callbacks already see HasFinished as true.
 */
#include "game/context/Counter.h"

namespace Assets::Code {

void Counter::Decrement() {
    --count;
    if (count > 0) return;
    completed.Invoke();
    completed.Clear();
}

void Counter::Clear() {
    completed.Clear();
    count = 0;
}

} // namespace Assets::Code
