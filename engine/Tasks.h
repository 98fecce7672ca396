#pragma once
// Everything of the task library in one include.
#include "engine/Cancellation.h"
#include "engine/PlayerLoop.h"
#include "engine/Task.h"
#include "engine/TaskCompletionSource.h"
#include "engine/TaskWhen.h"
#include "engine/Waits.h"
