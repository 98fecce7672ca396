#pragma once
// Everything of the task library in one include.
#include "engine/tasks/Cancellation.h"
#include "engine/time/PlayerLoop.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/TaskWhen.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WorkerThread.h"
