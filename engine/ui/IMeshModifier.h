#pragma once
// A component that changes the geometry of the graphic on its object. The graphic calls every
// modifier on its object, in component order, after building its own geometry; a modifier decides
// itself whether it is active (see BaseMeshEffect).
namespace Engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

} // namespace Engine
