#include "assets/kit/parallel.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace kit {

void parallelFor(int count, const std::function<void(int)>& body)
{
    // Isolated, a thread that waits for its loop takes up no other work, which might wait in turn for a function's
    // static value that this same thread is still making.
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(0, count, body); });
}

} // namespace kit
