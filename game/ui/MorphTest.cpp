#include "game/ui/MorphTest.h"

#include "engine/input/Input.h"

namespace Tarsk::Code::TarskMorpher {

void MorphTest::Update() {
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::A)) return;
    TarskMorpher::Morpher morpher = TarskMorpher::Create(begin, end);
    morpher.SetDuration(2);
    morpher.Morph().Forget();
}

} // namespace Tarsk::Code::TarskMorpher
