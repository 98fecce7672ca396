/*
 * Polls the keyboard each update and starts a morph when the key is released.
 */
#include "game/ui/MorphTest.h"

#include "engine/input/Input.h"

namespace Tarsk::Code::TarskMorpher {

void MorphTest::Update() {
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::A)) return;
    TarskMorpher::Morpher morpher = TarskMorpher::Create(begin, end);
    morpher.SetDuration(2);
    // Update does not wait for the morph to end.
    morpher.Morph().Forget();
}

} // namespace Tarsk::Code::TarskMorpher

// The stored fields of MorphTest's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::TarskMorpher::MorphTest, Engine::Behaviour, begin, end)
