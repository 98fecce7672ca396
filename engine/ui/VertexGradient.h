#pragma once
// The four corner colours of a label's vertex gradient; a stored record, so settings assets and
// templates carry one.
#include "engine/math/Color.h"
#include "engine/scene/Fields.h"

namespace Engine {

struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();

    VertexGradient() = default;
    explicit VertexGradient(const Color& color)
        : topLeft(color), topRight(color), bottomLeft(color), bottomRight(color) {}
    VertexGradient(const Color& tl, const Color& tr, const Color& bl, const Color& br)
        : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}

    friend bool operator==(const VertexGradient&, const VertexGradient&) = default;
    ENGINE_DECLARE_FIELDS(VertexGradient)
};

} // namespace Engine
