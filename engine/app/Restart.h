#pragma once
// Between two boots of the game in one process (a runner that plays the local game, then the online
// one): every facet's reset step (scenes and their objects, assets, UI, cameras, web requests), the
// worker threads waited for so none posts into the next boot, suspended tasks and queued posts
// dropped, time, frame count and the application's flags back to their start. Frame hooks stay.
namespace Engine {

void RestartEngine();

} // namespace Engine
